/*
 * Places tweens and callbacks on one time line and moves them as a single tween. TweenCore::goTo
 * turns the time it is given into a loop and an eased share, render turns that share into a time
 * on the line, and pass hands each child its own local time. Between restart loops goTo calls
 * rewind, which winds the children back and lets the callbacks fire again. Entries stay sorted by
 * position, and pass relies on that order.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace engine::tween::detail {

bool SequenceCore::add(double at, const std::shared_ptr<TweenCore>& child) {
    if (!child || child->dead() || child->nested) {
        Log::warning("tween not added to the sequence: it is finished or already in a sequence");
        return false;
    }
    for (const TweenCore* p = this; p; p = p->parent.lock().get()) {
        if (p == child.get()) {
            Log::warning("tween not added to the sequence: a sequence cannot hold itself");
            return false;
        }
    }
    // From here the tween system skips the child and lets go of it, so the entry's shared pointer
    // is what holds it. The parent link is weak, so the two do not keep each other alive. An
    // endless child now counts as one loop.
    child->nested = true;
    child->parent = weak_from_this();
    insertEntry({std::max(0.0, at), child, {}});
    return true;
}

void SequenceCore::addCallback(double at, std::function<void()> callback) {
    insertEntry({std::max(0.0, at), nullptr, std::move(callback)});
}

void SequenceCore::addInterval(double seconds) {
    // With entries that end at 2, a gap of 0.5 puts both the end and the last start at 2.5; a
    // negative gap adds nothing.
    intervalEnd_ = duration() + std::max(0.0, seconds);
    lastStart_ = intervalEnd_;
}

void SequenceCore::insertEntry(Entry entry) {
    lastStart_ = entry.at;
    // upper_bound lands behind entries at an equal position, which keeps those in the order added.
    auto place = std::upper_bound(entries_.begin(), entries_.end(), entry.at,
                                  [](double at, const Entry& e) { return at < e.at; });
    entries_.insert(place, std::move(entry));
}

double SequenceCore::duration() const {
    double end = intervalEnd_;
    // Worked out on each call, since a child's delay and loops can still change through its
    // handle. Dead children keep their slot. A child at 1 with a delay of 0.5 and two loops of 2
    // seconds ends at 5.5.
    for (const Entry& e : entries_) end = std::max(end, e.at + (e.tween ? e.tween->slotLength() : 0.0));
    return end;
}

bool SequenceCore::touches(const void* key) const {
    if (TweenCore::touches(key)) return true;
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.tween && !e.tween->dead() && e.tween->touches(key); });
}

// Losing a child's target drops that child alone: the sequence plays on and the result is still
// false.
bool SequenceCore::dropDeadTargets(const void* objectKey) {
    if (TweenCore::dropDeadTargets(objectKey)) return true;
    if (dead()) return false;
    for (Entry& e : entries_)
        if (e.tween) e.tween->dropDeadTargets(objectKey);
    return false;
}

void SequenceCore::render(float eased) {
    // An ease that overshoots is held on the line: a share of 1.1 over 4 seconds gives 4.
    const double time = std::clamp(static_cast<double>(eased), 0.0, 1.0) * duration();
    const bool forward = time >= time_;
    time_ = time;
    pass(time, forward);
}

void SequenceCore::pass(double time, bool forward) {
    // Forward in time order, so that a later child's value wins; backward in
    // reverse, so that an earlier child's start value wins when wound back.
    // A callback may add to the list: the pass then stops, and the rest
    // catches up on the next frame.
    const std::size_t n = entries_.size();
    for (std::size_t k = 0; k < n && !dead() && entries_.size() == n; ++k) {
        const std::size_t i = forward ? k : n - 1 - k;
        const double local = time - entries_[i].at;
        // A pointer of its own, since a callback run inside goTo may add an entry and move the
        // vector's storage.
        if (auto child = entries_[i].tween) {
            child->goTo(local);
            continue;
        }
        // True only on crossing the position: for a callback at 1, going from 0.9 to 1.1 gives
        // -0.1 and then 0.1. The initial minus infinity lets a callback at 0 fire on the first
        // pass.
        const bool reached = entries_[i].lastLocal < -kTimeEpsilon && local >= -kTimeEpsilon;
        entries_[i].lastLocal = local;
        if (forward && reached) call(entries_[i].callback, "sequence callback");
    }
}

void SequenceCore::rewind() {
    // No position is below 0, so -1 lies before every entry: started children show their start
    // value again, and callback entries stay quiet because the pass runs backward.
    pass(-1, false);
    time_ = 0;
    for (Entry& e : entries_) {
        e.lastLocal = -std::numeric_limits<double>::infinity();
        // Winding back takes a nested sequence only to its own time 0, where a callback at 0 still
        // counts as reached; this reset lets it fire in the next loop.
        if (e.tween) e.tween->resetForReplay();
    }
}

void SequenceCore::resetForReplay() {
    TweenCore::resetForReplay();
    time_ = 0;
    for (Entry& e : entries_) {
        e.lastLocal = -std::numeric_limits<double>::infinity();
        if (e.tween) e.tween->resetForReplay();
    }
}

}  // namespace engine::tween::detail
