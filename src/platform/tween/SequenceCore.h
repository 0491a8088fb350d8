#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace engine::tween::detail {

// Tweens and callbacks laid out on one time line. The sequence's own ease and
// loops act on that time line; each child captures its start value when the
// time line first reaches it, so a tween placed after another starts from
// where that one ended.
class SequenceCore final : public TweenCore {
public:
    // A time line runs evenly unless told otherwise.
    explicit SequenceCore(TweenTarget target) : TweenCore(std::move(target)) { ease = Ease::Linear; }

    // False (and a logged warning) when the tween cannot go in: dead, already
    // in a sequence, or this sequence itself or one that holds it.
    bool add(double at, const std::shared_ptr<TweenCore>& child);
    void addCallback(double at, std::function<void()> callback);
    void addInterval(double seconds);
    // Where the last child went in; a join starts there.
    double lastStart() const { return lastStart_; }

    double duration() const override;
    bool touches(const void* key) const override;
    bool dropDeadTargets(const void* objectKey) override;

protected:
    void render(float eased) override;
    void rewind() override;
    void resetForReplay() override;

private:
    struct Entry {
        double at = 0;
        std::shared_ptr<TweenCore> tween;  // or else a callback
        std::function<void()> callback;
        double lastLocal = -std::numeric_limits<double>::infinity();
    };
    void insertEntry(Entry entry);
    void pass(double time, bool forward);

    std::vector<Entry> entries_;  // by position; equal positions in the order added
    double intervalEnd_ = 0;
    double lastStart_ = 0;
    double time_ = 0;
};

}  // namespace engine::tween::detail
