#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

// Pointer, touch and back-key state for one frame. The backend (or a test)
// feeds events before Scene::step; the "this frame" flags clear after it.
class Input {
public:
    // Feeding
    void pointerDown(Vec2 position);
    void pointerMove(Vec2 position);
    void pointerUp(Vec2 position);
    void backDown();
    void backUp();
    void setTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
    // Text typed this frame (UTF-8); "\b" is a backspace, "\n" the return key.
    void typeText(const std::string& text) { typed_ += text; }
    // The undo command of a keyboard (Ctrl+Z, Backspace), pressed this frame.
    void undoKey() { undoPressedThisFrame_ = true; }

    // A desktop's pinch (Ctrl and the mouse wheel): the zoom since it began, as
    // a two-finger pinch's distance ratio is; none while there is none. It
    // stays as fed until fed again.
    void setWheelPinch(std::optional<float> scale) { wheelPinch_ = scale; }

    // Reading
    Vec2 mousePosition() const { return position_; }
    bool getMouseButton() const { return held_; }
    bool getMouseButtonDown() const { return pressedThisFrame_; }
    bool getMouseButtonUp() const { return releasedThisFrame_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& getTouch(int index) const { return touches_.at(index); }
    bool backKey() const { return backHeld_; }
    bool backKeyDown() const { return backPressedThisFrame_; }
    bool backKeyUp() const { return backReleasedThisFrame_; }
    const std::string& inputString() const { return typed_; }
    bool undoKeyDown() const { return undoPressedThisFrame_; }

    std::optional<float> wheelPinch() const { return wheelPinch_; }

    // The back key's press and release of this frame have been answered:
    // nothing else reads them (the key's held state stays).
    void consumeBackKey() {
        backPressedThisFrame_ = false;
        backReleasedThisFrame_ = false;
    }

    // Called by the scene at the end of every frame.
    void endFrame();

private:
    Vec2 position_;
    bool held_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    bool backHeld_ = false;
    bool backPressedThisFrame_ = false;
    bool backReleasedThisFrame_ = false;
    bool undoPressedThisFrame_ = false;
    std::vector<Touch> touches_;
    std::string typed_;
    std::optional<float> wheelPinch_;
};

}  // namespace engine
