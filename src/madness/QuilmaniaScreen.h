#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Scrollbar.h"

// The mode carousel: two pages side by side in a scroll view, a header strip
// with one icon per page. A released drag snaps to a page (a fifth of a page
// is enough to turn it), the carousel and the header glide there frame by
// frame, and the chosen page's icon grows and wobbles while the other shrinks.
// It sits on the scroll view's object and hears the end of its drags.
class QuilmaniaScreen : public engine::Component, public engine::EndDragHandler {
public:
    static constexpr float HEADER_SHIFT = 150;
    static constexpr float WOBBLE_STEP = 0.025f;  // degrees per frame
    static constexpr int WOBBLE_TICKS = 601;

    int ModeMaxindex = 0;
    float snapSpeed = 8;
    engine::Ref<engine::GameObject> Header;  // its children are the icons, in page order
    engine::Ref<engine::Scrollbar> QuilmaniaScrollBar;
    engine::Ref<engine::GameObject> headerRect;
    float goal = 0;
    bool needToLerp = false;
    int ActualIndex = 0;
    float snapValue = 0.2f;
    engine::Tween iconTween;

    void SnapTo(int modeIndex);
    void OnEndDrag();
    int getClosestModePosition() const;
    void updateActualIndex(int index);
    void resetIcon(int index);
    void activateIcon(int index);
    void IconIdleAnimation(bool on, engine::GameObject& icon);
    engine::Routine Wobble(engine::Ref<engine::GameObject> icon);

    // The page a drag released at `scrollValue` goes to, from page `actualIndex`.
    static int closestModePosition(float scrollValue, int modeMaxIndex, int actualIndex, float snapValue);
    static int roundHalfToEven(float value);

    void onEndDrag(engine::PointerEventData&) override { OnEndDrag(); }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    engine::GameObject* icon(int index) const;
};
