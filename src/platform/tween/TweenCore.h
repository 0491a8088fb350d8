#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenTarget.h"

namespace engine {

// How a tween with several loops goes round: from the start again each time,
// or back and forth.
enum class LoopType { Restart, Yoyo };

namespace tween::detail {

inline constexpr double kTimeEpsilon = 1e-6;

// The state of one running tween or sequence, owned by the tween system (or by
// the sequence it was put in); `Tween` handles watch it weakly.
//
// Time is handed in as seconds since the tween's slot began, its delay
// included: the system passes the scene time since creation, a sequence its
// own time minus the slot's position. From that the core works out the loop,
// the eased share and the completion, so the same core can be moved forward,
// backward (inside a yoyo sequence) or straight to its end.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    explicit TweenCore(TweenTarget target) : target(std::move(target)) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings, changed through the handle.
    Ease ease = kDefaultEase;
    float delay = 0;
    int loops = 1;  // below 0: for ever (not inside a sequence)
    LoopType loopType = LoopType::Restart;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    TweenTarget target;
    double born = 0;  // scene time when made (top level)
    bool nested = false;
    std::weak_ptr<TweenCore> parent;

    // Running and not yet finished or killed (a nested tween: while its
    // sequence runs).
    bool isActive() const;
    bool dead() const { return killed_ || completed_; }

    void goTo(double t);
    // Stops here, or first jumps to the end and reports completion.
    void kill(bool complete);
    // The target's object went away: stop without a further call of anything.
    void drop();

    // Loops as they count here (inside a sequence, for ever is once).
    int effectiveLoops() const { return nested && loops < 0 ? 1 : loops; }
    // Delay plus every loop; infinite for an endless top-level tween.
    double slotLength() const;
    virtual double duration() const = 0;

    // Does this tween, or one inside it, animate that target?
    virtual bool touches(const void* key) const { return target.matches(key); }
    // Drops what animates a dead object or `objectKey`; true when this one went.
    virtual bool dropDeadTargets(const void* objectKey);

protected:
    // Captures the start value, once, when the delay has passed.
    virtual void startup() {}
    // Shows the value at the eased share of one loop.
    virtual void render(float eased) = 0;
    // A sequence puts its children back to their start for the next loop.
    virtual void rewind() {}
    // A sequence about to be replayed lets its children fire again.
    virtual void resetForReplay();
    friend class SequenceCore;

    // Runs a callback, logging rather than passing on what it throws.
    static void call(const std::function<void()>& callback, const char* what);

private:
    void renderAt(int loop, double position);
    void finish();

    bool started_ = false;
    bool killed_ = false;
    bool completed_ = false;
    bool completeFired_ = false;
    int loop_ = 0;
    double lastKey_ = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace tween::detail
}  // namespace engine
