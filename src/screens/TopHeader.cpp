/*
 * Copies the player's currencies, experience and level into the header's counters and switches
 * between its menu, game and story layouts. updateTexts is the full refresh, including chests,
 * level and gauge, while the lighter variants touch a few counters. Gained sardines go to the
 * player first, then appear in a temporary badge, and a routine moves the counters afterwards;
 * update hides the badge once it has run down. The player is fetched again in each method that
 * needs it, and without one the counters stay as they are.
 */
#include "screens/TopHeader.h"

#include <algorithm>
#include <numeric>

#include "data/DataContext.h"
#include "data/PlayerInfo.h"
#include "platform/tween/Tweens.h"

namespace {

PlayerInfo* profile() { return DataContext::current().profile; }

// Passes the value to setTextDirect or setText as the caller asks; an unset counter is skipped, so
// a header may lack some of them.
void count(const engine::Ref<IncrementalText>& counter, int value, bool direct) {
    if (!counter) return;
    if (direct)
        counter->setTextDirect(value);
    else
        counter->setText(value);
}

}  // namespace

void TopHeader::show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void TopHeader::start() {
    if (sardinesAdded) {
        sardinesAdded->gameObject().setActive(false);
        sardinesAdded->displayPlus = true;
    }
    startRoutine(refreshAtEndOfFrame());
}

engine::Routine TopHeader::refreshAtEndOfFrame() {
    co_await engine::endOfFrame();
    updateTexts(true);
}

void TopHeader::update() {
    // The end of the badge's life: countSardinesIn sends it towards 0, and it is switched off here
    // when its current value gets there.
    if (sardinesAdded && sardinesAdded->gameObject().activeSelf() && sardinesAdded->currentValue <= 0)
        sardinesAdded->gameObject().setActive(false);
}

void TopHeader::updateTexts(bool direct) {
    PlayerInfo* player = profile();
    if (!player) return;
    player->UpdateScoreAndStars();
    count(coins, player->coins, direct);
    count(tickets, player->quilmaniaTickets, direct);
    count(magicBrush, player->getMagicPaintBrushNumber(), direct);
    count(xpText, player->sardines, direct);
    UpdateChests(direct);
    // The level is not saved: the first refresh brings it up to the saved
    // experience, without the level-up rewards that addSardines gives.
    player->NewUpdateLevel();
    // The cap applies to the label alone; the gauge below uses the real level's bounds.
    if (levelText) levelText->text = std::to_string(std::min(player->level, MAX_LEVEL_SHOWN));
    UpdateXpGauge(static_cast<float>(player->getMinXpForLevel(player->level)),
                  static_cast<float>(player->getMaxXpForLevel(player->level)), static_cast<float>(player->sardines));
    if (stars) stars->gameObject().setActive(false);
    if (painting) painting->gameObject().setActive(false);
}

void TopHeader::updateTextsLight() {
    PlayerInfo* player = profile();
    if (!player) return;
    count(coins, player->coins, false);
    count(magicBrush, player->getMagicPaintBrushNumber(), false);
    count(xpText, player->sardines, false);
}

void TopHeader::UpdateConsumableItems() {
    PlayerInfo* player = profile();
    if (!player) return;
    count(coins, player->coins, false);
    count(xpText, player->sardines, false);
    count(tickets, player->quilmaniaTickets, false);
    count(magicBrush, player->magicPaintBrushNumber, false);
}

void TopHeader::UpdateChests(bool direct) {
    PlayerInfo* player = profile();
    if (!player) return;
    // Summed in 64 bits and then clamped, so a large total shows the int maximum instead of
    // wrapping to a negative number.
    const long long total = std::accumulate(player->chestOwned.begin(), player->chestOwned.end(), 0LL);
    count(chest1Text, static_cast<int>(std::clamp<long long>(total, 0, std::numeric_limits<int>::max())), direct);
}

void TopHeader::UpdateXpGauge(float min, float max, float value) {
    if (!sliderXPBig) return;
    // The range first: a value set before its maximum would be cut.
    sliderXPBig->setMinValue(min);
    sliderXPBig->setMaxValue(max);
    sliderXPBig->setValue(value);
}

// Credits n sardines at once and lets the display follow. The level label and the gauge are not
// touched here; they change at the next updateTexts.
void TopHeader::addSardine(int n) {
    PlayerInfo* player = profile();
    if (!player) return;
    player->addSardines(n);
    if (sardinesAdded) {
        sardinesAdded->setTextDirect(n);
        // A second gain within half a second would otherwise leave two punches working on the same
        // scale.
        addSardinesTween.kill();
        addSardinesTween = engine::tween::punchScale(sardinesAdded->transform(), {-1, -1, 0}, 0.5f, 10, 1);
        sardinesAdded->gameObject().setActive(true);
    }
    // The delayed count needs an active object to run on; a hidden header takes the new total
    // directly instead.
    if (gameObject().activeInHierarchy())
        startRoutine(countSardinesIn());
    else
        count(xpText, player->sardines, true);
}

engine::Routine TopHeader::countSardinesIn() {
    // Waits as long as the badge's punch lasts, then moves the total up while the badge counts
    // down to 0.
    co_await engine::waitSeconds(0.5);
    // The player is fetched after the wait, so the total includes further sardines added
    // meanwhile.
    if (PlayerInfo* player = profile()) count(xpText, player->sardines, false);
    count(sardinesAdded, 0, false);
}

void TopHeader::DisplayMenuUI() {
    show(gameUI, false);
    // The counters hidden during a level catch up with what it spent (a brush used).
    if (menuUI && !menuUI->activeSelf()) updateTextsLight();
    // Has to follow the activeSelf test above, which would otherwise find the menu already shown
    // and skip the catch-up.
    show(menuUI, true);
    show(storyUI, false);
    if (background) background->gameObject().setActive(true);
}

void TopHeader::DisplayGameUI() {
    show(storyUI, false);
    show(gameUI, true);
    show(menuUI, false);
    // The game layout hides the background; the menu and story layouts turn it on again.
    if (background) background->gameObject().setActive(false);
}

void TopHeader::DisplayStoryUI() {
    show(gameUI, false);
    show(menuUI, false);
    show(storyUI, true);
    if (background) background->gameObject().setActive(true);
}

void TopHeader::HideStoryHeader() { show(storyUI, false); }

void TopHeader::ActivateRandomProMode(bool active) {
    show(CoinPile, !active);
    show(HypotheseButton, !active);
    PlayerInfo* player = profile();
    // The score is for real runs: it stays hidden in training, and a missing player counts as not
    // training.
    show(RandomProScore, active && !(player && player->isRandomProTraining));
}

void TopHeader::UpdateRandomProScore() {
    PlayerInfo* player = profile();
    if (!player || !RandomProScore) return;
    if (auto* score = RandomProScore->getComponent<IncrementalText>()) score->setText(player->randomPoints);
}

void TopHeader::setPersonnalButtonImage(bool isOnTitleSceen) {
    if (!personnalButton) return;
    // On the title the player's own cat picture is preferred, with catImage when none is set;
    // elsewhere the button shows homeImage.
    personnalButton->sprite = isOnTitleSceen ? (PersonnalCatImage ? PersonnalCatImage : catImage) : homeImage;
}

void TopHeader::display() {
    updateTexts(false);
    // A badge left from an earlier gain is switched off before the header appears, so it does not
    // show up again with an old amount.
    if (sardinesAdded) sardinesAdded->gameObject().setActive(false);
    gameObject().setActive(true);
}

void TopHeader::hide() { gameObject().setActive(false); }
