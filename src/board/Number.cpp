#include "board/Number.h"

#include "board/Board.h"
#include "board/LineClue.h"
#include "platform/core/Scene.h"

engine::Prefab Number::makeTemplate() {
    return {"Number", [](engine::GameObject& object) {
                engine::Scene& scene = object.scene();
                engine::GameObject& image = scene.createObject("numberImage", &object);
                engine::GameObject& group = scene.createObject("groupImage", &object);
                engine::GameObject& mistake = scene.createObject("numberMistake", &object);
                group.setActive(false);
                mistake.setActive(false);
                Number& number = object.addComponent<Number>();
                number.numberImage = &image;
                number.groupImage = &group;
                number.numberMistake = &mistake;
            }};
}

void Number::setText(std::int16_t value) {
    number = value;
    showImage(value != 0);
    numberSprite = getDisplayValue();
    checkIsAGroup();
}

void Number::checkIsAGroup() {
    isGrouped = LineClue::isGroup(number);
    showGroupMark(isGrouped);
}

void Number::setColor(engine::Color color, int index) {
    numberImageColor = color;
    MemoryOfColorIndex = index;
}

void Number::setCheckDirect(bool checked, bool isRestarting) {
    if (numberMistake) numberMistake->setActive(false);
    check = checked;
    transform().localScale = initScale;
    transform().localEulerAngles = engine::Vec3::zero();
    if (checked && isRestarting) showImage(false);
}

void Number::setCheck(bool checked) {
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

// Animated once the tween layer lands: scale to 0 over 0.5 s (in-back) then
// hide, with a punch of 360 degrees about the vertical axis over 0.4 s.
void Number::playCheckAnimation() {
    transform().localScale = engine::Vec3::zero();
    transform().localEulerAngles = engine::Vec3::zero();
    hide();
}

// Animated once the tween layer lands: from scale 0 to initScale over 0.2 s (out-back).
void Number::playUncheckAnimation() {
    transform().localScale = initScale;
    showImage(true);
}

void Number::showImage(bool shown) {
    if (numberImage) numberImage->setActive(shown);
}

void Number::showGroupMark(bool shown) {
    if (groupImage) groupImage->setActive(shown);
}
