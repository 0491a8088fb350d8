/*
 * Moves a two-page carousel to the page a drag or a caller chooses. SnapTo() sets the goal and
 * starts the icon animations, and update() glides the scroll bar and the header strip each frame
 * until needToLerp is cleared. Growing and shrinking icons share one tween handle, so starting
 * either ends the one before. A grown icon is passed to a wobble routine, which runs until the
 * icon is back at normal scale.
 */
#include "madness/QuilmaniaScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"

namespace {

// The rectangle's left and right edges relative to its anchors, as an editor
// shows them; moving one edge keeps the other where it is.
float offsetMinX(const engine::Transform& t) { return t.anchoredPosition().x - t.sizeDelta.x * t.pivot.x; }
float offsetMaxX(const engine::Transform& t) { return t.anchoredPosition().x + t.sizeDelta.x * (1 - t.pivot.x); }

// The width loses what the edge moves, and the position makes up for the pivot. With pivot 0.5 and
// a shift of 10, the width drops by 10 and the position rises by 5: the left edge moves 10, the
// right edge 0.
void setOffsetMinX(engine::Transform& t, float x) {
    const float shift = x - offsetMinX(t);
    t.sizeDelta.x -= shift;
    t.setAnchoredPosition({t.anchoredPosition().x + shift * (1 - t.pivot.x), t.anchoredPosition().y});
}

void setOffsetMaxX(engine::Transform& t, float x) {
    const float shift = x - offsetMaxX(t);
    t.sizeDelta.x += shift;
    t.setAnchoredPosition({t.anchoredPosition().x + shift * t.pivot.x, t.anchoredPosition().y});
}

float lerp(float from, float to, float f) { return from + (to - from) * f; }

}  // namespace

void QuilmaniaScreen::awake() {
    // Two icons give 1. An empty header gives -1, which is why SnapTo() tests for a positive value
    // before dividing.
    ModeMaxindex = Header ? static_cast<int>(Header->children().size()) - 1 : 0;
    if (!headerRect) headerRect = Header;
}

void QuilmaniaScreen::onEnable() { SnapTo(0); }

void QuilmaniaScreen::onDisable() { iconTween.kill(); }

// Halves go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2.
int QuilmaniaScreen::roundHalfToEven(float value) {
    const float down = std::floor(value);
    const float rest = value - down;
    int n = static_cast<int>(down);
    if (rest > 0.5f || (rest == 0.5f && n % 2 != 0)) ++n;
    return n;
}

// Works in page units. From page 0 of two with a snap of 0.2, a release at 0.3 still rounds to 0
// but is past the snap, so page 1 is chosen; 0.15 stays on page 0.
int QuilmaniaScreen::closestModePosition(float scrollValue, int modeMaxIndex, int actualIndex, float snap) {
    const float p = scrollValue * static_cast<float>(modeMaxIndex);
    const int n = roundHalfToEven(p);
    // The drag went past the halfway point, so the nearest page wins without the snap test.
    if (n != actualIndex) return n;
    if (std::fabs(p - static_cast<float>(n)) > snap) {
        // At either end there is no further page, so a pull beyond it stays put: 1.3 with a last
        // index of 1 gives 1.
        if (static_cast<float>(n) < p) return n + 1 > modeMaxIndex ? n : n + 1;
        return n - 1 < 0 ? n : n - 1;
    }
    return n;
}

int QuilmaniaScreen::getClosestModePosition() const {
    const float value = QuilmaniaScrollBar ? QuilmaniaScrollBar->value() : 0;
    return closestModePosition(value, ModeMaxindex, ActualIndex, snapValue);
}

void QuilmaniaScreen::OnEndDrag() { SnapTo(getClosestModePosition()); }

void QuilmaniaScreen::SnapTo(int modeIndex) {
    engine::Canvas::forceUpdateCanvases(scene());
    modeIndex = std::clamp(modeIndex, 0, 1);
    // A carousel of one page has nowhere to glide.
    goal = ModeMaxindex > 0 ? static_cast<float>(modeIndex) / static_cast<float>(ModeMaxindex) : 0;
    needToLerp = true;
    // ActualIndex must still name the old page here. If the page is unchanged, its icon is reset
    // first and then grown again.
    resetIcon(ActualIndex);
    activateIcon(modeIndex);
    ActualIndex = modeIndex;
}

// Changes the icons and the current page but leaves the goal alone, so the scroll bar is not sent
// anywhere.
void QuilmaniaScreen::updateActualIndex(int index) {
    resetIcon(ActualIndex);
    activateIcon(index);
    ActualIndex = index;
}

void QuilmaniaScreen::update() {
    if (!needToLerp) return;
    // A share of the remaining way, about 0.13 for a 16 ms frame at speed 8. The clamp makes a
    // frame longer than 0.125 s land on the goal instead of overshooting.
    const float f = std::clamp(scene().time().deltaTime * snapSpeed, 0.0f, 1.0f);
    if (engine::GameObject* header = headerRect.get()) {
        engine::Transform& t = header->transform();
        const bool firstPage = ActualIndex == 0;
        // Both edges move together: page 0 rests at left 150, right 0, and page 1 at left 0, right
        // -150.
        setOffsetMaxX(t, lerp(offsetMaxX(t), firstPage ? 0 : -HEADER_SHIFT, f));
        setOffsetMinX(t, lerp(offsetMinX(t), firstPage ? HEADER_SHIFT : 0, f));
    }
    if (engine::Scrollbar* bar = QuilmaniaScrollBar.get()) {
        bar->setValue(lerp(bar->value(), goal, f));
        // Each step covers only part of the distance, so a tolerance ends the glide.
        if (std::fabs(bar->value() - goal) < 0.001f) needToLerp = false;
    } else {
        needToLerp = false;
    }
}

engine::GameObject* QuilmaniaScreen::icon(int index) const {
    if (!Header || index < 0) return nullptr;
    const auto& icons = Header->children();
    return index < static_cast<int>(icons.size()) ? icons[static_cast<std::size_t>(index)] : nullptr;
}

// A new icon animation ends the running one at its end value, so an icon
// that was growing or shrinking never stays half-way (or enlarged).
void QuilmaniaScreen::activateIcon(int index) {
    iconTween.kill(true);
    engine::GameObject* chosen = icon(index);
    if (!chosen) return;
    // Held as a Ref so the callback can tell whether the icon still exists when the tween ends.
    engine::Ref<engine::GameObject> target = chosen;
    iconTween = engine::tween::scaleTo(chosen->transform(), engine::Vec3{1.25f, 1.25f, 0}, 0.5f).onComplete([this, target] {
        if (target) startRoutine(Wobble(target));
    });
}

void QuilmaniaScreen::resetIcon(int index) {
    iconTween.kill(true);
    engine::GameObject* shrinking = icon(index);
    if (!shrinking) return;
    engine::Ref<engine::GameObject> target = shrinking;
    iconTween = engine::tween::scaleTo(shrinking->transform(), engine::Vec3{1, 1, 0}, 0.4f).onComplete([this, target] {
        if (target) IconIdleAnimation(false, *target);
    });
}

void QuilmaniaScreen::IconIdleAnimation(bool on, engine::GameObject& chosen) {
    if (on)
        startRoutine(Wobble(&chosen));
    else
        engine::tween::rotateTo(chosen.transform(), engine::Vec3{0, 0, 0}, 0.3f);
}

engine::Routine QuilmaniaScreen::Wobble(engine::Ref<engine::GameObject> target) {
    int ticks = 0;
    bool upward = true;
    // Shrinking the icon to scale 1 is what stops the wobble. The target is tested again after
    // every wait, as it may be destroyed between frames.
    while (target && target->transform().localScale.x > 1) {
        engine::Vec3& angles = target->transform().localEulerAngles;
        if (upward) {
            angles.z += WOBBLE_STEP;
            // The swing turns at 601 steps of 0.025, about 15 degrees either side of the starting
            // angle, and its pace follows the frame rate.
            if (++ticks == WOBBLE_TICKS) upward = false;
        } else {
            angles.z -= WOBBLE_STEP;
            if (--ticks == -WOBBLE_TICKS) upward = true;
        }
        co_await engine::endOfFrame();
    }
}
