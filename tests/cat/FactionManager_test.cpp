/*
 * Checks how a faction score becomes a rank, what choosing a faction costs, and when a rank's
 * reward is given. The fixture points a recording data context at its own profile, catalogue and
 * settings, and each manager a test asks for starts from the profile as it stands then. Points and
 * choices go through the manager, and the tests read the results from both the manager and the
 * profile, because the two must agree. The last test leaves the fixture aside and reads the game's
 * own faction table against its catalogue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cat/FactionManager.h"
#include "data/BuiltInContent.h"
#include "data/CustomisationSO.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "support/RecordingDataContext.h"

namespace {

using C = Constants_quilmar;

// The id doubles as the hat's position in the profile's hatCustoOwned, so it must stay below the
// size given to that list.
CustomisationSO::CommonItemClass hat(int id, const std::string& name) {
    CustomisationSO::CommonItemClass item;
    item.type = C::Hats;
    item.id = id;
    item.name = name;
    item.price = 100;
    return item;
}

// Thresholds 0, 100, 500; the gang's ranks give hats 1, 2, 3.
FactionSO table() {
    // Thresholds and ranks are matched by position: the third rank belongs to the third threshold,
    // 500. Both factions give the same hats, so a reward alone doesn't tell which faction it came
    // from.
    FactionSO so;
    so.thresholdValuesForRanks = {0, 100, 500};
    so.listOfFactions.push_back({FactionSO::Freaks_Gang, "Freaks_Gang",
                                 {{"rank_0", "hat_one"}, {"rank_1", "hat_two"}, {"rank_2", "hat_three"}}});
    so.listOfFactions.push_back({FactionSO::High_Society_Cats, "High_Society_Cats",
                                 {{"rank_0", "hat_one"}, {"rank_1", "hat_two"}, {"rank_2", "hat_three"}}});
    return so;
}

// Members are destroyed in reverse order, so the scene and the managers in it go before the table,
// catalogue and profile declared above it.
struct Factions : testing::Test {
    RecordingDataContext recorded;
    LocalInfo settings;
    PlayerInfo profile;
    CustomisationSO catalogue;
    FactionSO so = table();
    engine::Scene scene;
    engine::LogCapture log;

    Factions() {
        recorded.context.localInfo = &settings;
        recorded.context.profile = &profile;
        catalogue.listOfHats = {hat(0, "hat_zero"), hat(1, "hat_one"), hat(2, "hat_two"), hat(3, "hat_three")};
        recorded.context.catalogue = &catalogue;
        // Eight slots, all unowned, leave room for the catalogue's ids 0 to 3.
        profile.hatCustoOwned.assign(8, false);
    }

    // Each call adds another manager to the scene and runs its setUp by hand. A test therefore
    // prepares the profile and the table first and asks for the manager afterwards; earlier
    // managers stay in the scene.
    FactionManager& manager() {
        FactionManager& made = scene.createObject("factions").addComponent<FactionManager>(so);
        made.setUp();
        return made;
    }
    // Gives the owned ids in ascending order, whatever the order in which they were earned.
    std::vector<int> ownedHats() const {
        std::vector<int> ids;
        for (std::size_t i = 0; i < profile.hatCustoOwned.size(); ++i)
            if (profile.hatCustoOwned[i]) ids.push_back(static_cast<int>(i));
        return ids;
    }
};

}  // namespace

TEST_F(Factions, ARankIsTheLastThresholdStrictlyBelowTheScore) {
    profile.currentfaction = FactionSO::Freaks_Gang;
    // A score equal to a threshold has not passed it: 100 stays at rank_0 and 101 reaches rank_1.
    // Scores of 0 and -40 lie above no threshold at all and still get the first rank.
    const std::pair<int, std::string> cases[] = {{0, "rank_0"},   {100, "rank_0"}, {101, "rank_1"},
                                                 {500, "rank_1"}, {501, "rank_2"}, {-40, "rank_0"}};
    for (const auto& [score, rank] : cases) {
        profile.currentFactionScore = score;
        const FactionSO::FactionRank* found = manager().currentFactionRank;
        ASSERT_NE(found, nullptr) << score;
        EXPECT_EQ(found->rankName, rank) << score;
    }
    // Having no faction and having one that the table doesn't list both end in a null rank, so
    // readers of currentFactionRank must check it.
    profile.currentfaction = FactionSO::no_faction;
    EXPECT_EQ(manager().currentFactionRank, nullptr);
    profile.currentfaction = FactionSO::Cats_From_The_World;  // not in the table
    EXPECT_EQ(manager().currentFactionRank, nullptr);
}

TEST_F(Factions, TheFirstChoiceIsFreeAndAChangeCostsAThousandCoins) {
    // One coin short of the price of a change, which shows both that the first choice takes
    // nothing and that the later change is refused.
    profile.coins = 999;
    FactionManager& factions = manager();
    factions.chooseFaction(FactionSO::Freaks_Gang);
    EXPECT_EQ(profile.coins, 999);
    EXPECT_EQ(profile.currentfaction, FactionSO::Freaks_Gang);
    EXPECT_EQ(recorded.saves, 1);
    EXPECT_TRUE(ownedHats().empty());  // choosing grants no rank item

    factions.addPoints(200);
    factions.chooseFaction(FactionSO::High_Society_Cats);  // 999 coins: nothing changes
    // A refused change leaves the faction, the points and the rank as they were.
    EXPECT_EQ(profile.currentfaction, FactionSO::Freaks_Gang);
    EXPECT_EQ(profile.currentFactionScore, 200);
    EXPECT_EQ(factions.currentFactionRank->rankName, "rank_1");

    // Exactly the price is enough. The change takes all 1000 coins and sets the score back to 0,
    // so the 200 points don't carry over and the rank falls from rank_1 to rank_0.
    profile.coins = 1000;
    factions.chooseFaction(FactionSO::High_Society_Cats);
    EXPECT_EQ(profile.coins, 0);
    EXPECT_EQ(factions.currentFaction, FactionSO::High_Society_Cats);
    EXPECT_EQ(profile.currentfaction, FactionSO::High_Society_Cats);
    EXPECT_EQ(factions.currentFactionScore, 0);
    EXPECT_EQ(profile.currentFactionScore, 0);
    EXPECT_EQ(factions.currentFactionRank->rankName, "rank_0");
    EXPECT_EQ(recorded.saves, 5);  // three choices, two of them with points between
}

TEST_F(Factions, CrossingIntoARankGrantsItsItemOnce) {
    profile.currentfaction = FactionSO::Freaks_Gang;
    FactionManager& factions = manager();
    factions.addPoints(100);  // on the threshold: still rank 0
    EXPECT_TRUE(ownedHats().empty());
    // The total is now 101, which is above 100, so rank_1 is entered and its reward hat_two, id 2,
    // is given.
    factions.addPoints(1);
    EXPECT_EQ(ownedHats(), std::vector<int>{2});
    factions.addPoints(300);  // same position
    EXPECT_EQ(ownedHats(), std::vector<int>{2});
    // From 401 to 1401 the score passes 500 and enters rank_2, which adds hat 3.
    factions.addPoints(1000);
    EXPECT_EQ(ownedHats(), (std::vector<int>{2, 3}));
    EXPECT_EQ(profile.currentFactionScore, 1401);
    // 1401 - 1400 leaves 1, back in rank_0. Its hat is new to the player, as the score began in
    // that rank without crossing into it; the hats of the higher ranks are kept.
    factions.addPoints(-1400);  // down to rank 0: a change of rank grants that rank's item
    EXPECT_EQ(ownedHats(), (std::vector<int>{1, 2, 3}));
}

TEST_F(Factions, ABadTableOrStoredFactionGivesNoRankAndUnlocksNothing) {
    // Each case spoils the table or the profile in one way. An unknown reward still lets the rank
    // be reached, while a missing rank or a bad stored faction leaves none.
    struct Case {
        const char* name;
        std::function<void(FactionSO&, PlayerInfo&)> spoil;
        const char* logged;
        const char* rank;  // the rank reached, none: null
    };
    const Case cases[] = {
        {"too few ranks", [](FactionSO& so, PlayerInfo&) { so.listOfFactions[0].factionRanks.resize(1); },
         "has no rank at position 2", nullptr},
        {"unknown reward", [](FactionSO& so, PlayerInfo&) { so.listOfFactions[0].factionRanks[2].Reward_name = "nope"; },
         "the reward nope is no catalogue item", "rank_2"},
        {"stored faction 7", [](FactionSO&, PlayerInfo& p) { p.currentfaction = 7; }, "the stored faction 7", nullptr},
        {"stored faction -1", [](FactionSO&, PlayerInfo& p) { p.currentfaction = -1; }, "the stored faction -1", nullptr},
    };
    for (const Case& c : cases) {
        // Spoiling changes the shared table and profile in place, so both are put back first;
        // otherwise one case's damage would reach the next.
        so = table();
        profile.hatCustoOwned.assign(8, false);
        profile.currentfaction = FactionSO::Freaks_Gang;
        profile.currentFactionScore = 0;
        // Has to come before the manager is made, so that its setUp already meets the bad data.
        c.spoil(so, profile);
        engine::LogCapture captured;
        FactionManager& factions = manager();
        // 600 is above all three thresholds and so asks for position 2, which the table cut down
        // to one rank doesn't have.
        factions.addPoints(600);
        EXPECT_TRUE(ownedHats().empty()) << c.name;
        if (c.rank) {
            ASSERT_NE(factions.currentFactionRank, nullptr) << c.name;
            EXPECT_EQ(factions.currentFactionRank->rankName, c.rank) << c.name;
        } else {
            EXPECT_EQ(factions.currentFactionRank, nullptr) << c.name;
        }
        EXPECT_TRUE(captured.contains(c.logged)) << c.name;
    }
}

TEST(BuiltInFactions, EveryFactionHasARankPerThresholdNamingACatalogueItem) {
    std::string error;
    auto text = BuiltInContent::readFile(std::filesystem::path(ZARNIKEL_ASSETS_DIR) / BuiltInContent::FACTIONS);
    ASSERT_TRUE(text);
    std::optional<FactionSO> so = BuiltInContent::readFactions(*text, error);
    ASSERT_TRUE(so) << error;
    auto catalogueText = BuiltInContent::readFile(std::filesystem::path(ZARNIKEL_ASSETS_DIR) / BuiltInContent::CATALOGUE);
    std::optional<CustomisationSO> catalogue = BuiltInContent::readCatalogue(*catalogueText, error);
    ASSERT_TRUE(catalogue) << error;
    // The loop below looks at reward names only. The number of ranks per faction is enforced by
    // readFactions itself, as the refused text at the end shows with one rank for two thresholds.
    ASSERT_EQ(so->listOfFactions.size(), 3u);
    for (const auto& faction : so->listOfFactions)
        for (const auto& rank : faction.factionRanks)
            EXPECT_NE(catalogue->getItem(rank.Reward_name), nullptr) << rank.Reward_name;

    EXPECT_FALSE(BuiltInContent::readFactions(
        R"({"thresholdValuesForRanks":[0,5],"listOfFactions":[{"faction":1,"factionRanks":[{}]}]})", error));
    EXPECT_NE(error.find("1 ranks for 2 thresholds"), std::string::npos) << error;
}
