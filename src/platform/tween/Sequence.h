#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Tween.h"

namespace engine {

namespace tween::detail {
class SequenceCore;
}

// A handle to a sequence: tweens and callbacks on one time line. A tween put
// in a sequence is run by it from then on; killing the sequence ends them all.
//
//   tween::sequence(scene())
//       .append(tween::fadeTo(image, 1, 0.15f))
//       .append(tween::fadeTo(image, 0, 0.15f).setDelay(0.15f));
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<tween::detail::SequenceCore> core);

    // At the current end of the sequence.
    Sequence& append(const Tween& tween);
    // At the same position as the last thing added.
    Sequence& join(const Tween& tween);
    // At `at` seconds from the sequence's start.
    Sequence& insert(float at, const Tween& tween);
    // A pause at the end.
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(std::function<void()> action);
    Sequence& insertCallback(float at, std::function<void()> action);

    // The settings of Tween, acting on the whole time line (whose ease is
    // Linear unless set; each child keeps its own).
    Sequence& setEase(Ease ease);
    Sequence& setDelay(float seconds);
    Sequence& setLoops(int loops, LoopType type = LoopType::Restart);
    Sequence& onComplete(std::function<void()> action);
    Sequence& onUpdate(std::function<void()> action);

    // One loop, delays of the children included (0 for a dead handle).
    float duration() const;

private:
    std::shared_ptr<tween::detail::SequenceCore> sequence() const;
};

}  // namespace engine
