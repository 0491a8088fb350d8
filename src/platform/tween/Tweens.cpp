/*
 * Builds the ready-made transform tweens and hands them to the scene's tween system. Each function
 * pairs a getter and a setter for one property with a target made from the transform. Plain moves
 * go through onTransform, punches and shakes through offsetOnTransform with a path of offsets, and
 * both end in detail::start. The lambdas hold the transform by reference, which works because
 * TweenCore::goTo checks that the target is alive before it renders.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/Scene.h"
#include "platform/tween/OffsetTweenCore.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenSystem.h"

namespace engine::tween {

namespace detail {

Tween start(Scene& scene, std::shared_ptr<TweenCore> core) {
    // Stamped from the same clock that TweenSystem::lateUpdate reads, so the tween's age begins at
    // 0.
    return scene.system<TweenSystem>().add(std::move(core), scene.time().time);
}

Sequence startSequence(Scene& scene, TweenTarget target) {
    auto core = std::make_shared<SequenceCore>(std::move(target));
    // Passes a copy of the pointer, which the system's list then owns; the one kept here makes the
    // returned handle.
    start(scene, core);
    return Sequence(std::move(core));
}

int killTweensOf(Scene& scene, const void* key, bool complete) {
    return scene.system<TweenSystem>().killTweensOf(key, complete);
}

bool isTweening(Scene& scene, const void* key) { return scene.system<TweenSystem>().isTweening(key); }

}  // namespace detail

namespace {

using detail::Getter;
using detail::Setter;

template <class V>
Tween onTransform(Transform& t, Getter<V> getter, Setter<V> setter, V end, float duration) {
    // Naming both types picks the overload that takes a target, since the one for a bare scene has
    // a single template parameter.
    return to<Transform, V>(t, std::move(getter), std::move(setter), end, duration);
}

// The path describes offsets from the start value, so there is no end value to pass as in
// onTransform.
Tween offsetOnTransform(Transform& t, Getter<Vec3> getter, Setter<Vec3> setter, detail::OffsetPath path,
                        float duration, bool snapping) {
    return detail::start(detail::sceneOf(t),
                         std::make_shared<detail::OffsetTweenCore>(detail::targetOf(t), std::move(getter),
                                                                   std::move(setter), std::move(path), duration,
                                                                   snapping));
}

Getter<Vec3> localPositionOf(Transform& t) {
    return [&t] { return t.localPosition; };
}
Setter<Vec3> setLocalPositionOf(Transform& t) {
    return [&t](Vec3 v) { t.localPosition = v; };
}
Getter<Vec3> eulerOf(Transform& t) {
    return [&t] { return t.localEulerAngles; };
}
Setter<Vec3> setEulerOf(Transform& t) {
    return [&t](Vec3 v) { t.localEulerAngles = v; };
}

}  // namespace

// World position goes through the transform's functions, while the local moves below write the
// field directly.
Tween moveTo(Transform& t, Vec3 position, float duration) {
    return onTransform<Vec3>(t, [&t] { return t.position(); }, [&t](Vec3 v) { t.setPosition(v); }, position,
                             duration);
}

Tween moveXTo(Transform& t, float x, float duration) {
    return onTransform<float>(
        t, [&t] { return t.position().x; },
        [&t](float v) {
            // The whole position is read afresh at each step, so moveXTo and moveYTo can run
            // together: x set to 4 at (3, 7, 0) gives (4, 7, 0).
            Vec3 p = t.position();
            p.x = v;
            t.setPosition(p);
        },
        x, duration);
}

Tween moveYTo(Transform& t, float y, float duration) {
    return onTransform<float>(
        t, [&t] { return t.position().y; },
        [&t](float v) {
            // A position remembered from the start would undo what another tween has since done to
            // x or z.
            Vec3 p = t.position();
            p.y = v;
            t.setPosition(p);
        },
        y, duration);
}

Tween localMoveTo(Transform& t, Vec3 position, float duration) {
    return onTransform<Vec3>(t, localPositionOf(t), setLocalPositionOf(t), position, duration);
}

Tween localMoveXTo(Transform& t, float x, float duration) {
    // Writes the x field alone, so the other axes need no reading first.
    return onTransform<float>(t, [&t] { return t.localPosition.x; }, [&t](float v) { t.localPosition.x = v; }, x,
                              duration);
}

Tween localMoveYTo(Transform& t, float y, float duration) {
    return onTransform<float>(t, [&t] { return t.localPosition.y; }, [&t](float v) { t.localPosition.y = v; }, y,
                              duration);
}

Tween anchoredMoveTo(Transform& t, Vec2 position, float duration) {
    return onTransform<Vec2>(t, [&t] { return t.anchoredPosition(); },
                             [&t](Vec2 v) { t.setAnchoredPosition(v); }, position, duration);
}

Tween anchoredMoveXTo(Transform& t, float x, float duration) {
    // setAnchoredPosition takes both axes, so the current y is handed back with each new x.
    return onTransform<float>(
        t, [&t] { return t.anchoredPosition().x; },
        [&t](float v) { t.setAnchoredPosition({v, t.anchoredPosition().y}); }, x, duration);
}

Tween anchoredMoveYTo(Transform& t, float y, float duration) {
    // Here x is handed back as it stands, so this can overlap with anchoredMoveXTo.
    return onTransform<float>(
        t, [&t] { return t.anchoredPosition().y; },
        [&t](float v) { t.setAnchoredPosition({t.anchoredPosition().x, v}); }, y, duration);
}

Tween sizeTo(Transform& t, Vec2 sizeDelta, float duration) {
    return onTransform<Vec2>(t, [&t] { return t.sizeDelta; }, [&t](Vec2 v) { t.sizeDelta = v; }, sizeDelta,
                             duration);
}

// Moves one of the two anchors; shifting the whole anchor area takes an anchorMaxTo beside it, and
// killTweensOf on the transform stops both.
Tween anchorMinTo(Transform& t, Vec2 anchor, float duration) {
    return onTransform<Vec2>(t, [&t] { return t.anchorMin; }, [&t](Vec2 v) { t.anchorMin = v; }, anchor, duration);
}

Tween anchorMaxTo(Transform& t, Vec2 anchor, float duration) {
    return onTransform<Vec2>(t, [&t] { return t.anchorMax; }, [&t](Vec2 v) { t.anchorMax = v; }, anchor, duration);
}

// Writes all three axes. When several top-level tweens move the same scale, the system runs them
// in the order they were added, so the last one started wins each frame.
Tween scaleTo(Transform& t, Vec3 scale, float duration) {
    return onTransform<Vec3>(t, [&t] { return t.localScale; }, [&t](Vec3 v) { t.localScale = v; }, scale, duration);
}

// A scale of 1.5 becomes (1.5, 1.5, 1.5), so z changes as well.
Tween scaleTo(Transform& t, float uniformScale, float duration) {
    return scaleTo(t, Vec3{uniformScale, uniformScale, uniformScale}, duration);
}

Tween scaleXTo(Transform& t, float x, float duration) {
    // Leaves y and z as they are, so it can run beside scaleYTo.
    return onTransform<float>(t, [&t] { return t.localScale.x; }, [&t](float v) { t.localScale.x = v; }, x,
                              duration);
}

Tween scaleYTo(Transform& t, float y, float duration) {
    return onTransform<float>(t, [&t] { return t.localScale.y; }, [&t](float v) { t.localScale.y = v; }, y,
                              duration);
}

Tween rotateTo(Transform& t, Vec3 eulerAngles, float duration) {
    // Made here and not through to, because the flag below has to be set on the core itself before
    // it is handed on.
    auto core = std::make_shared<detail::ValueTweenCore<Vec3>>(detail::targetOf(t), eulerOf(t), setEulerOf(t),
                                                               eulerAngles, duration);
    // From 350 to 10 degrees the short way is 20 up, not 340 down.
    core->shortestAngles = true;
    return detail::start(detail::sceneOf(t), std::move(core));
}

Tween punchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    // The path is made now, at the call, while the position it swings around is read only once the
    // delay has passed.
    return offsetOnTransform(t, localPositionOf(t), setLocalPositionOf(t),
                             detail::punchPath(punch, vibrato, elasticity), duration, false);
}

Tween punchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    // The punch is a distance and not a factor: 0.2 on a scale of 2 swings up to 2.2, not 2.4.
    return offsetOnTransform(t, [&t] { return t.localScale; }, [&t](Vec3 v) { t.localScale = v; },
                             detail::punchPath(punch, vibrato, elasticity), duration, false);
}

Tween punchRotation(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return offsetOnTransform(t, eulerOf(t), setEulerOf(t), detail::punchPath(punch, vibrato, elasticity), duration,
                             false);
}

// Snapping can be chosen for position shakes only; the rotation shakes below fix it to false.
Tween shakePosition(Transform& t, float duration, Vec3 strength, int vibrato, float randomness, bool snapping,
                    bool fadeOut, RandomSource* random) {
    return offsetOnTransform(t, localPositionOf(t), setLocalPositionOf(t),
                             detail::shakePath(strength, vibrato, randomness, fadeOut, random), duration, snapping);
}

Tween shakePosition(Transform& t, float duration, float strength, int vibrato, float randomness, bool snapping,
                    bool fadeOut, RandomSource* random) {
    // The Vec3 argument selects the overload above. The strength goes to every axis, z included,
    // so a flat element that should keep its depth needs the Vec3 form with z at 0.
    return shakePosition(t, duration, Vec3{strength, strength, strength}, vibrato, randomness, snapping, fadeOut,
                         random);
}

Tween shakeRotation(Transform& t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut,
                    RandomSource* random) {
    return offsetOnTransform(t, eulerOf(t), setEulerOf(t),
                             detail::shakePath(strength, vibrato, randomness, fadeOut, random), duration, false);
}

Tween shakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut,
                    RandomSource* random) {
    // The default strength of 90 becomes (90, 90, 90), so all three angles shake; a turn about z
    // alone takes the Vec3 form, as in (0, 0, 90).
    return shakeRotation(t, duration, Vec3{strength, strength, strength}, vibrato, randomness, fadeOut, random);
}

// An empty target is unbound and has a null key, so no object's end drops the sequence.
// killTweensOf still reaches it through a live child that matches, and killAll through the
// system's list.
Sequence sequence(Scene& scene) { return detail::startSequence(scene, TweenTarget{}); }

}  // namespace engine::tween
