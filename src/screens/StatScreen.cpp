/*
 * Fills the statistics screen from the player's profile, the item catalogue and the achievement
 * records. Init does the main work: it resets the panels, counts achievements and owned items,
 * writes the labels and, while notYetChecked is set, unlocks achievement rewards that the profile
 * lacks. It leaves its item counts in members, which detailOfItemOwned reads later, so Init has to
 * run first. Missing labels and panels are skipped, and without a profile Init stops after setting
 * up the panels.
 */
#include "screens/StatScreen.h"

#include <string>

#include "data/ConstantsDataSO.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "online/AchievementManager.h"
#include "online/AuthenticationManager.h"
#include "online/BoardEntries.h"
#include "screens/TextUtilsBV.h"

namespace {

void write(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) label->text = text;
}

// Gives "3/40" for 3 out of 40.
std::string outOf(int count, int total) { return std::to_string(count) + "/" + std::to_string(total); }

// An item counts as owned when it is unlocked and the player has reached its level: an unlocked
// item with levelUnlocked 10 does not count at level 9.
template <class Item>
bool owned(const Item& item, const PlayerInfo& player) {
    return player.IsTheItemUnlocked(&item) && item.levelUnlocked <= player.level;
}

}  // namespace

// The template bodies are in this source file, so they can be instantiated implicitly only from
// here.
template <class Item>
int StatScreen::getNbOfItemsIn(const std::vector<Item>& list, const PlayerInfo& player) {
    int count = 0;
    for (const Item& item : list)
        if (owned(item, player)) ++count;
    return count;
}

// Applies the same ownership rule as getNbOfItemsIn, so for the same list and player this count
// cannot exceed that one.
template <class Item>
int StatScreen::getNbOfSelectedRarityForItem(const std::vector<Item>& list, Constants_quilmar::RARITY rarity,
                                             const PlayerInfo& player) {
    int count = 0;
    for (const Item& item : list)
        if (item.rarity == rarity && owned(item, player)) ++count;
    return count;
}

template <class Item>
int StatScreen::getTotalNbOfRarityForItem(const std::vector<Item>& list, Constants_quilmar::RARITY rarity) {
    int count = 0;
    for (const Item& item : list)
        if (item.rarity == rarity) ++count;
    return count;
}

// Sums the prices of unlocked items without looking at the player's level, unlike the owned
// counts. An item unlocked ahead of its level therefore adds to the value but not to the number
// owned.
template <class Item>
int StatScreen::getTotalCollectionValue(const std::vector<Item>& list, const PlayerInfo& player) {
    int value = 0;
    for (const Item& item : list)
        if (player.IsTheItemUnlocked(&item)) value += item.price;
    return value;
}

// Week 12 gives 11. Week 1 wraps to the previous year: a stored previous week of 53 gives 53, and
// with none stored the result is 52. A result of -1 means that no week can be shown.
int StatScreen::previousWeekNumber(const PlayerInfo& player) {
    const int current = player.getCurrentWeek();
    // Week 0 is "not known yet" (no answer from the game server): there is no last week.
    if (current < 1) return -1;
    if (current > 1) return current - 1;
    return player.getPreviousWeek() > 0 ? player.getPreviousWeek() : 52;
}

// Unlocks the reward item of achievements whose gift was opened but whose item is still locked.
// Items already unlocked are skipped, so running it again unlocks nothing twice.
void StatScreen::repairAchievementRewards(PlayerInfo& player) {
    const DataContext& context = DataContext::current();
    if (!context.constants || !context.catalogue) return;
    for (const ConstantsDataSO::AchievementReward& reward : context.constants->achievementRewards) {
        // The record names its achievement; the list's order says nothing.
        const int id = reward.name;
        // The id comes from data, so it is checked before it indexes the player's array.
        if (id < 0 || id >= static_cast<int>(player.achievementsArray.size())) continue;
        if (!player.achievementsArray[static_cast<std::size_t>(id)].giftWasOpened || reward.rewardName.empty())
            continue;
        const CustomisationSO::CommonItemClass* item = context.catalogue->getItem(reward.rewardName);
        // A reward name that the catalogue does not know is passed over.
        if (item && !player.IsTheItemUnlocked(item)) player.Unlock(*item);
    }
}

// Asks for the weekly rank only when connected; myScore is handed over for the answer.
void StatScreen::getMyRank() {
    AuthenticationManager* manager = AuthenticationManager::Instance;
    if (manager && manager->isConnected) manager->getMyRankOutOf(BoardEntries::WEEKLY_BOARD, myScore.get());
}

// Does nothing when Google is already the stored provider. With no settings at hand, it goes on to
// the login.
void StatScreen::getOldDeviceHighscores() {
    const LocalInfo* settings = DataContext::current().localInfo;
    if (settings && settings->authprovider == static_cast<int>(AuthenticationManager::ConnexionKind::Google)) return;
    if (AuthenticationManager::Instance) AuthenticationManager::Instance->loginWithGoogle();
}

void StatScreen::Init() {
    DataContext& context = DataContext::current();
    PlayerInfo* player = context.profile;
    if (details) details->setActive(false);
    if (footer) footer->setActive(true);
    if (header) header->setActive(true);
    // An unset isGoogleConnected callback counts as not connected, which hides the button; calling
    // an empty std::function would throw.
    if (googleScoreButton) googleScoreButton->setActive(isGoogleConnected && isGoogleConnected());
    // The panels are already in their starting state here, so the screen opens on its main view
    // even without a profile.
    if (!player) return;

    AchievementManager& achievements = AchievementManager::instance();
    // Reset first, because Init can run again and would otherwise add to the old count.
    achievementsCompleted = 0;
    for (int id = 0; id < Constants_quilmar::ACHIEVEMENTS_NUMBER; ++id) {
        const Achievements* record = achievements.getAchievement(id);
        if (!record || !record->isAchieved()) continue;
        ++achievementsCompleted;
        // Achieved records are reported on each Init, not just when they are first reached.
        achievements.ReportAchievement(id);
    }
    // The maximum is set before the value, so that the value is applied against the right range.
    if (AchievementSlider) {
        AchievementSlider->setMaxValue(static_cast<float>(Constants_quilmar::ACHIEVEMENTS_NUMBER));
        AchievementSlider->setValue(static_cast<float>(achievementsCompleted));
    }
    write(nbAchievementCompleted, outOf(achievementsCompleted, Constants_quilmar::ACHIEVEMENTS_NUMBER));
    write(starsCollected, std::to_string(player->getStars()));
    write(playTime, TextUtilsBV::getStringTimerWithHoursAndDays(
                        player->playTime, [&context](const std::string& key) { return context.text(key); }));

    // Stays 0 without a catalogue, while the member counts keep what they held before.
    int collection = 0;
    if (const CustomisationSO* catalogue = context.catalogue) {
        catsInGame = static_cast<int>(catalogue->listOfCats.size());
        hatsInGame = static_cast<int>(catalogue->listOfHats.size());
        collarsInGame = static_cast<int>(catalogue->listOfCollars.size());
        boxesInGame = static_cast<int>(catalogue->listOfBoxes.size());
        themesInGame = static_cast<int>(catalogue->listOfThemes.size());
        myCats = getNbOfItemsIn(catalogue->listOfCats, *player);
        myHats = getNbOfItemsIn(catalogue->listOfHats, *player);
        myCollars = getNbOfItemsIn(catalogue->listOfCollars, *player);
        myBoxes = getNbOfItemsIn(catalogue->listOfBoxes, *player);
        myThemes = getNbOfItemsIn(catalogue->listOfThemes, *player);
        collection = getTotalCollectionValue(catalogue->listOfCats, *player) +
                     getTotalCollectionValue(catalogue->listOfHats, *player) +
                     getTotalCollectionValue(catalogue->listOfCollars, *player) +
                     getTotalCollectionValue(catalogue->listOfBoxes, *player) +
                     getTotalCollectionValue(catalogue->listOfThemes, *player);
    }
    write(totalItemsOwned, outOf(myCats + myHats + myCollars + myBoxes + myThemes,
                                 catsInGame + hatsInGame + collarsInGame + boxesInGame + themesInGame));
    write(coinsCollected, std::to_string(player->coinsEarnedSinceBegining));
    write(tileCoins, std::to_string(player->coinsCollected));
    write(magicTiles, std::to_string(player->goldenTilesHit));
    write(FishsCollected, std::to_string(player->eatenFish));
    write(collectionValue, std::to_string(collection));
    const int lastWeek = previousWeekNumber(*player);
    // An unknown week clears the label instead of showing a number.
    write(week_number, lastWeek < 0 ? std::string() : context.text("week") + " " + std::to_string(lastWeek));

    // The flag is cleared after the pass, so later calls of Init skip it. It sits behind the
    // profile check, so a call without a profile leaves the repair pending.
    if (notYetChecked) {
        repairAchievementRewards(*player);
        notYetChecked = false;
    }
}

// Swaps the main view for the details, then fills one row per item kind with the epic items owned
// and existing, followed by the owned and existing totals of that kind.
void StatScreen::detailOfItemOwned() {
    if (header) header->setActive(false);
    if (footer) footer->setActive(false);
    if (details) details->setActive(true);
    const DataContext& context = DataContext::current();
    const PlayerInfo* player = context.profile;
    const CustomisationSO* catalogue = context.catalogue;
    // The panels have been switched by now; without data the rows keep their earlier content.
    if (!player || !catalogue) return;
    const auto epic = Constants_quilmar::EPIC;
    // The four arrays and itemDetails share one order: cats, hats, collars, boxes, themes. A
    // change to one must be made in all, or a row would mix the numbers of two kinds.
    const int mine[5] = {getNbOfSelectedRarityForItem(catalogue->listOfCats, epic, *player),
                         getNbOfSelectedRarityForItem(catalogue->listOfHats, epic, *player),
                         getNbOfSelectedRarityForItem(catalogue->listOfCollars, epic, *player),
                         getNbOfSelectedRarityForItem(catalogue->listOfBoxes, epic, *player),
                         getNbOfSelectedRarityForItem(catalogue->listOfThemes, epic, *player)};
    const int all[5] = {getTotalNbOfRarityForItem(catalogue->listOfCats, epic),
                        getTotalNbOfRarityForItem(catalogue->listOfHats, epic),
                        getTotalNbOfRarityForItem(catalogue->listOfCollars, epic),
                        getTotalNbOfRarityForItem(catalogue->listOfBoxes, epic),
                        getTotalNbOfRarityForItem(catalogue->listOfThemes, epic)};
    // These totals are the members set by Init, while the epic counts above are computed afresh.
    const int ownedCounts[5] = {myCats, myHats, myCollars, myBoxes, myThemes};
    const int inGame[5] = {catsInGame, hatsInGame, collarsInGame, boxesInGame, themesInGame};
    for (int k = 0; k < 5; ++k)
        if (itemDetails[static_cast<std::size_t>(k)])
            itemDetails[static_cast<std::size_t>(k)]->init(mine[k], all[k], ownedCounts[k], inGame[k]);
}
