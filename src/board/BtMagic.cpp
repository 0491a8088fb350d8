/*
 * Shows one toggle's state and its remaining count in two modes, and the mode is read again from
 * the board's game at each refresh. A refresh writes the count into the label first, then picks
 * the sprite. In classic play the label's text then decides whether the plus picture replaces it;
 * in madness the label stays visible even at zero.
 */
#include "board/BtMagic.h"

#include <string>

#include "board/Board.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

void BtMagic::awake() {
    if (!toggle) toggle = gameObject().getComponent<engine::Toggle>();
    if (plusSprite) plusSprite->gameObject().setActive(false);
}

bool BtMagic::isMadness() const {
    const Board* b = board.get();
    return b && b->services.game && b->services.game->isRandomPro();
}

// Without a board, or in classic play without a profile, the count is 0, which the classic display
// turns into the plus picture.
int BtMagic::count() const {
    const Board* b = board.get();
    if (!b) return 0;
    if (isMadness()) return b->seasonToolStock();
    return b->playServices.profile ? b->playServices.profile->getMagicPaintBrushNumber() : 0;
}

void BtMagic::showCount() {
    if (engine::Label* text = label.get()) text->text = std::to_string(count());
}

void BtMagic::onEnable() {
    showCount();
    if (isMadness()) {
        if (plusSprite) plusSprite->gameObject().setActive(false);
        if (label) label->gameObject().setActive(true);
    } else {
        updatePlusDisplay();
    }
}

// Reads the label's text rather than the stock, so showCount must have run first. A count of 0
// gives "0", so the plus shows and the label hides; a count of 3 does the reverse. With no label
// the plus stays hidden.
void BtMagic::updatePlusDisplay() {
    const bool none = label && label->text == "0";
    if (plusSprite) plusSprite->gameObject().setActive(none);
    if (label) label->gameObject().setActive(!none);
}

void BtMagic::changeActiveColor() {
    showCount();
    const bool on = isToggle();
    engine::Image* picture = BtMagicimage.get();
    if (isMadness()) {
        if (picture) {
            const Board* b = board.get();
            const BoardLevelPlay* level = b ? b->playServices.level : nullptr;
            // With no level to ask, madPencil is used, which falls to the default pair of sprites.
            switch (level ? level->seasonBonusName() : BoardLevelPlay::madPencil) {
                case BoardLevelPlay::snowballs: picture->sprite = on ? madSnowballON : madSnowballOFF; break;
                case BoardLevelPlay::fish: picture->sprite = on ? magicFishON : magicFishOFF; break;
                case BoardLevelPlay::fallingstar: picture->sprite = on ? magicStarON : magicStarOFF; break;
                default: picture->sprite = on ? madSpriteON : madSpriteOFF;
            }
        }
        if (plusSprite) plusSprite->gameObject().setActive(false);
        if (label) label->gameObject().setActive(true);
        return;
    }
    if (picture) picture->sprite = on ? spriteON : spriteOFF;
    updatePlusDisplay();
}

void BtMagic::SetToggle(bool value) {
    changeActiveColor();
    if (engine::Toggle* t = toggle.get(); t && t->isOn() != value) t->setIsOn(value);
}

bool BtMagic::isToggle() const {
    const engine::Toggle* t = toggle.get();
    return t && t->isOn();
}

void BtMagic::setInteractibility(bool value) {
    if (engine::Toggle* t = toggle.get()) t->interactable = value;
    // Enabling has to work out the sprite again from mode and state, because disabling overwrote
    // it with the inactive one.
    if (value)
        changeActiveColor();
    else if (engine::Image* picture = BtMagicimage.get())
        picture->sprite = spriteUnactiv;
}
