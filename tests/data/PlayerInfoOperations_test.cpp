/*
 * Exercises a player profile's everyday operations: spending and gaining coins, tickets, brushes,
 * food and chests, unlocking and selecting items, and keeping settings, level progress and themes.
 * The fixture places a recording context around the profile, so a call's side effects (saves,
 * header refreshes, achievement feeds, chest popups) become lists and counters to compare. Tests
 * set public fields directly, call one operation, then check both the fields and the recording.
 * The catalogue, themes and local settings reach the profile through that context, so a test
 * installs them there before making the call that needs them.
 */
#include <gtest/gtest.h>

#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "platform/core/Log.h"
#include "support/RecordingDataContext.h"

namespace {

using Item = CustomisationSO::CommonItemClass;

// The default rarity and price matter: COMMON and 100 keep an item locked, so a test that expects
// an unlock must change one of them, flag the item as owned or use a special name.
Item item(Constants_quilmar::ITEM_TYPE type, int id, const std::string& name = "an_item",
          Constants_quilmar::RARITY rarity = Constants_quilmar::COMMON, int price = 100) {
    Item made;
    made.type = type;
    made.id = id;
    made.name = name;
    made.rarity = rarity;
    made.price = price;
    return made;
}

struct PlayerInfoOperations : testing::Test {
    // Declared first so that the context exists before the profile is constructed and is destroyed
    // after it.
    RecordingDataContext recorded;
    LocalInfo settings;
    PlayerInfo profile;
    // The profile reaches its settings only through this pointer, which refers to a member of the
    // same fixture.
    PlayerInfoOperations() { recorded.context.localInfo = &settings; }
};

}  // namespace

TEST(PlayerInfoPrices, RefundTakesATenthRoundedDown) {
    // The tenth is cut to a whole number before it is taken off: 99 loses 9 and costs 90, 15 loses
    // 1 and costs 14, and 9 loses nothing.
    const std::pair<int, int> prices[] = {{5000, 4500}, {99, 90}, {9, 9}, {0, 0}, {15, 14}, {10, 9}};
    for (auto [price, charged] : prices) EXPECT_EQ(PlayerInfo::getPriceWIthRefund(price), charged) << price;
}

TEST_F(PlayerInfoOperations, CoinsAreSpentOnlyWhenEnoughAreLeft) {
    profile.coins = 450;
    EXPECT_FALSE(profile.Buy(451));
    EXPECT_EQ(profile.coins, 450);
    EXPECT_TRUE(profile.Buy(450));
    EXPECT_EQ(profile.coins, 0);
    EXPECT_TRUE(recorded.headerRefreshes.empty());  // buying neither saves nor refreshes
    EXPECT_EQ(recorded.saves, 0);
}

// The balance goes from -50 to -20, then to 50. The second gain is counted in full: 70 is recorded
// as earned, not just the 50 that end up above zero.
TEST_F(PlayerInfoOperations, OnlyAGainThatLeavesCoinsCountsAsEarned) {
    profile.coins = -50;
    profile.AddCoins(30, true);  // still below zero
    EXPECT_EQ(profile.coinsEarnedSinceBegining, 0);
    EXPECT_TRUE(recorded.feedsOf(Achievements::BANKER).empty());
    profile.AddCoins(70, false);
    EXPECT_EQ(profile.coins, 50);
    EXPECT_EQ(profile.coinsEarnedSinceBegining, 70);
    EXPECT_EQ(recorded.feedsOf(Achievements::BANKER), (std::vector<RecordingDataContext::Feed>{{14, 70, false}}));
    // Both calls refresh the header, even the one that earned nothing, and each passes on its own
    // flag.
    EXPECT_EQ(recorded.headerRefreshes, (std::vector<bool>{true, false}));
}

// A withdrawal that is too large is not cut down to what is left: taking 41 from 40 leaves 40.
// Landing exactly on zero is allowed for coins, brushes and tickets alike.
TEST_F(PlayerInfoOperations, WithdrawalsBelowZeroAreRefusedWhole) {
    profile.coins = 40;
    profile.magicPaintBrushNumber = 3;
    profile.quilmaniaTickets = 2;
    profile.AddCoins(-41, false);
    profile.addMagicPaintBrush(-4);
    profile.addQuilmaniaTicket(-3);
    EXPECT_EQ(profile.coins, 40);
    EXPECT_EQ(profile.magicPaintBrushNumber, 3);
    EXPECT_EQ(profile.quilmaniaTickets, 2);
    profile.AddCoins(-40, false);
    profile.addMagicPaintBrush(-3);
    profile.addQuilmaniaTicket(-2);
    EXPECT_EQ(profile.coins, 0);
    EXPECT_EQ(profile.magicPaintBrushNumber, 0);
    EXPECT_EQ(profile.quilmaniaTickets, 0);
}

// Topping up fills to five but never lowers a larger stock, so 3 becomes 5 while 7 stays 7. Using
// a ticket reports false at zero and leaves the count there.
TEST_F(PlayerInfoOperations, TicketsAndBrushes) {
    profile.quilmaniaTickets = 3;
    profile.TopQuilmaniaTicket();
    EXPECT_EQ(profile.quilmaniaTickets, 5);
    profile.quilmaniaTickets = 7;
    profile.TopQuilmaniaTicket();
    EXPECT_EQ(profile.quilmaniaTickets, 7);

    profile.quilmaniaTickets = 1;
    EXPECT_TRUE(profile.UseATicket());
    EXPECT_FALSE(profile.UseATicket());
    EXPECT_EQ(profile.quilmaniaTickets, 0);

    profile.magicPaintBrushNumber = 0;
    profile.useOneMagicPaintBrushNumber();  // no lower bound
    EXPECT_EQ(profile.getMagicPaintBrushNumber(), -1);
}

TEST_F(PlayerInfoOperations, EatingFoodFeedsYummyAndSaves) {
    profile.foodOwned[4] = 5;
    profile.AddFood(4, 3);
    EXPECT_EQ(profile.getFoodQty(4), 8);
    EXPECT_EQ(profile.eatenFish, 0);
    EXPECT_TRUE(recorded.feeds.empty());

    // A negative amount means the food was eaten: 8 - 2 leaves 6, and the 2 goes to both the eaten
    // total and YUMMY. Adding food, as above, feeds no achievement. The item overload uses the
    // item's id as the index.
    profile.AddFood(item(Constants_quilmar::Food, 4), -2);
    EXPECT_EQ(profile.getFoodQty(4), 6);
    EXPECT_EQ(profile.eatenFish, 2);
    EXPECT_EQ(recorded.feedsOf(Achievements::YUMMY), (std::vector<RecordingDataContext::Feed>{{13, 2, false}}));
}

TEST_F(PlayerInfoOperations, IdsOutsideTheArraysChangeNothingAndAreLogged) {
    engine::LogCapture log;
    // A full copy of the profile, so that the arrays can be compared whole and a write to a wrong
    // slot would show.
    const auto before = profile;
    profile.AddChest(9, 1);
    profile.AddChest(-1, 1, "title");
    profile.AddFood(9, -1);
    profile.AddFood(-4, 2);
    profile.Unlock(item(Constants_quilmar::Hats, 999));
    profile.UnlockCat(item(Constants_quilmar::Cats, -1));
    profile.UnlockDezOva(1000);
    EXPECT_EQ(profile.chestOwned, before.chestOwned);
    EXPECT_EQ(profile.foodOwned, before.foodOwned);
    // One of the refused calls was AddFood(9, -1), so the index has to be checked before anything
    // is counted as eaten.
    EXPECT_EQ(profile.eatenFish, 0);
    EXPECT_EQ(profile.hatCustoOwned, before.hatCustoOwned);
    EXPECT_TRUE(recorded.chestsShown.empty());
    // One error for each of the seven calls above. The count is taken before the reads below, so
    // it covers the writes alone.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 7);
    // Reads outside read as nothing owned.
    EXPECT_EQ(profile.getFoodQty(12), 0);
    EXPECT_FALSE(profile.isDezOvaUnlocked(-3));
    EXPECT_FALSE(profile.isHatUnlocked(item(Constants_quilmar::Hats, 5000)));
    // A shorter array loaded from an old save is respected, not overrun.
    profile.foodOwned = {1, 2};
    // Index 4 fits a new profile's nine foods but not this array of two. The limit is the array's
    // current length, and the array is not grown to fit.
    profile.AddFood(4, 1);
    EXPECT_EQ(profile.foodOwned, (std::vector<int>{1, 2}));
}

// The title decides whether a popup appears: without one only the count changes, and that count
// may go below zero.
TEST_F(PlayerInfoOperations, ChestsAreCountedAndShown) {
    profile.AddChest(0, -1);
    EXPECT_EQ(profile.chestOwned[0], -1);
    profile.AddChest(2, 1, "won");
    EXPECT_EQ(profile.chestOwned[2], 1);
    EXPECT_EQ(recorded.chestsShown, (std::vector<RecordingDataContext::Chest>{{2, "won", 1}}));
}

// Rarity OWNED unlocks the first cat despite its price of 900, and price 0 unlocks the second
// despite its rarity. The dummy cat meets both conditions and still stays locked, so its exclusion
// has to win over them.
TEST_F(PlayerInfoOperations, ItemsUnlockedByRarityPriceOrFlag) {
    const Item ownedCat = item(Constants_quilmar::Cats, 4, "tabby", Constants_quilmar::OWNED, 900);
    const Item freeCat = item(Constants_quilmar::Cats, 5, "stray", Constants_quilmar::RARE, 0);
    const Item dummy = item(Constants_quilmar::Cats, 6, "dummy_cat", Constants_quilmar::OWNED, 0);
    const Item hat = item(Constants_quilmar::Hats, 7, "beret");
    const Item freeHat = item(Constants_quilmar::Hats, 8, "cap", Constants_quilmar::RARE, 0);
    const Item premium = item(Constants_quilmar::Glasses, 9, "premium_monocle");
    const Item coins = item(Constants_quilmar::Coins, 1, "coin_bag", Constants_quilmar::OWNED);

    EXPECT_TRUE(profile.IsTheItemUnlocked(&ownedCat));
    EXPECT_TRUE(profile.IsTheItemUnlocked(&freeCat));
    EXPECT_FALSE(profile.IsTheItemUnlocked(&dummy));
    EXPECT_FALSE(profile.IsTheItemUnlocked(&freeHat));  // a free price unlocks cats only
    // Same rarity and price as the beret below and never unlocked by a call, yet it counts as
    // unlocked.
    EXPECT_TRUE(profile.IsTheItemUnlocked(&premium));
    EXPECT_FALSE(profile.IsTheItemUnlocked(&coins));
    EXPECT_FALSE(profile.IsTheItemUnlocked(nullptr));

    // Nothing but the owned flag applies to this hat, so the answer changes only once Unlock sets
    // the flag at index 7, the item's id.
    EXPECT_FALSE(profile.IsTheItemUnlocked(&hat));
    profile.Unlock(hat);
    EXPECT_TRUE(profile.IsTheItemUnlocked(&hat));
    EXPECT_TRUE(profile.hatCustoOwned[7]);
}

TEST_F(PlayerInfoOperations, SelectionComparesTheEquippedIdOfTheKind) {
    // Two different ids, so a comparison against the wrong kind's index cannot pass by chance.
    profile.hatCustoIndex = 3;
    profile.themeIndex = 12;
    EXPECT_TRUE(profile.IsTheItemSelected(item(Constants_quilmar::Hats, 3)));
    EXPECT_FALSE(profile.IsTheItemSelected(item(Constants_quilmar::Collars, 3)));
    EXPECT_TRUE(profile.IsTheItemSelected(item(Constants_quilmar::Themes, 12)));
    EXPECT_TRUE(profile.IsTheItemSelected(item(Constants_quilmar::Food, 12)));  // every other kind: the theme
}

TEST_F(PlayerInfoOperations, SeasonUltimateItemIsUnlockedByNameAndSaved) {
    CustomisationSO catalogue;
    // The item is looked up by the season name followed by "_ultimate", and the id of the match
    // picks the flag to set.
    catalogue.listOfHats.push_back(item(Constants_quilmar::Hats, 42, "Pirate_ultimate"));
    recorded.context.catalogue = &catalogue;
    settings.currentSeason = "Pirate";
    profile.unlockMadnessUltimateItem();
    EXPECT_TRUE(profile.hatCustoOwned[42]);
    EXPECT_EQ(recorded.saves, 1);

    settings.currentSeason = "Spring";  // no such item: nothing unlocked, still saved
    // Created after the first call, so the message found below can only come from the failed
    // lookup.
    engine::LogCapture log;
    profile.unlockMadnessUltimateItem();
    EXPECT_EQ(recorded.saves, 2);
    EXPECT_TRUE(log.contains("Spring_ultimate"));
}

TEST_F(PlayerInfoOperations, LevelInProgressIsStoredAndReset) {
    // setContinueLevel asks this callback whether the level belongs to a story and keeps the
    // answer in the settings.
    recorded.context.events.isStoryLevel = [] { return true; };
    profile.continueLevelSaveData.continueLevelBackgroundIndex = 3;
    profile.setContinueLevel(41, 3, "2999", 75, Constants_quilmar::YEARS_PAINTING, 6);
    // A reference, not a copy, so the checks after the reset see the new values.
    const ContinueLevelSaveData& stored = profile.continueLevelSaveData;
    EXPECT_TRUE(stored.HasAContinueLevel());
    EXPECT_EQ(stored.continueLevelId, 41);
    EXPECT_EQ(stored.continueLevelTime, 75);
    EXPECT_EQ(stored.continueLevelCoins, 6);
    EXPECT_EQ(stored.continueLevelBackgroundIndex, 3);  // not the profile's to change here
    EXPECT_TRUE(settings.isStory);

    profile.isRandom = profile.isRandomPro = true;
    profile.resetContinueLevel();
    EXPECT_FALSE(stored.HasAContinueLevel());
    EXPECT_EQ(stored.continueLevelId, -1);
    EXPECT_EQ(stored.continuePaintingId, 0);
    EXPECT_EQ(stored.continueLevelSlots, "");
    EXPECT_EQ(stored.continueLevelPaintingGroup, Constants_quilmar::BASIC_PAINTING);
    // The callback still answers true here, so the reset clears the story flag itself instead of
    // asking again.
    EXPECT_FALSE(profile.isRandom || profile.isRandomPro || settings.isStory);
    // Neither storing nor resetting writes the profile out, so a caller that needs the change on
    // disk must save it.
    EXPECT_EQ(recorded.saves, 0);
}

TEST_F(PlayerInfoOperations, TutorialStepsAndTips) {
    profile.tutoState = 3;
    // The text is built from the state before the increment: 3 gives "tuto3" and leaves 4.
    EXPECT_EQ(profile.getTutorialStateStringAndIncrement(), "tuto3");
    EXPECT_EQ(profile.tutoState, 4);
    profile.incrementeTutorialState();
    // This call moves the state from 4 to 6, not to 5. The single save below covers both calls.
    EXPECT_EQ(profile.tutoState, 6);
    EXPECT_EQ(recorded.saves, 1);

    // Asking uses up the tip: the first call answers true and later ones false. Help and magic are
    // tracked separately, so using up one leaves the other available.
    EXPECT_TRUE(profile.mustShowTutoHelp());
    EXPECT_FALSE(profile.mustShowTutoHelp());
    EXPECT_TRUE(profile.mustShowTutoMagic());
    EXPECT_FALSE(profile.mustShowTutoMagic());
}

TEST_F(PlayerInfoOperations, SettingsKeptForTheProfile) {
    profile.setMusicOn(false);
    profile.setSoundOn(false);
    EXPECT_FALSE(settings.musicOn || settings.soundOn);
    // Each switch saves once. Setting the mail below adds no save, while updating the last string
    // does, which gives the 3.
    EXPECT_EQ(recorded.saves, 2);

    profile.setMailPassword("cat@example.org", "hunter2");
    EXPECT_EQ(profile.getMail(), "cat@example.org");
    EXPECT_EQ(profile.getPassword(), "");
    EXPECT_EQ(LocalInfo::Pwd(), "");
    EXPECT_EQ(recorded.saves, 2);

    EXPECT_FALSE(profile.isLastStringAndNewStringEqual("news_1"));
    profile.updateLastStringDisplayed("news_1");
    EXPECT_TRUE(profile.isLastStringAndNewStringEqual("news_1"));
    EXPECT_EQ(recorded.saves, 3);

    profile.addPlayingTime(40);
    profile.addPlayingTime(25);
    EXPECT_EQ(profile.getPlayTime(), 65);
    // Playing time is added to the profile's total and to the ad timer in the settings, 40 + 25 in
    // both.
    EXPECT_EQ(settings.lastAdTimer, 65);
}

// The theme index is a catalogue id, not a position in the theme list. Id 2 gives the name
// "night", which is found at position 1; position 2 would lie past the end of this list. An id the
// catalogue lacks, such as 77, falls back to "default".
TEST_F(PlayerInfoOperations, ThemeFoundThroughTheCatalogueName) {
    CustomisationSO catalogue;
    catalogue.listOfThemes.push_back(item(Constants_quilmar::Themes, 2, "night"));
    ThemesSO themes;
    themes.listOfThemes.resize(2);
    themes.listOfThemes[0].name = "default";
    themes.listOfThemes[1].name = "night";
    themes.listOfThemes[1].darkColor = engine::Color(0.1f, 0.1f, 0.2f);
    recorded.context.catalogue = &catalogue;
    recorded.context.themes = &themes;

    profile.themeIndex = 2;
    EXPECT_EQ(profile.getCurrentTheme().name, "night");
    EXPECT_EQ(profile.getCurrentTheme().colorOf(Constants_quilmar::DARK_COLOR), engine::Color(0.1f, 0.1f, 0.2f));
    EXPECT_EQ(profile.getTheme(77).name, "default");
}
