/*
 * Passes each setting or command on to the core, locking the weak pointer for the length of the
 * call; when the core is gone the setters still return the handle, so a chain of calls goes on.
 */
#include "platform/tween/Tween.h"

namespace engine {

Tween& Tween::setEase(Ease ease) {
    if (auto c = core_.lock()) c->ease = ease;
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    // A NaN fails the comparison too and gives no delay.
    if (auto c = core_.lock()) c->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
    if (auto c = core_.lock()) {
        // Zero becomes one loop, and any negative count becomes -1.
        c->loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::onComplete(std::function<void()> action) {
    if (auto c = core_.lock()) c->onComplete = std::move(action);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> action) {
    if (auto c = core_.lock()) c->onUpdate = std::move(action);
    return *this;
}

void Tween::kill(bool complete) {
    if (auto c = core_.lock()) c->kill(complete);
}

bool Tween::isActive() const {
    auto c = core_.lock();
    return c && c->isActive();
}

}  // namespace engine
