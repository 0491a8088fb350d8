#pragma once

#include <optional>

namespace engine {

// The desktop's form of a two-finger pinch: while Ctrl is held, each notch of
// the mouse wheel zooms by 10 % (up zooms in), from 1 at the pinch's first
// notch. Releasing Ctrl, or turning the wheel without it, ends the pinch.
class WheelPinch {
public:
    void wheel(float notches, bool ctrlHeld);
    void ctrlReleased() { scale_.reset(); }
    std::optional<float> scale() const { return scale_; }

private:
    std::optional<float> scale_;
};

}  // namespace engine
