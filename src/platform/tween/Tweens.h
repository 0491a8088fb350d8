#pragma once

// The tweening facility: one line per animation, computed from the scene's
// clock by the scene's TweenSystem.
//
//   tween::scaleTo(transform(), Vec3::zero(), 0.5f).setEase(Ease::InBack).onComplete([this] { hide(); });
//   tween::punchRotation(transform(), {0, 360, 0}, 0.4f, 10, 1).setEase(Ease::OutCirc);
//   tween::fadeTo(image, 0.25f, 0.3f).setDelay(0.2f);
//   tween::killTweensOf(transform());
//
// Every tween reads its start value when its delay has passed, runs with the
// default ease (OutQuad) unless told otherwise, and is identified for
// `killTweensOf` by the address of what it animates: a transform, a component
// (a widget) or an object. Killing an object's tweens also kills those of its
// transform. A tween whose object is destroyed stops silently.

#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/ValueTweenCore.h"

namespace engine {

class RandomSource;
class Scene;
class Transform;

namespace tween {

// ---- transform ----

// World position.
Tween moveTo(Transform& transform, Vec3 position, float duration);
Tween moveXTo(Transform& transform, float x, float duration);
Tween moveYTo(Transform& transform, float y, float duration);
// Local position.
Tween localMoveTo(Transform& transform, Vec3 position, float duration);
Tween localMoveXTo(Transform& transform, float x, float duration);
Tween localMoveYTo(Transform& transform, float y, float duration);
// Rect transform: anchored position, size delta, anchors.
Tween anchoredMoveTo(Transform& transform, Vec2 position, float duration);
Tween anchoredMoveXTo(Transform& transform, float x, float duration);
Tween anchoredMoveYTo(Transform& transform, float y, float duration);
Tween sizeTo(Transform& transform, Vec2 sizeDelta, float duration);
Tween anchorMinTo(Transform& transform, Vec2 anchor, float duration);
Tween anchorMaxTo(Transform& transform, Vec2 anchor, float duration);
// Local scale.
Tween scaleTo(Transform& transform, Vec3 scale, float duration);
Tween scaleTo(Transform& transform, float uniformScale, float duration);
Tween scaleXTo(Transform& transform, float x, float duration);
Tween scaleYTo(Transform& transform, float y, float duration);
// Local euler angles in degrees, each axis the short way round.
Tween rotateTo(Transform& transform, Vec3 eulerAngles, float duration);

// Punches (local position, local scale, local euler angles): the value swings
// around its start by up to `punch`, `vibrato` times, each swing smaller, the
// swings to the far side scaled by `elasticity` (0..1); it ends exactly at
// its start.
Tween punchPosition(Transform& transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween punchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween punchRotation(Transform& transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Shakes (local position, local euler angles): `vibrato` jumps to points up to
// `strength` away, each roughly opposite the last within `randomness` degrees,
// shrinking with `fadeOut`, rounded to whole units with `snapping`; it ends
// exactly at its start. The points come from `random` when given (a seeded
// source repeats them), else from one fixed pattern.
Tween shakePosition(Transform& transform, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                    bool snapping = false, bool fadeOut = true, RandomSource* random = nullptr);
Tween shakePosition(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                    float randomness = 90, bool snapping = false, bool fadeOut = true, RandomSource* random = nullptr);
Tween shakeRotation(Transform& transform, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true, RandomSource* random = nullptr);
Tween shakeRotation(Transform& transform, float duration, float strength = 90, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true, RandomSource* random = nullptr);

// ---- any value ----

namespace detail {
template <class V>
inline constexpr bool kTweenable = std::is_same_v<V, float> || std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3> ||
                                   std::is_same_v<V, Color>;
template <class V>
using Getter = std::type_identity_t<std::function<V()>>;
template <class V>
using Setter = std::type_identity_t<std::function<void(V)>>;

// Hands a new tween to the scene's tween system.
Tween start(Scene& scene, std::shared_ptr<TweenCore> core);
Sequence startSequence(Scene& scene, TweenTarget target);
int killTweensOf(Scene& scene, const void* key, bool complete);
bool isTweening(Scene& scene, const void* key);
}  // namespace detail

// A float, Vec2, Vec3 or Color of `target` (a component, an object or a
// transform), read through `getter` when the tween starts and written through
// `setter`; both may capture the target by reference, since neither is called
// once the target is destroyed.
//   tween::to(label, [&] { return label.size; }, [&](float v) { label.size = v; }, 40.f, 0.3f);
template <class T, class V>
Tween to(T& target, detail::Getter<V> getter, detail::Setter<V> setter, V end, float duration) {
    static_assert(detail::kTweenable<V>, "tweens move float, Vec2, Vec3 or Color values");
    return detail::start(detail::sceneOf(target),
                         std::make_shared<detail::ValueTweenCore<V>>(detail::targetOf(target), std::move(getter),
                                                                     std::move(setter), end, duration));
}

// The same without a target: stopped only through its handle.
template <class V>
Tween to(Scene& scene, detail::Getter<V> getter, detail::Setter<V> setter, V end, float duration) {
    static_assert(detail::kTweenable<V>, "tweens move float, Vec2, Vec3 or Color values");
    return detail::start(scene, std::make_shared<detail::ValueTweenCore<V>>(TweenTarget{}, std::move(getter),
                                                                            std::move(setter), end, duration));
}

// A widget's public `Color color`.
template <class T>
Tween colorTo(T& widget, Color color, float duration) {
    return to<T, Color>(widget, [&widget] { return widget.color; }, [&widget](Color c) { widget.color = c; }, color,
                        duration);
}

// The alpha of a widget's public `Color color`; red, green and blue are left
// as they are meanwhile.
template <class T>
Tween fadeTo(T& widget, float alpha, float duration) {
    return to<T, float>(widget, [&widget] { return widget.color.a; }, [&widget](float a) { widget.color.a = a; },
                        alpha, duration);
}

// A widget's public `float fillAmount`.
template <class T>
Tween fillTo(T& widget, float fillAmount, float duration) {
    return to<T, float>(
        widget, [&widget] { return widget.fillAmount; }, [&widget](float f) { widget.fillAmount = f; }, fillAmount,
        duration);
}

// ---- sequences ----

Sequence sequence(Scene& scene);
// A sequence that belongs to `target`: killed with its tweens, dropped with it.
template <class T>
Sequence sequence(T& target) {
    return detail::startSequence(detail::sceneOf(target), detail::targetOf(target));
}

// ---- control ----

// Kills every tween of `target` (and every sequence holding one); with
// `complete` each first jumps to its end and fires onComplete. Returns how many.
template <class T>
int killTweensOf(T& target, bool complete = false) {
    return detail::killTweensOf(detail::sceneOf(target), detail::keyOf(target), complete);
}
template <class T>
bool isTweening(T& target) {
    return detail::isTweening(detail::sceneOf(target), detail::keyOf(target));
}

}  // namespace tween
}  // namespace engine
