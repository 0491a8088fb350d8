/*
 * Keeps the title's key before translating it, so each enabling can write either that key's text
 * or the locked text; without a profile the button stays locked.
 */
#include "screens/LockedByLevel.h"

#include "data/DataContext.h"
#include "data/PlayerInfo.h"

void LockedByLevel::awake() {
    if (!button) button = gameObject().getComponent<engine::Button>();
    if (title && defaultTitleText.empty()) defaultTitleText = title->text;
    if (title) title->text = DataContext::current().text(defaultTitleText);
}

void LockedByLevel::onEnable() {
    const DataContext& context = DataContext::current();
    const bool open = context.profile && context.profile->level > 4;
    if (button) button->interactable = open;
    if (title) title->text = context.text(open ? defaultTitleText : "button_locked");
}
