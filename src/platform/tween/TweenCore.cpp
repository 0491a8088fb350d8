/*
 * Moves one tween to a given time and fires its callbacks. goTo waits out the delay, captures the
 * start value through startup, splits the time into a loop and a position, and shows them through
 * renderAt, which applies yoyo and ease before the virtual render. lastKey_, loop_ and
 * completeFired_ remember what was last shown, so a repeated time does nothing and a tween wound
 * back can complete again. A callback may kill the tween, so dead() is asked again before the work
 * goes on.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace engine::tween::detail {

namespace {
// An endless tween far shorter than a frame would otherwise replay every loop
// it skipped; past this many in one frame the skipped ones are not shown.
constexpr int kMaxLoopsPerStep = 64;
}  // namespace

bool TweenCore::isActive() const {
    if (dead()) return false;
    if (!nested) return true;
    auto owner = parent.lock();
    // Asks up through the whole chain of sequences; a nested tween whose sequence is gone is
    // inactive.
    return owner && owner->isActive();
}

double TweenCore::slotLength() const {
    const int n = effectiveLoops();
    if (n < 0) return std::numeric_limits<double>::infinity();
    // The delay counts once: 0.5 with three loops of 2 seconds gives 6.5.
    return delay + duration() * std::max(n, 1);
}

void TweenCore::call(const std::function<void()>& callback, const char* what) {
    if (!callback) return;
    // A copy, so that the callback may replace itself through the handle.
    auto action = callback;
    try {
        action();
    } catch (const std::exception& e) {
        Log::error(std::string("tween ") + what + " failed: " + e.what());
    } catch (...) {
        Log::error(std::string("tween ") + what + " failed: unknown error");
    }
}

void TweenCore::renderAt(int loop, double position) {
    const double d = duration();
    double x = d > kTimeEpsilon ? position / d : 1.0;
    // Flipped before easing, so the way back retraces the same curve: a quarter into an odd loop
    // shows the share at 0.75.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) x = 1 - x;
    render(easeValue(ease, static_cast<float>(std::clamp(x, 0.0, 1.0))));
}

void TweenCore::goTo(double t) {
    if (dead()) return;
    if (!target.alive()) {
        drop();
        return;
    }
    auto keep = shared_from_this();  // a callback may release the last owner

    if (!started_) {
        if (t + kTimeEpsilon < delay) return;
        started_ = true;
        startup();
        if (dead()) return;
    }

    const double raw = t - delay;
    if (raw < -kTimeEpsilon) {
        // Wound back before its start by the sequence it is in.
        if (lastKey_ == -1) return;
        // Keys of shown times are 0 or more, so -1 can mark the wound-back state, and further
        // calls before the start return early.
        lastKey_ = -1;
        loop_ = 0;
        completeFired_ = false;
        renderAt(0, 0);
        return;
    }

    const double d = duration();
    const int n = effectiveLoops();
    const double local = std::max(0.0, raw);
    bool finishing = false;
    int targetLoop = 0;
    double position = 0;
    if (d <= kTimeEpsilon) {
        finishing = true;
        targetLoop = std::max(n, 1) - 1;
        position = d;
    } else if (n >= 0 && local + kTimeEpsilon >= d * std::max(n, 1)) {
        // Without this case three loops of 2 seconds at time 6 would give loop 3 at position 0,
        // which shows the start and not the end.
        finishing = true;
        targetLoop = std::max(n, 1) - 1;
        position = d;
    } else {
        // With loops of 2 seconds, time 5 gives loop 2 at position 1.
        targetLoop = static_cast<int>(std::floor(local / d));
        position = local - targetLoop * d;
    }

    // All times past the end share one key, so the final value is shown once. The initial NaN
    // equals nothing, so the first call always gets through.
    const double key = finishing ? std::numeric_limits<double>::infinity() : local;
    if (key == lastKey_) return;
    lastKey_ = key;

    if (targetLoop > loop_) {
        // Going from loop 0 to 100, only loop 99 is played out before loop 100 is shown.
        if (targetLoop - loop_ > kMaxLoopsPerStep) loop_ = targetLoop - 1;
        while (loop_ < targetLoop) {
            renderAt(loop_, d);  // the rest of the loop that just ended
            if (dead()) return;
            ++loop_;
            if (loopType == LoopType::Restart) {
                rewind();
                if (dead()) return;
            }
        }
    } else if (targetLoop < loop_) {
        loop_ = targetLoop;
    }

    renderAt(loop_, position);
    if (dead()) return;
    call(onUpdate, "update");
    if (dead()) return;

    if (!finishing) {
        // Once moved back from its end, the tween may report completion again when it next gets
        // there.
        completeFired_ = false;
        return;
    }
    if (completeFired_) return;
    completeFired_ = true;
    // A nested tween stays alive at its end, since its sequence may wind it back or replay it. A
    // top-level one is already dead when onComplete runs, so a kill from there does nothing.
    if (!nested) completed_ = true;
    call(onComplete, "completion");
}

void TweenCore::kill(bool complete) {
    if (dead()) return;
    auto keep = shared_from_this();
    if (complete) finish();
    // Set after finish, whose own dead() checks would otherwise stop it before the callbacks.
    killed_ = true;
}

void TweenCore::finish() {
    if (!target.alive()) {
        drop();
        return;
    }
    // A tween finished during its delay has no start value yet, so it is captured here.
    if (!started_) {
        started_ = true;
        startup();
        if (dead()) return;
    }
    const int n = effectiveLoops();
    if (n >= 0) loop_ = std::max(n, 1) - 1;  // an endless one ends its current loop
    renderAt(loop_, duration());
    if (dead()) return;
    lastKey_ = std::numeric_limits<double>::infinity();
    call(onUpdate, "update");
    if (dead()) return;
    completed_ = true;
    completeFired_ = true;
    call(onComplete, "completion");
}

void TweenCore::drop() { killed_ = true; }

bool TweenCore::dropDeadTargets(const void* objectKey) {
    if (dead()) return false;
    if (target.alive() && !target.matches(objectKey)) return false;
    drop();
    return true;
}

void TweenCore::resetForReplay() {
    completeFired_ = false;
    loop_ = 0;
}

}  // namespace engine::tween::detail
