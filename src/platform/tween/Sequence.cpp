/*
 * Forwards time line building to a SequenceCore and the general settings to Tween. The handle does
 * not keep its core alive: each building call first obtains it through sequence(), and does
 * nothing when it is gone or inactive. Calls return the handle itself, so a chain goes on
 * harmlessly after the sequence has ended.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/SequenceCore.h"

namespace engine {

using tween::detail::SequenceCore;

Sequence::Sequence(std::shared_ptr<SequenceCore> core) : Tween(std::move(core)) {}

// The returned pointer keeps the core alive while the caller uses it. The static cast is sound
// only as long as the constructor, which takes a SequenceCore, is the way a core gets in.
std::shared_ptr<SequenceCore> Sequence::sequence() const {
    auto c = core_.lock();
    // Only a sequence core is ever put in a Sequence handle.
    return c && c->isActive() ? std::static_pointer_cast<SequenceCore>(c) : nullptr;
}

Sequence& Sequence::append(const Tween& tween) {
    if (auto s = sequence()) s->add(s->duration(), tween.core());
    return *this;
}

Sequence& Sequence::join(const Tween& tween) {
    // Uses the start of the last addition and not its end, so the two run side by side.
    if (auto s = sequence()) s->add(s->lastStart(), tween.core());
    return *this;
}

Sequence& Sequence::insert(float at, const Tween& tween) {
    if (auto s = sequence()) s->add(at, tween.core());
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    if (auto s = sequence()) s->addInterval(seconds);
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> action) {
    // Placed at the current end, so what is appended before this call comes earlier on the line.
    if (auto s = sequence()) s->addCallback(s->duration(), std::move(action));
    return *this;
}

Sequence& Sequence::insertCallback(float at, std::function<void()> action) {
    if (auto s = sequence()) s->addCallback(at, std::move(action));
    return *this;
}

// This and the setters below repeat Tween's so that the chain stays a Sequence; through a Tween
// reference, append and join could no longer follow.
Sequence& Sequence::setEase(Ease ease) {
    Tween::setEase(ease);
    return *this;
}

Sequence& Sequence::setDelay(float seconds) {
    Tween::setDelay(seconds);
    return *this;
}

Sequence& Sequence::setLoops(int loops, LoopType type) {
    Tween::setLoops(loops, type);
    return *this;
}

Sequence& Sequence::onComplete(std::function<void()> action) {
    Tween::onComplete(std::move(action));
    return *this;
}

Sequence& Sequence::onUpdate(std::function<void()> action) {
    Tween::onUpdate(std::move(action));
    return *this;
}

float Sequence::duration() const {
    auto s = sequence();
    return s ? static_cast<float>(s->duration()) : 0.f;
}

}  // namespace engine
