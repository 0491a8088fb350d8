/*
 * Builds the clue widget and runs its life on the board. setText splits a clue value into a digit
 * picture and a group mark; setCheck and setCheckDirect tick or untick it with or without
 * animation. The check flag is the state the animations and their completion callback rely on, and
 * a tap passes the stored colour index to the board.
 */
#include "board/Number.h"

#include "board/Board.h"
#include "board/LineClue.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

// Anchors at 0.1 and 0.9 with no extra size give 80% of the parent: a place 100 wide holds a part
// 80 wide. Taps are off here, so that the marks can't take them from the digit.
engine::Image& filling(engine::GameObject& part, const std::shared_ptr<engine::Sprite>& picture) {
    // A little inside the clue's place, so that clues packed tight never touch.
    part.transform().anchorMin = {0.1f, 0.1f};
    part.transform().anchorMax = {0.9f, 0.9f};
    part.transform().sizeDelta = {0, 0};
    engine::Image& image = part.addComponent<engine::Image>();
    image.raycastTarget = false;
    // A clue's place is rarely square; its pictures keep their shape.
    image.preserveAspect = true;
    image.sprite = picture;
    return image;
}

}  // namespace

engine::Prefab Number::makeTemplate(const BoardPictures& pictures) {
    // The pictures are captured by value, because the builder can run after the caller's argument
    // is gone.
    return {"Number", [pictures](engine::GameObject& object) {
                engine::Scene& scene = object.scene();
                engine::GameObject& image = scene.createObject("numberImage", &object);
                engine::GameObject& group = scene.createObject("groupImage", &object);
                engine::GameObject& mistake = scene.createObject("numberMistake", &object);
                // The digit has no picture until setText picks one from the value.
                filling(image, nullptr);
                filling(group, pictures.groupMark);
                filling(mistake, pictures.clueMistake);
                group.setActive(false);
                mistake.setActive(false);
                Number& number = object.addComponent<Number>();
                number.numberImage = &image;
                number.groupImage = &group;
                number.numberMistake = &mistake;
                // The digit is the tap target that selects the clue's colour's pencil;
                // being UI, a tap there is no tap on the board behind it. (A see-through
                // picture over every clue cost the window a quarter of its frame.)
                engine::Image& hitArea = *image.getComponent<engine::Image>();
                hitArea.raycastTarget = true;
                engine::Button& tap = object.addComponent<engine::Button>();
                tap.targetGraphic = &hitArea;
                tap.onClick.addPersistentListener(number, [&number] { number.UpdateColor(); });
            }};
}

// A value of 105 shows digit picture 5 with the group mark, 5 shows the same digit without it, and
// 0 hides the digit.
void Number::setText(std::int16_t value) {
    number = value;
    showImage(value != 0);
    numberSprite = getDisplayValue();
    if (engine::Image* image = numberImage ? numberImage->getComponent<engine::Image>() : nullptr) {
        const Board* owner = board.get();
        // The board must be set before this call, or the digit is left without a picture.
        image->sprite = owner && owner->services.game ? owner->services.game->numberSpriteOf(numberSprite) : nullptr;
    }
    checkIsAGroup();
}

void Number::checkIsAGroup() {
    isGrouped = LineClue::isGroup(number);
    showGroupMark(isGrouped);
}

void Number::setColor(engine::Color color, int index) {
    numberImageColor = color;
    if (engine::Image* image = numberImage ? numberImage->getComponent<engine::Image>() : nullptr) image->color = color;
    // This is the index UpdateColor sends to the board when the clue is tapped.
    MemoryOfColorIndex = index;
}

// Puts the clue at rest in its new state, ending a running animation and clearing the mistake
// mark. Ticked without a restart, the digit stays as it was; this call never shows a hidden one.
void Number::setCheckDirect(bool checked, bool isRestarting) {
    if (numberMistake) numberMistake->setActive(false);
    check = checked;
    killTweens();
    transform().localScale = initScale;
    transform().localEulerAngles = engine::Vec3::zero();
    if (checked && isRestarting) showImage(false);
}

void Number::setCheck(bool checked) {
    // A repeated state plays nothing again; it only sets the final look, so calling this after
    // each board change doesn't restart animations.
    if (check == checked) {
        if (checked) {
            transform().localScale = engine::Vec3::zero();
            showImage(false);
        } else {
            transform().localScale = initScale;
            showImage(true);
            if (isGrouped) showGroupMark(true);
        }
        return;
    }
    check = checked;
    // An interrupted tween leaves a half-shrunk or half-turned clue, so the old ones stop before
    // the scale and angle are reset and the next ones start.
    killTweens();
    transform().localScale = initScale;
    transform().localEulerAngles = engine::Vec3::zero();
    if (checked) {
        playCheckAnimation();
    } else {
        playUncheckAnimation();
        if (isGrouped) showGroupMark(true);
    }
}

void Number::hide() {
    // The shrink's callback may find the clue unticked by then; in that case it must stay visible.
    if (!check) return;
    showImage(false);
    showGroupMark(false);
}

int Number::getDisplayValue() const { return LineClue::count(number); }

bool Number::isMistakeShown() const { return numberMistake && numberMistake->activeSelf(); }

bool Number::isImageShown() const { return numberImage && numberImage->activeSelf(); }

void Number::UpdateColor() {
    if (Board* owner = board.get()) owner->UpdatecolorFromNumbers(MemoryOfColorIndex);
}

void Number::playCheckAnimation() {
    // The shrink takes 0.5 s and the spin 0.4 s, so hiding at the end of the shrink cuts off
    // neither.
    transformScaleTween = engine::tween::scaleTo(transform(), engine::Vec3::zero(), 0.5f)
                              .setEase(engine::Ease::InBack)
                              .onComplete([this] { hide(); });
    transformTween =
        engine::tween::punchRotation(transform(), {0, 360, 0}, 0.4f, 10, 1).setEase(engine::Ease::OutCirc);
}

void Number::playUncheckAnimation() {
    // The pop has to start from zero, since setCheck has just put the clue at its resting scale.
    transform().localScale = engine::Vec3::zero();
    transformScaleTween = engine::tween::scaleTo(transform(), initScale, 0.2f).setEase(engine::Ease::OutBack);
    showImage(true);
}

void Number::killTweens() {
    transformTween.kill();
    transformScaleTween.kill();
}

// The shrink's callback holds a bare this, so no tween may outlive the enabled clue.
void Number::onDisable() { killTweens(); }

void Number::showImage(bool shown) {
    if (numberImage) numberImage->setActive(shown);
}

void Number::showGroupMark(bool shown) {
    if (groupImage) groupImage->setActive(shown);
}
