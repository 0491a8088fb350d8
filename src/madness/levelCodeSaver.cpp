/*
 * Runs the two-tap save of a level code: the tap count picks the step, and enabling the object
 * resets both the count and the heart.
 */
#include "madness/levelCodeSaver.h"

#include "board/Game.h"

void levelCodeSaver::onEnable() {
    clickCount = 0;
    if (HeartImage) HeartImage->sprite = emptyHeartSprite;
}

std::string levelCodeSaver::cleanAlias(const std::string& alias) {
    std::string clean;
    for (char c : alias)
        if (c != ':' && c != ';') clean.push_back(c);
    return clean;
}

void levelCodeSaver::saveThatLevel() {
    ++clickCount;
    if (clickCount == 1) {
        if (animator) animator->play("displaySaveLevelButtonAnimation");
        return;
    }
    // Further taps do nothing until the object is enabled again.
    if (clickCount != 2) return;
    const std::string alias = cleanAlias(aliasInputField ? aliasInputField->text() : std::string());
    bool kept = false;
    // A set callback replaces the game's own keeper. With neither, the heart stays empty but the
    // field still hides.
    if (remember)
        kept = remember(alias);
    else if (Game* game = Game::instance)
        kept = game->rememberThatlevelCode(alias);
    if (kept && HeartImage) HeartImage->sprite = fullHeartSprite;
    if (animator) animator->play("hideSaveLevelButtonAnimation");
}
