#pragma once

#include <array>
#include <functional>
#include <vector>

#include "data/CustomisationSO.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "screens/DetailedStatPanel.h"

class PlayerInfo;

// The statistics screen: the player's career at a glance (achievements,
// stars, play time, items owned, coins, golden tiles, fish, the value of the
// collection, last week's number) and a detail page of epic items per kind.
// Everything is counted again at each opening.
class StatScreen : public engine::Component {
public:
    engine::Ref<engine::Label> nbAchievementCompleted, myScore, starsCollected, totalItemsOwned, playTime,
        coinsCollected, FishsCollected, tileCoins, magicTiles, collectionValue, week_number;
    engine::Ref<engine::Slider> AchievementSlider;
    engine::Ref<engine::GameObject> googleScoreButton;

    int achievementsCompleted = 0;
    int catsInGame = 0, hatsInGame = 0, collarsInGame = 0, boxesInGame = 0, themesInGame = 0;
    int myCats = 0, myHats = 0, myCollars = 0, myBoxes = 0, myThemes = 0;

    engine::Ref<engine::GameObject> header, footer, details;
    std::array<engine::Ref<DetailedStatPanel>, 5> itemDetails;  // cats, hats, collars, boxes, themes
    // The reward repair has not run yet in this screen's life.
    bool notYetChecked = true;

    // The sign-in code: whether the Google provider is signed in or linked.
    std::function<bool()> isGoogleConnected;

    void Init();
    // Asks the sign-in manager for the weekly rank line, which it leaves empty.
    void getMyRank();
    void detailOfItemOwned();
    // Signs in with Google to reach the scores kept under that account, unless
    // the stored provider already is Google.
    void getOldDeviceHighscores();
    void returnToBaseStats() { Init(); }

    // Counts over one catalogue list; *owned* means unlocked and not above the player's level.
    template <class Item>
    static int getNbOfItemsIn(const std::vector<Item>& list, const PlayerInfo& player);
    template <class Item>
    static int getNbOfSelectedRarityForItem(const std::vector<Item>& list, Constants_quilmar::RARITY rarity,
                                            const PlayerInfo& player);
    template <class Item>
    static int getTotalNbOfRarityForItem(const std::vector<Item>& list, Constants_quilmar::RARITY rarity);
    // The catalogue prices of every unlocked item, whatever the player's level.
    template <class Item>
    static int getTotalCollectionValue(const std::vector<Item>& list, const PlayerInfo& player);

    // Last week's number: the current week minus 1; in week 1 the stored previous week, 52 when none;
    // -1 while the current week is not known (0).
    static int previousWeekNumber(const PlayerInfo& player);
    // Items the player opened the achievement gift of but does not own are given back.
    static void repairAchievementRewards(PlayerInfo& player);
};
