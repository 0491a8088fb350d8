/*
 * Collects finger events as flags on a list of fingers, and turns those flags into one phase per
 * finger when the frame is read. Events between two reads add up, so frame() has to be called once
 * per frame: it also clears the flags and forgets fingers whose end was reported.
 */
#include "platform/window/TouchTracker.h"

#include <algorithm>

namespace engine {

// Skips lifted fingers, so the same device id can go down again before the frame is read and gets
// an entry of its own.
TouchTracker::Finger* TouchTracker::find(std::int64_t device) {
    for (Finger& f : fingers_)
        if (f.device == device && !f.ended) return &f;
    return nullptr;
}

// A lifted finger holds its id until its end is reported. With 0 and 2 taken, the next finger gets
// 1.
int TouchTracker::freeId() const {
    for (int id = 0;; ++id)
        if (std::none_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) return id;
}

void TouchTracker::down(std::int64_t finger, Vec2 position) {
    if (Finger* f = find(finger)) {  // a down without its up: treat as a move
        f->position = position;
        f->moved = true;
        return;
    }
    fingers_.push_back({finger, freeId(), position, true, false, false, false});
}

void TouchTracker::move(std::int64_t finger, Vec2 position) {
    if (Finger* f = find(finger)) {
        if (f->position == position) return;
        f->position = position;
        f->moved = true;
    }
}

void TouchTracker::up(std::int64_t finger, Vec2 position) {
    if (Finger* f = find(finger)) {
        f->position = position;
        f->ended = true;
    }
}

// Sets ended as well, since frame() removes fingers by that flag.
void TouchTracker::cancelAll() {
    for (Finger& f : fingers_)
        if (!f.ended) f.ended = f.canceled = true;
}

std::vector<Touch> TouchTracker::frame() {
    std::vector<Touch> touches;
    touches.reserve(fingers_.size());
    for (Finger& f : fingers_) {
        TouchPhase phase = TouchPhase::Stationary;
        if (f.began)
            phase = TouchPhase::Began;
        else if (f.canceled)
            phase = TouchPhase::Canceled;
        else if (f.ended)
            phase = TouchPhase::Ended;
        else if (f.moved)
            phase = TouchPhase::Moved;
        touches.push_back({f.id, f.position, phase});
    }
    // What was reported as ended goes; a finger that began and lifted in one
    // frame still reports its end next frame.
    std::erase_if(fingers_, [](const Finger& f) { return f.ended && !f.began; });
    // Has to follow the removal: a tap within one frame is kept by its began flag, reported as
    // Began now and as Ended next time.
    for (Finger& f : fingers_) f.began = f.moved = false;
    return touches;
}

}  // namespace engine
