/*
 * Turns fed pointer and back-key events into held states and one-frame flags. A press and release
 * within one frame leave both flags set with held_ false, so a quick tap is not lost. endFrame
 * clears the flags but keeps position and held states.
 */
#include "platform/core/Input.h"

namespace engine {

void Input::pointerDown(Vec2 position) {
    position_ = position;
    held_ = true;
    pressedThisFrame_ = true;
}

void Input::pointerMove(Vec2 position) { position_ = position; }

void Input::pointerUp(Vec2 position) {
    position_ = position;
    held_ = false;
    releasedThisFrame_ = true;
}

void Input::backDown() {
    backHeld_ = true;
    backPressedThisFrame_ = true;
}

void Input::backUp() {
    backHeld_ = false;
    backReleasedThisFrame_ = true;
}

void Input::endFrame() {
    pressedThisFrame_ = releasedThisFrame_ = false;
    backPressedThisFrame_ = backReleasedThisFrame_ = false;
    undoPressedThisFrame_ = false;
    typed_.clear();
    std::vector<Touch> still;
    // Finished touches were readable for one frame and go now; the rest read as Stationary until
    // setTouches replaces them.
    for (Touch t : touches_) {
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        t.phase = TouchPhase::Stationary;
        still.push_back(t);
    }
    touches_ = std::move(still);
}

}  // namespace engine
