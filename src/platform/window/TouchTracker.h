#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Input.h"

namespace engine {

// Turns a touch screen's finger events into the touches of each frame: a
// finger that went down this frame is Began (even if it also moved or
// lifted), one that moved is Moved, one that lifted is Ended once and then
// forgotten, the others are Stationary. Fingers get the smallest free id
// from 0, kept while the finger stays down.
class TouchTracker {
public:
    void down(std::int64_t finger, Vec2 screenPosition);
    void move(std::int64_t finger, Vec2 screenPosition);
    void up(std::int64_t finger, Vec2 screenPosition);
    // The device dropped every touch (the window lost focus): they end.
    void cancelAll();

    // This frame's touches, in the order the fingers went down; moves on to the next frame.
    std::vector<Touch> frame();
    bool empty() const { return fingers_.empty(); }

private:
    struct Finger {
        std::int64_t device = 0;
        int id = 0;
        Vec2 position;
        bool began = false, moved = false, ended = false, canceled = false;
    };
    Finger* find(std::int64_t device);
    int freeId() const;
    std::vector<Finger> fingers_;
};

}  // namespace engine
