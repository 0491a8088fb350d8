// The cat coming into view and going, its speech, its places on the screens
// and the touches on its parts.

#include "cat/CatAvatar.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Scene.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMeasure.h"
#include "screens/BubbleTextUI.h"

using engine::Ease;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace tween = engine::tween;

// --- Coming into view and going.

float CatAvatar::Appear(float pDelay, bool withoutHappiness) {
    // Earlier tweens go first, or a shrink begun by Disappear would pull at the same scale. The
    // holder grows while the avatar inside it is punched, so the two movements can overlap.
    // targetScale is read here, when the tween is made, so callers set it before calling.
    parentTransformTween.kill();
    transformTween.kill();
    if (GameObject* holder = rectTransformParent.get())
        parentTransformTween =
            tween::scaleTo(holder->transform(), targetScale, 0.3f).setEase(Ease::OutBack).setDelay(pDelay + 0.03f);
    transformTween = tween::punchPosition(transform(), Vec3{0, -10, 0}, 0.3f, 10, 1)
                         .setEase(Ease::OutBack)
                         .setDelay(pDelay);
    if (!withoutHappiness) setState(STATES::happy);
    // The extra 0.03 s before the growth plus its 0.3 s: a delay of 0.02 returns 0.35, when the
    // holder reaches targetScale.
    return pDelay + 0.33f;
}

float CatAvatar::Disappear() {
    parentTransformTween.kill();
    if (GameObject* holder = rectTransformParent.get())
        parentTransformTween = tween::scaleTo(holder->transform(), 0.f, 0.01f);
    DisplayBoxAndBody(false);
    return 0.01f;
}

void CatAvatar::AppearAndStopDirect(bool pIdle) {
    if (GameObject* holder = rectTransformParent.get()) holder->transform().localScale = Vec3::one() * targetScale;
    if (pIdle) {
        idle();
        invoke("idle", rng().value() * 10, [this] { idle(); });
    }
    DisplayBoxAndBody(false);
}

bool CatAvatar::IsDisplayed() const { return transform().localScale.x != 0; }

// Body and love follow the box only on an avatar that has the group; the shadow follows in either
// case. Love is touched only while its intensity is above 0. Disappear calls this with false, so
// placements that want the box call it again with true afterwards.
void CatAvatar::DisplayBoxAndBody(bool pValue) {
    if (boxAndBodyGroup) {
        boxAndBodyGroup->setActive(pValue);
        if (body) body->gameObject().setActive(pValue);
        if (loveIntensity > 0) hideLove(!pValue);
    }
    if (shadow) shadow->gameObject().setActive(pValue);
}

void CatAvatar::displayDummyHead(bool pValue) {
    for (engine::Image* part : {earL.get(), earR.get()})
        if (part) part->gameObject().setActive(!pValue);
    // Mouth and nose change only on an avatar that has both eyes; the ears above change
    // regardless.
    if (eyeL && eyeR) {
        for (engine::Image* part : {mouth.get(), eyeL.get(), eyeR.get(), nose.get()})
            if (part) part->gameObject().setActive(!pValue);
    }
    StopAnim();
}

// --- Speech.

void CatAvatar::Speak(const std::string& pText, float pDelay) {
    if (!IsDisplayed()) return;
    // The animation plays even when there is no bubble or no text to show; only an undisplayed cat
    // skips it.
    setState(STATES::speakShort);
    if (!bubbleTxt || pText.empty()) return;
    GameObject& bubble = bubbleTxt->gameObject();
    // Only a closed bubble pops open from zero; one already open keeps its scale and just changes
    // text. The test has to come before the setActive(false) below. bubbleScale_ is 1 except at a
    // tutorial seat, where placeBubble sets it.
    if (!bubble.activeSelf()) {
        bubbleTween.kill();
        bubble.transform().localScale.x = 0;
        bubble.transform().localScale.y = 0;
        bubbleTween = tween::scaleTo(bubble.transform(), Vec3{bubbleScale_, bubbleScale_, bubble.transform().localScale.z}, 0.3f)
                          .setEase(Ease::OutBack);
    }
    bubble.setActive(false);
    bubbleTxt->DisplayText(pText, pDelay);
}

std::string CatAvatar::errorText(const std::string& text) {
    return std::string(ERROR_COLOR_OPEN) + text + std::string(ERROR_COLOR_CLOSE);
}

void CatAvatar::SpeakError(const std::string& pText, float pDelay) { Speak(errorText(pText), pDelay); }

// On a shown level the seat is worked out at the end of the frame, so Speak starts opening the
// bubble before that, and placeBubble then redirects the opening to the seat's scale. The pause
// set here is lifted by returnToRunningLevel.
void CatAvatar::DisplayTuto(const std::string& pText) {
    MoveToTutorialSeat(pText, true);
    if (neighbours.level) neighbours.level->setPause(true);
    Speak(pText, -1);
}

// The text is taken by value because the coroutine outlives the call: a reference could dangle
// once the wait is over.
engine::Routine CatAvatar::DisplayTuto(std::string pText, float pDelay) {
    // The routine may run on another object than the cat: the cat may be gone when the wait ends.
    engine::Ref<CatAvatar> self(this);
    co_await engine::waitSeconds(pDelay);
    if (self) self->DisplayTuto(pText);
}

void CatAvatar::hideBubble() {
    if (bubbleTxt) bubbleTxt->Hide();
}

// The text goes to the main cat whichever avatar receives the call, and is dropped when there is
// none.
void CatAvatar::showTutorialText(const std::string& text) {
    if (Instance) Instance->DisplayTuto(text);
}

// Quick options, the info popup or the story screen still being open leaves the level paused and
// the cat where it is. Otherwise the main cat goes back beside the board and the pause ends, even
// when there is no main cat to move.
void CatAvatar::returnToRunningLevel() {
    CatLevelLink* level = neighbours.level;
    if (!level || !level->isLevelShown()) return;
    if (CatScreensLink* screens = neighbours.screens;
        screens && (screens->isQuickOptionsShown() || screens->isPopupInfoShown() || screens->isStoryScreenShown()))
        return;
    if (CatAvatar* main = Instance; main) {
        GameObject* place = level->catPlace();
        main->MoveToLeftTopCornerGame(place ? place->transform().position() : Vec3::zero(), true);
    }
    level->setPause(false);
}

// --- Placements.

void CatAvatar::placeHolder(GameObject* parent, Vec2 anchor, Vec2 position, const float* scale, bool elasticScale) {
    GameObject* holder = rectTransformParent.get();
    if (!holder) return;
    // Makes a seatForTutorial still waiting for the end of the frame give up, as its number no
    // longer matches.
    ++placements_;
    restoreBubble();
    if (parent) holder->setParent(parent, false);
    engine::Transform& t = holder->transform();
    // This also stops an Appear growth already started on the holder. Callers that want that
    // growth call Appear after this method; the others pass a scale.
    tween::killTweensOf(t);
    // Anchors first: the position is measured from them.
    tween::anchorMinTo(t, anchor, 0.01f).setDelay(0.01f);
    tween::anchorMaxTo(t, anchor, 0.01f).setDelay(0.01f);
    tween::anchoredMoveTo(t, position, 0.01f).setDelay(0.01f);
    // The placement tweens end at 0.02 s, while the growth of Appear(0.02f) starts at 0.05 s, so
    // the cat grows at its new place. A null scale leaves the size to Appear.
    if (scale) {
        engine::Tween s = tween::scaleTo(t, *scale, 0.01f).setDelay(0.01f);
        if (elasticScale) s.setEase(Ease::OutElastic);
    }
}

void CatAvatar::MoveToLeftBottomCorner(bool WithoutHappiness) {
    Disappear();
    targetScale = 0.8f;
    placeHolder(CatAvatarCanvas.get(), {0, 0}, {130, 280}, nullptr);
    Appear(0.02f, WithoutHappiness);
    DisplayBoxAndBody(true);
}

void CatAvatar::MoveToLeftTopCornerMenu() { MoveToLeftBottomCorner(false); }

void CatAvatar::MoveToLeftTopCornerShop() { MoveToLeftBottomCorner(false); }

void CatAvatar::MoveToLeftTopCornerGame(Vec3 pPosition, bool withoutHappiness) {
    Disappear();
    CatLevelLink* level = neighbours.level;
    GameObject* place = level ? level->catPlace() : nullptr;
    const Vec2 viewport = neighbours.screens ? neighbours.screens->worldToViewportPoint(pPosition) : Vec2{};
    // One board cell wide: a cell of 160 units gives 160 / 320 = 0.5. Without a level the previous
    // scale stays and the holder keeps its parent.
    if (level) targetScale = level->boardCellWidth() / DRAWING_SIZE;
    placeHolder(place, {0.5f, 0.5f}, viewport, nullptr);
    // Box and body stay hidden beside the board.
    Appear(0.02f, withoutHappiness);
}

void CatAvatar::MoveToCenterLaunch() {
    // Called with true so that happy is not set before intro. placeHolder then cancels the
    // holder's growth, so the scale of 1 passed to it sizes the cat and targetScale is left alone.
    Appear(0.02f, true);
    const float scale = 1;
    placeHolder(CatAvatarCanvas.get(), {0.5f, 0}, {0, 60}, &scale);
    setState(STATES::intro);
}

void CatAvatar::MoveToCenterOption() {
    Disappear();
    const float scale = 1;
    targetScale = 1;
    placeHolder(CatAvatarCanvas.get(), {0, 0}, {170, 640}, &scale);
    DisplayBoxAndBody(true);
    Appear(0.02f, false);
}

// There is no Appear here: the scale given to placeHolder sizes the cat, without a punch or a
// happy state. The null parent keeps the holder where it hangs.
void CatAvatar::moveForPicture() {
    Disappear();
    const float scale = 1;
    placeHolder(nullptr, {0, 0}, {200, 625}, &scale);
    DisplayBoxAndBody(true);
}

void CatAvatar::MoveToCustoShopButton(GameObject* pParent) {
    Disappear();
    // Gives the happy state and the punch; the placement below cancels its growth and brings the
    // holder to 0.55 instead, leaving targetScale unchanged.
    Appear(0.02f, false);
    const float scale = 0.55f;
    placeHolder(pParent, {0, 1}, {130, -150}, &scale);
    DisplayBoxAndBody(true);
}

void CatAvatar::MoveToLeftTopCornerPopup() {
    Disappear();
    const float scale = 0.8f;
    targetScale = 0.8f;
    placeHolder(CatAvatarCanvas.get(), {0.5f, 1}, {-150, -175}, &scale, true);
    Appear(0.02f, false);
}

namespace {
// The bubble's padding round its text (left + right, top + bottom), the gap
// between the cat and its bubble, and the smallest cat worth showing (canvas units).
constexpr float BUBBLE_PADDING_X = 40, BUBBLE_PADDING_Y = 62, BUBBLE_GAP = 6, SMALLEST_TUTORIAL_CAT = 60;
}  // namespace

// In BubblePlace, size.x is the bubble's width and size.y the width of its first child, not a
// height. Heights are not changed here.
void CatAvatar::placeBubble(const BubblePlace& place) {
    BubbleTextUI* bubble = bubbleTxt.get();
    if (!bubble) return;
    engine::Transform& t = bubble->transform();
    // The built values are saved once, before the first change, so later calls cannot overwrite
    // them with a tutorial's.
    if (!builtBubble_) {
        const GameObject& object = bubble->gameObject();
        const Vec2 content = object.children().empty() ? Vec2{} : object.children().front()->transform().sizeDelta;
        builtBubble_ = BubblePlace{t.anchoredPosition(), {t.sizeDelta.x, content.x}, 1};
    }
    t.setAnchoredPosition(place.position);
    t.sizeDelta.x = place.size.x;
    if (!bubble->gameObject().children().empty())
        bubble->gameObject().children().front()->transform().sizeDelta.x = place.size.y;
    if (bubbleScale_ == place.scale) return;
    bubbleScale_ = place.scale;
    // A bubble opening now opens to its new scale.
    if (bubbleTween.isActive()) {
        bubbleTween.kill();
        bubbleTween = tween::scaleTo(t, Vec3{bubbleScale_, bubbleScale_, t.localScale.z}, 0.3f).setEase(Ease::OutBack);
    } else if (t.localScale.x != 0) {
        // A bubble at scale 0 is left closed; Speak opens it to bubbleScale_ later.
        t.localScale = {bubbleScale_, bubbleScale_, t.localScale.z};
    }
}

void CatAvatar::restoreBubble() {
    // Nothing is saved until the first tutorial seat, so placements before that leave the bubble
    // alone.
    if (!builtBubble_) return;
    const BubblePlace built = *builtBubble_;
    placeBubble(built);
}

void CatAvatar::MoveToTutorialSeat(const std::string& pText, bool withoutHappiness) {
    CatLevelLink* level = neighbours.level;
    GameObject* seat = level && level->isLevelShown() ? level->catTutorialPlace() : nullptr;
    // Without a shown level, a seat, or a bubble with a label to measure, the ordinary corner is
    // used.
    if (!seat || !bubbleTxt || !bubbleTxt->txt) {
        MoveToLeftBottomCorner(withoutHappiness);
        return;
    }
    Disappear();
    // The seat follows the board's layout at the end of the frame: a board
    // built this frame has its corner only then.
    startRoutine(seatForTutorial(engine::Ref<GameObject>(seat), pText, withoutHappiness, ++placements_));
}

engine::Routine CatAvatar::seatForTutorial(engine::Ref<GameObject> seat, std::string pText, bool withoutHappiness,
                                           int placement) {
    co_await engine::endOfFrame();
    // The number was taken when the routine started; any placement since has raised placements_.
    if (placement != placements_) co_return;  // placed elsewhere meanwhile
    BubbleTextUI* bubble = bubbleTxt.get();
    // Seat and bubble are looked up again because either may have gone during the wait. A missing
    // seat counts as an empty area.
    const Vec2 area = seat ? seat->transform().rectSize() : Vec2{};
    if (!seat || !bubble || !bubble->txt || area.x < SMALLEST_TUTORIAL_CAT || area.y < SMALLEST_TUTORIAL_CAT) {
        MoveToLeftBottomCorner(withoutHappiness);
        co_return;
    }
    // The bubble as wide as the seat (at most its built width), as tall as
    // the text then needs; the cat below it in the rest of the seat. A seat
    // too low for the text at its reading size takes it smaller.
    const float builtWidth = builtBubble_ ? builtBubble_->size.x : bubble->transform().sizeDelta.x;
    // The label must hold the new text before it is measured below.
    bubble->txt->text = pText;
    float size = 1, width = builtWidth, height = 0;
    for (int attempt = 0; attempt < 12; ++attempt) {
        // Widths are unscaled, hence the division. For a 300 by 300 seat and a built width of 400,
        // size 1 gives width 300 and allows 300 - 60 - 6 = 234 of height. If the bubble needs 262,
        // size becomes 0.9 and width 333, which still draws 300 wide. The text is measured again,
        // since a wider line can need fewer rows.
        width = std::min(builtWidth, area.x / size);
        height = engine::preferredTextSize(*bubble->txt, width - BUBBLE_PADDING_X).y + BUBBLE_PADDING_Y;
        if (height * size <= area.y - SMALLEST_TUTORIAL_CAT - BUBBLE_GAP) break;
        size *= 0.9f;
    }
    // If the bubble above then needs 232, it draws 208.8 high and leaves the cat 85.2, a
    // targetScale of about 0.27. Seats narrower than 60 were turned away earlier, so the lower
    // bound cannot exceed the upper one, as std::clamp requires.
    const float catSide =
        std::clamp(area.y - height * size - BUBBLE_GAP, std::min(SMALLEST_TUTORIAL_CAT, area.x), area.x);
    targetScale = catSide / DRAWING_SIZE;
    // Seat units: its centre is the holder's anchor. The cat at the seat's
    // bottom left, the bubble's foot just above its head, its left edge on the seat's.
    placeHolder(seat.get(), {0.5f, 0.5f}, {-area.x / 2 + catSide / 2, -area.y / 2 + catSide / 2}, nullptr);
    const float inCat = 1 / targetScale;  // seat units to the cat's own
    // Must follow placeHolder, which puts the built bubble back. The bubble is scaled along with
    // the cat, so inCat cancels the cat's scale: its x is always -160, half the drawing, and its
    // text is drawn at size.
    placeBubble({{-catSide / 2 * inCat, (catSide / 2 + BUBBLE_GAP) * inCat}, {width, width - BUBBLE_PADDING_X},
                 size * inCat});
    Appear(0.02f, withoutHappiness);
}

void CatAvatar::MoveToCenterDirect() {
    GameObject* holder = rectTransformParent.get();
    if (!holder) return;
    // This path sets the holder directly instead of through placeHolder, so it has to raise the
    // counter and restore the bubble itself.
    ++placements_;
    restoreBubble();
    if (GameObject* canvas = CatAvatarCanvas.get()) holder->setParent(canvas, false);
    engine::Transform& t = holder->transform();
    t.anchorMin = t.anchorMax = {0.5f, 0.5f};
    t.setAnchoredPosition({30, 130});
    t.localScale = Vec3::one();
}

// --- Touching the cat.

void CatAvatar::TouchCat() { DisplayCusto(Constants_quilmar::Cats); }
void CatAvatar::TouchHat() { DisplayCusto(Constants_quilmar::Hats); }
void CatAvatar::TouchGlasses() { DisplayCusto(Constants_quilmar::Glasses); }
void CatAvatar::TouchCollar() { DisplayCusto(Constants_quilmar::Collars); }
void CatAvatar::TouchBox() { DisplayCusto(Constants_quilmar::Boxes); }

void CatAvatar::DisplayCusto(Constants_quilmar::ITEM_TYPE pItemType) {
    if (!isClickable) return;
    CatScreensLink* screens = neighbours.screens;
    CatCustomisationLink* custo = neighbours.customisation;
    const bool madnessCounter = neighbours.level && neighbours.level->isMadnessCounterShown();

    // These screens, or a missing screens link, swallow the touch; on the launch screen it goes to
    // the title menu call instead.
    if (!screens || screens->isLaunchScreenShown() || screens->isPopupInfoShown() || madnessCounter) {
        if (screens && screens->isLaunchScreenShown()) screens->DisplayTitleMenu(false);
        return;
    }
    // With the quick panel open, a touch lists the part's kind, unless a listing is still running.
    // Quick options open without that panel, and no shop page shown, leave the touch without
    // effect.
    if (screens->isQuickOptionsShown() && custo && custo->isQuickCustoPanelShown()) {
        if (!custo->isListingRunning()) custo->listItemsOfKind(pItemType);
        return;
    }
    if (custo && custo->isShopCustoPageShown()) {
        screens->ToggleOption();
        custo->hideShopCustoPage();
        return;
    }
    if (!screens->isQuickOptionsShown()) {
        // The touched part's kind is listed at the next touch, once the options are open.
        if (custo) custo->clearListingRunning();
        screens->makeOptionTabsInteractable();
        screens->ToggleOption();
    }
}
