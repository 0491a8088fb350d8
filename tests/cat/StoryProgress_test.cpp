// The story's data side in the real scene: the week's bundle fetched, kept
// and replaced, the progress record, the launch of the next story painting,
// the return from a story level and the reward, with a game server on
// loopback where a download is needed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "cat/ItemCustoShop.h"
#include "board/Game.h"
#include "cat/QuilmarStoryHandler.h"
#include "screens/ScreensManager.h"
#include "cat/SimpleStory.h"
#include "cat/StorySubObject_Reward.h"
#include "cat/simpleStoryButton.h"
#include "data/BuiltInContent.h"
#include "data/ChestSO.h"
#include "data/ContentManager.h"
#include "data/LocalInfo.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "data/StoryMode.h"
#include "platform/assets/ContentArchive.h"
#include "platform/core/Log.h"
#include "support/RealTimeSteps.h"
#include "support/ReturningPlayer.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/TestGameServer.h"

using zarnikel::testing::runUntilWithin;
using zarnikel::testing::TestGame;
using C = Constants_quilmar;

namespace {

// The sample story's description as story n, its text changed by `spoil`.
std::string description(const std::function<void(std::string&)>& spoil = {}) {
    // Reads the sample from the assets folder at each call, so one test's changes never reach
    // another. An empty `spoil` leaves the text as it is; it has to be tested because calling an
    // empty std::function throws.
    std::string text = *BuiltInContent::readFile(std::filesystem::path(ZARNIKEL_ASSETS_DIR) / "stories/story1.json");
    if (spoil) spoil(text);
    return text;
}

// Packs `asset` as story n. The number goes both to the archive writer and into the asset's name,
// so bundleOf(7, ...) disagrees with week 6 in both. An empty `asset` still gives a well-formed
// archive, holding a text file in place of the story.
std::vector<std::uint8_t> bundleOf(int n, const std::string& asset) {
    engine::ContentArchiveWriter writer(SimpleStoryData::ARCHIVE_KIND, n);
    if (!asset.empty()) writer.add(SimpleStoryData::assetName(n), asset);
    else writer.add("readme.txt", std::string_view("no story in here"));
    std::string error;
    return writer.write(error);
}

// Changes the first match only. A missing `from` fails the test at once; without that, a sample
// whose layout changed would be served unspoiled under the name of a spoiled case. The assertion
// returns from this helper alone, not from its caller.
void replace(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

// A game with the story mode shown, a game server on loopback serving what
// the test puts in its stories folder, and the story of week `stored` kept
// with `done` paintings won.
struct StoryGame {
    // Must stay the first member. Members are built in order and destroyed in reverse, so the
    // story mode is shown before the game is made and hidden again after the game is gone.
    struct Shown {
        Shown() { StoryMode::setHiddenForTests(false); }
        ~Shown() { StoryMode::setHiddenForTests(true); }
    } shown;
    // The order matters here too: the game goes first, then its folder, then the server, and last
    // the content the server reads from.
    TempFolder content;
    std::unique_ptr<TestGameServer> server;
    TempFolder folder;
    std::unique_ptr<TestGame> game;

    StoryGame() {
        // The folder has to exist before serve() is called, since std::ofstream creates files but
        // no directories.
        std::filesystem::create_directories(stories());
        TestGameServer::Options options;
        options.content = content.path();
        server = std::make_unique<TestGameServer>(options);
        game = zarnikel::testing::returningPlayerOnTitle(folder.path());
        // Set after the game is made because story() is reached through it. The address belongs to
        // this game's SimpleStory; a second TestGame on the same folder is not given it.
        story().server = GameServer(server->url());
    }

    std::filesystem::path stories() const { return content.path() / "quilmar/Stories/Android/SimpleStory"; }
    void serve(int n, const std::vector<std::uint8_t>& bytes) const {
        // The temporary stream is closed at the end of the statement, so the bytes are on disk
        // before a fetch can ask for them. Opening it truncates, which lets a later serve()
        // replace an earlier bundle of the same week.
        std::ofstream(stories() / ("story" + std::to_string(n)), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Removing a file that is not there is no error, so this may be called for a week never
    // served.
    void unserve(int n) const { std::filesystem::remove(stories() / ("story" + std::to_string(n))); }

    TestGame& t() { return *game; }
    // Looked up through `game` at every call, so these accessors follow a game that is replaced. A
    // reference kept from before the replacement does not.
    SimpleStory& story() { return *t().game->screens->quilmarStoryHandler->simplerStory; }
    QuilmarStoryHandler& handler() { return *t().game->screens->quilmarStoryHandler; }
    engine::Storage& storage() { return t().game->saves->storage(); }
    bool buttonShown() { return t().shown(story().SimpleStoryTitleButton.get()); }

    // Story n kept as the game keeps it: its bundle file, its number, its record.
    void keep(int n, int done, bool reward = false) {
        // The kept bundle is a good one; a test that wants a broken one overwrites the file
        // afterwards.
        const std::vector<std::uint8_t> bytes = bundleOf(n, description());
        ASSERT_TRUE(storage().writeAtomic("StoryDataFolder/story" + std::to_string(n), std::span(bytes)));
        t().settings().simpleStoryNumber = n;
        SimpleStoryDataSave record;
        record.ID = n;
        // `done` may not exceed the length of levelsDone, as operator[] checks nothing. With
        // keep(5, 2) the record reads true, true, false, false.
        for (int k = 0; k < done; ++k) record.levelsDone[static_cast<std::size_t>(k)] = true;
        record.gotReward = reward;
        t().game->saves->saveStoryData("story" + std::to_string(n), record);
        // The reward is noted twice, in the story's record and in the profile, and both are set
        // alike so that a test starts from a consistent state.
        t().profile().gotStoryReward = reward;
    }
    std::optional<SimpleStoryDataSave> record(int n) { return t().game->saves->GetStorydata("story" + std::to_string(n)); }
    // Story 5 kept, loaded and current, its record in memory.
    void current(int done) {
        keep(5, done);
        // Nothing is served for week 5 here, so the story has to come from the bundle just stored.
        // The record is then read back from storage into the story, where the launch and the
        // reward work on it.
        EXPECT_TRUE(fetch(5));
        story().SimpleStorySave = record(5);
    }

    // The profile's week check for week n, until its load has ended either way.
    ::testing::AssertionResult fetch(int n) {
        // Success means that the load ended, not that the story was accepted. The button is hidden
        // first so that seeing it again can only come from this load; a refusal shows by
        // alreadyFetchedBundle falling back to false. Callers tell the two apart with
        // buttonShown().
        t().settings().currentBrimselWeekDownloaded = n;
        story().SimpleStoryTitleButton->setActive(false);
        t().profile().checkStoryUpdateStatus();
        // The flag must be up as soon as the check returns. Were it not tested here, a check that
        // started nothing would satisfy the wait below at once and pass for a refused load.
        if (!story().alreadyFetchedBundle) return ::testing::AssertionFailure() << "no load started";
        if (!runUntilWithin(t().scene, [&] { return buttonShown() || !story().alreadyFetchedBundle; }, std::chrono::seconds(20)))
            return ::testing::AssertionFailure() << "the load never ended";
        // Lets the scene run a little past the end of the load before the caller looks at the
        // settings and records.
        t().runFor(0.2);
        return ::testing::AssertionSuccess();
    }
};

TEST(StoryWeek, TheOldProgressGoesOnlyOnceTheNewStoryIsIn) {
    StoryGame g;
    // Two paintings won and the reward taken: a loss would show in the number, in the record and
    // in the profile.
    g.keep(5, 2, true);

    // A bundle without its story: refused, the stored story untouched.
    g.serve(6, bundleOf(6, ""));
    {
        // The capture lives in its own block, so it covers the refused load and not the good one
        // that follows.
        engine::LogCapture log;
        ASSERT_TRUE(g.fetch(6));
        EXPECT_TRUE(log.contains("story 6: the downloaded bundle is refused"));
    }
    EXPECT_FALSE(g.buttonShown());
    EXPECT_EQ(g.t().settings().simpleStoryNumber, 5);
    ASSERT_TRUE(g.record(5));
    EXPECT_EQ(g.record(5)->levelsDone, (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(g.t().profile().gotStoryReward);
    EXPECT_FALSE(g.storage().isFile("StoryDataFolder/story6"));

    // The real one: it becomes current, with a record of its own at once.
    g.serve(6, bundleOf(6, description()));
    // The same week is asked for again. This load can start because the refusal cleared
    // alreadyFetchedBundle.
    ASSERT_TRUE(g.fetch(6));
    EXPECT_TRUE(g.buttonShown());
    EXPECT_EQ(g.t().settings().simpleStoryNumber, 6);
    EXPECT_FALSE(g.record(5));
    // The profile's flag names no week, so it has to fall together with the old record; otherwise
    // week 5's reward would stay noted as taken under week 6.
    EXPECT_FALSE(g.t().profile().gotStoryReward);
    ASSERT_TRUE(g.record(6));
    EXPECT_EQ(g.record(6)->ID, 6);
    EXPECT_EQ(g.record(6)->levelsDone, std::vector<bool>(4, false));
    EXPECT_TRUE(g.storage().isFile("StoryDataFolder/story6"));
    // The settings on disk carry the new number.
    TestGame again(g.folder.path());
    // A second game reads the folder while the first still runs, so the 6 comes from what was
    // saved and not from memory.
    EXPECT_EQ(again.settings().simpleStoryNumber, 6);
}

TEST(StoryWeek, RefusedDownloadsKeepTheStoryTheyWouldReplace) {
    StoryGame g;
    g.keep(5, 3);
    struct Case {
        const char* what;
        std::function<void()> serve;
    };
    // The cases share one game and run in order. Each refusal has to leave week 5 and the load
    // flag as they were, or the next case fails as well.
    const Case cases[] = {
        {"three paintings", [&] { g.serve(6, bundleOf(6, description([](std::string& s) {
                                      // The comma and the line break before the fourth entry go
                                      // with it, so the text stays valid JSON and what is refused
                                      // is the count of three.
                                      replace(s, R"(,
    {"paintingIDs": 3, "PaintingGroup": "STORY_PAINTING"})", "");
                                  }))); }},
        {"a negative painting index", [&] { g.serve(6, bundleOf(6, description([](std::string& s) {
                                               // Still valid JSON with four entries, so the refusal
                                               // comes from the value itself.
                                               replace(s, R"("paintingIDs": 3)", R"("paintingIDs": -3)");
                                           }))); }},
        {"no cat", [&] { g.serve(6, bundleOf(6, description([](std::string& s) { replace(s, "\"Mimosa\"", "\"\""); }))); }},
        {"not an archive", [&] { g.serve(6, std::vector<std::uint8_t>{'P', 'K', 3, 4, 0, 0}); }},
        {"another week's bundle", [&] { g.serve(6, bundleOf(7, description())); }},
        {"nothing served", [&] { g.unserve(6); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.serve();
        // True for each case, the missing file included, because a failed download also ends the
        // load. The refusal is read from the hidden button below.
        ASSERT_TRUE(g.fetch(6));
        EXPECT_FALSE(g.buttonShown());
        EXPECT_FALSE(g.story().alreadyFetchedBundle);  // a later refresh tries again
        EXPECT_EQ(g.t().settings().simpleStoryNumber, 5);
        ASSERT_TRUE(g.record(5));
        EXPECT_EQ(g.record(5)->levelsDone, (std::vector<bool>{true, true, true, false}));
        EXPECT_FALSE(g.storage().isFile("StoryDataFolder/story6"));
    }
}

TEST(StoryWeek, ABrokenStoredBundleIsDownloadedAgainAndKeepsItsProgress) {
    StoryGame g;
    g.keep(5, 3);
    // The file is there under the right name but is no archive, so its presence alone must not
    // count as having the story.
    ASSERT_TRUE(g.storage().writeAtomic("StoryDataFolder/story5", std::string_view("PK garbage")));
    g.serve(5, bundleOf(5, description()));
    ASSERT_TRUE(g.fetch(5));
    EXPECT_TRUE(g.buttonShown());
    EXPECT_EQ(g.story().currentStoryData.CatName, "Mimosa");
    std::string error;
    const auto stored = g.storage().readBytes("StoryDataFolder/story5");
    ASSERT_TRUE(stored);
    // Opening the stored bytes as an archive shows that the download replaced the garbage on disk,
    // beyond the story being held in memory.
    EXPECT_TRUE(engine::ContentArchive::fromBytes(*stored, error)) << error;
    ASSERT_TRUE(g.record(5));
    // The week is the same as before, so its three wins stay. Compare the change from week 5 to
    // week 6, where the old record goes.
    EXPECT_EQ(g.record(5)->levelsDone, (std::vector<bool>{true, true, true, false}));
}

TEST(StoryWeek, TheStoredStoryIsItsOwnBundleNotAnyFileOfTheFolder) {
    StoryGame g;
    g.t().settings().simpleStoryNumber = 5;
    ASSERT_TRUE(g.storage().writeAtomic("StoryDataFolder/story4", std::string_view("x")));
    ASSERT_TRUE(g.storage().writeAtomic("StoryDataFolder/story6", std::string_view("x")));
    // The current number is 5, so the files of stories 4 and 6 beside it do not count.
    EXPECT_FALSE(g.story().DoesStoryPathExist());
    // One byte is enough, as the check asks whether the file exists and not whether it can be read
    // as a bundle.
    ASSERT_TRUE(g.storage().writeAtomic("StoryDataFolder/story5", std::string_view("x")));
    EXPECT_TRUE(g.story().DoesStoryPathExist());
    // So a week whose bundle is missing downloads it, even with other weeks kept.
    g.serve(6, bundleOf(6, description()));
    // Story 6's own file holds just the byte written above, so the button can show only if the
    // served bundle was fetched.
    ASSERT_TRUE(g.fetch(6));
    EXPECT_TRUE(g.buttonShown());
}

// ---- The next story painting and the return from it.

TEST(StoryPaintings, AReplyPlaysTheNextPaintingAndOnlyItsOwnLevelInProgress) {
    StoryGame g;
    // One painting won means that the entry at index 1 is next, which is painting 2 in the check
    // below.
    g.current(1);
    TestGame& t = g.t();
    SimpleStory& story = g.story();

    // A level in progress of another painting: dropped, painting 1 starts fresh.
    t.profile().setContinueLevel(9, 9, "0000000000000000000000000", 12, C::STORY_PAINTING, 0);
    t.settings().isStory = true;
    story.LaunchNextPainting();
    ASSERT_TRUE(runUntilWithin(t.scene, [&] { return t.levelShown(); }, std::chrono::seconds(5)));
    EXPECT_EQ(t.game->screens->currentPaintingStruct.id, 2);
    EXPECT_TRUE(t.game->game->IsStory);
    // The level is the painting's first one, so nothing of the dropped level 9 was carried over.
    EXPECT_EQ(t.game->game->currentLevelStruct.id, t.game->screens->currentPaintingStruct.levelsStruct.front().id);
}

TEST(StoryPaintings, APaintingPastItsDatabaseLaunchesNothing) {
    StoryGame g;
    g.current(0);
    TestGame& t = g.t();
    // Changed after the load, in memory, so the stored bundle stays good and the launch itself has
    // to cope with the number. With no painting won, entry 0 is the one it picks.
    g.story().currentStoryData.paintingIDs[0].paintingIDs = 500;
    engine::LogCapture log;
    g.story().LaunchNextPainting();
    // Gives a level that was wrongly launched time to appear before its absence is checked.
    t.runFor(1);
    EXPECT_FALSE(t.levelShown());
    EXPECT_TRUE(log.contains("story painting 500 is not in its painting database"));
}

TEST(StoryPaintings, AWinMarksEveryEntryOfItsPaintingAndALeftLevelNothing) {
    StoryGame g;
    g.current(0);
    TestGame& t = g.t();
    SimpleStory& story = g.story();
    // Entries 0 and 2 now name the same painting, so a single win should fill both.
    story.currentStoryData.paintingIDs[2] = story.currentStoryData.paintingIDs[0];
    PaintingsSO* stories = t.settings().storyPaintingSo.get();

    // The last argument says whether the level was won. Here it was left, so the chat's menu comes
    // back and the record stays empty.
    g.handler().HandleComingBackFromLevel(stories, 1, 1, false);
    t.runFor(1);
    EXPECT_TRUE(t.shown(t.game->screens->storyMenu.get()));
    EXPECT_EQ(g.record(5)->levelsDone, std::vector<bool>(4, false));

    // The same numbers as the winning call below, but from the basic group: a painting is known by
    // its group together with its id.
    g.handler().HandleComingBackFromLevel(t.settings().basicPaintingSo.get(), 1, 1, true);  // another group's painting 1
    EXPECT_EQ(g.record(5)->levelsDone, std::vector<bool>(4, false));

    g.handler().HandleComingBackFromLevel(stories, 1, 1, true);
    // Read from storage right after the call, with no scene time in between, so the win must be
    // saved before the call returns.
    EXPECT_EQ(g.record(5)->levelsDone, (std::vector<bool>{true, false, true, false}));
}

// ---- The reward.

struct RewardCase {
    StoryGame g;
    StorySubObject_Reward* reward = nullptr;
    RewardCase() {
        // With all four paintings won, the story has reached its reward.
        g.current(4);
        // The component belongs to the scene, so this pointer is no longer valid after restart().
        reward = g.story().rewardButton->getComponent<StorySubObject_Reward>();
    }
    void tap() {
        // Both objects are switched on by force, so OpenReward() runs even where a player would
        // find the button hidden. A second tap that gives nothing is therefore turned down by the
        // reward's own state.
        g.story().rewardButton->setActive(true);
        if (reward->ButtonObject) reward->ButtonObject->setActive(true);
        reward->OpenReward();
        g.t().runFor(0.1);
    }
    // The story's record on disk says the reward was taken.
    bool taken() {
        // A missing record counts as not taken.
        const std::optional<SimpleStoryDataSave> record = g.record(5);
        return record && record->gotReward;
    }
    // The game started again from its folder: what reached the disk.
    TestGame& restart() {
        // The old game is destroyed before the new one opens the folder; a bare assignment would
        // build the second while the first still lived. References into the old profile, handler
        // or story end here.
        g.game.reset();
        g.game = std::make_unique<TestGame>(g.folder.path());
        return *g.game;
    }
};

TEST(StoryReward, TheChestIsGivenOnceSavedAndMarkedTakenEverywhere) {
    RewardCase r;
    PlayerInfo& p = r.g.t().profile();
    // Compared with a count taken beforehand, since the player may own story chests already.
    const int before = p.chestOwned[ChestSO::STORY_CHEST];
    r.tap();
    EXPECT_EQ(p.chestOwned[ChestSO::STORY_CHEST], before + 1);
    EXPECT_TRUE(r.g.handler().GotReward);
    EXPECT_FALSE(r.g.story().rewardButton->activeSelf());
    r.tap();  // a second tap gives nothing
    EXPECT_EQ(p.chestOwned[ChestSO::STORY_CHEST], before + 1);
    EXPECT_TRUE(r.taken());
    TestGame& again = r.restart();
    // One more chest after a restart and not two: the grant was saved, and the second tap added
    // nothing to the save either.
    EXPECT_EQ(again.profile().chestOwned[ChestSO::STORY_CHEST], before + 1);
    EXPECT_TRUE(again.profile().gotStoryReward);
}

TEST(StoryReward, ASaveThatFailsLeavesTheRewardToTakeAgain) {
    RewardCase r;
    PlayerInfo& p = r.g.t().profile();
    const int before = p.chestOwned[ChestSO::STORY_CHEST];
    // The hook turns down the WriteTemp step and lets the others through, so the save fails at
    // that step. It is lifted right after the tap so that the retry can succeed.
    r.g.t().storage.setHook([](engine::StorageStep step, const std::string&) { return step != engine::StorageStep::WriteTemp; });
    r.tap();
    r.g.t().storage.setHook(nullptr);
    // The chest must not stay in memory when the save fails, or the retry below would end with
    // two.
    EXPECT_EQ(p.chestOwned[ChestSO::STORY_CHEST], before);
    EXPECT_FALSE(r.g.handler().GotReward);
    EXPECT_FALSE(p.gotStoryReward);
    EXPECT_TRUE(r.reward->ButtonObject->activeSelf());  // to tap again
    EXPECT_FALSE(r.taken());
    r.tap();
    EXPECT_EQ(p.chestOwned[ChestSO::STORY_CHEST], before + 1);
    EXPECT_TRUE(r.taken());
    EXPECT_TRUE(r.restart().profile().gotStoryReward);
}

TEST(StoryReward, ItemsAreFoundInTheirKindsListAndUnknownRewardsGiveNothing) {
    std::string error;
    const CustomisationSO catalogue = *BuiltInContent::readCatalogue(
        *BuiltInContent::readFile(std::filesystem::path(ZARNIKEL_ASSETS_DIR) / BuiltInContent::CATALOGUE), error);
    struct Case {
        C::ITEM_TYPE kind;
        int id;
        const char* found;
    };
    const Case cases[] = {
        {C::Hats, 3, "hat_crown"},   {C::Glasses, 2, "glasses_star"}, {C::Food, 1, "food_salmon"},
        {C::Animations, 1, "coins_big"},  // animations have no list: the coins list is searched
        {C::Hats, 99, nullptr},      {C::Cats, -1, nullptr},
    };
    for (const Case& c : cases) {
        // The lookup needs a catalogue and no running game. An id past the end of the list or
        // below zero has to give null.
        const CustomisationSO::CommonItemClass* item = StorySubObject_Reward::findRewardItem(catalogue, c.kind, c.id);
        if (c.found) {
            ASSERT_NE(item, nullptr) << c.found;
            EXPECT_EQ(item->name, c.found);
        } else {
            EXPECT_EQ(item, nullptr) << c.id;
        }
    }

    RewardCase r;
    PlayerInfo& p = r.g.t().profile();
    // An unknown chest, then an unknown item, on the same reward. The first must leave nothing
    // marked, or the second would be turned down for the wrong reason.
    for (auto [isChest, index] : {std::pair{true, 99}, std::pair{false, 99}}) {
        r.reward->isChest = isChest;
        r.reward->rewardIndex = index;
        r.reward->eventualSpecificRewardType = C::Hats;
        // A new capture for each round, so both have to log the refusal themselves.
        engine::LogCapture log;
        r.tap();
        EXPECT_TRUE(log.contains("nothing is given"));
        EXPECT_FALSE(p.gotStoryReward);
        EXPECT_FALSE(r.g.handler().GotReward);
    }
    EXPECT_FALSE(r.taken());
    EXPECT_FALSE(r.restart().profile().gotStoryReward);
}

TEST(StoryReward, AnItemRewardIsRevealedOwnedAndSaved) {
    RewardCase r;
    PlayerInfo& p = r.g.t().profile();
    // If the hat were owned already, the check after the tap would prove nothing.
    ASSERT_FALSE(p.hatCustoOwned[3]);
    r.reward->isChest = false;
    r.reward->rewardIndex = 3;  // hat_crown
    r.reward->eventualSpecificRewardType = C::Hats;
    ItemCustoShop* tile = r.reward->ItemShowObject.get();
    ASSERT_NE(tile, nullptr);
    r.tap();
    EXPECT_TRUE(p.hatCustoOwned[3]);
    EXPECT_EQ(tile->CommunItem().name, "hat_crown");
    // tap() has run the scene for 0.1 s, so the delay is not over. The further second below brings
    // it to 1.1 s, when the height has reached 1.
    EXPECT_FLOAT_EQ(tile->gameObject().transform().localScale.y, 0);  // its height grows after 0.5 s
    r.g.t().runFor(1);
    EXPECT_FLOAT_EQ(tile->gameObject().transform().localScale.y, 1);
    EXPECT_TRUE(r.taken());
    EXPECT_TRUE(r.restart().profile().hatCustoOwned[3]);
}

TEST(StoryReward, ARewardBesideTheMainOneGrantsWithoutMarkingTheStory) {
    RewardCase r;
    PlayerInfo& p = r.g.t().profile();
    const int before = p.chestOwned[ChestSO::STORY_CHEST];
    // Such a reward still gives its chest and saves it, but neither the handler, the record nor
    // the profile notes the story's reward as taken.
    r.reward->isMainReward = false;
    r.tap();
    EXPECT_EQ(p.chestOwned[ChestSO::STORY_CHEST], before + 1);
    EXPECT_FALSE(r.g.handler().GotReward);
    EXPECT_FALSE(r.taken());
    EXPECT_FALSE(r.reward->ButtonObject->activeSelf());  // hidden for the run
    EXPECT_FALSE(r.restart().profile().gotStoryReward);
}

// ---- The story cat and the default build.

TEST(StoryCat, IsFoundByNameIgnoringCaseElseTheFirstStandsIn) {
    CatCharacterSO characters;
    // The order counts: Mimosa comes first and is the one that stands in for an unknown name.
    for (const char* name : {"Mimosa", "Pirouette", "Charbon"}) {
        CatCharacter c;
        c.CatCharacterName = name;
        characters.listOfCatCharacters.push_back(c);
    }
    struct Case {
        const char* name;
        const char* found;
    };
    // The whole name has to match apart from case: "Pirouettes" begins with a known name and still
    // falls back to Mimosa.
    for (const Case& c : {Case{"Pirouette", "Pirouette"}, Case{"pIROUETTE", "Pirouette"}, Case{"charbon", "Charbon"},
                          Case{"Nobody", "Mimosa"}, Case{"", "Mimosa"}, Case{"Pirouettes", "Mimosa"}}) {
        const CatCharacter* cat = simpleStoryButton::storyCat(characters, c.name);
        ASSERT_NE(cat, nullptr);
        EXPECT_EQ(cat->CatCharacterName, c.found) << c.name;
    }
    // With an empty list there is no first cat to stand in, so callers must expect null.
    EXPECT_EQ(simpleStoryButton::storyCat(CatCharacterSO{}, "Mimosa"), nullptr);
}

TEST(StoryDefaultBuild, WithTheSwitchOnNothingLoads) {
    // Checks the starting state, since this test sets no switch of its own. It also fails if
    // another test left the story mode shown.
    ASSERT_TRUE(StoryMode::hidden());
    TempFolder content;
    const std::filesystem::path stories = content.path() / "quilmar/Stories/Android/SimpleStory";
    std::filesystem::create_directories(stories);
    // A real bundle is served, so an empty result is owed to the switch and not to a failed
    // download.
    std::filesystem::copy_file(std::filesystem::path(ZARNIKEL_BUILT_IN_STORIES_DIR) / "story1", stories / "story1");
    TestGameServer::Options options;
    options.content = content.path();
    TestGameServer server(options);
    TempFolder folder;
    auto game = zarnikel::testing::returningPlayerOnTitle(folder.path());
    TestGame& t = *game;
    SimpleStory& story = *t.game->screens->quilmarStoryHandler->simplerStory;
    story.server = GameServer(server.url());
    t.settings().currentBrimselWeekDownloaded = 1;
    // From here each way into the story is tried in turn: the week check, the direct web load, the
    // routine itself, the load from file, the silent start and the reward check. Each has to stop
    // at the switch by itself.
    t.profile().checkStoryUpdateStatus();
    t.profile().getStoryFromWeb(1);
    t.game->content->startRoutine(story.LoadStoryFromWeb(1));
    story.LaunchLoadStoryFromFile(1);
    story.silentInit();
    story.checkReward();
    // Gives a load that did start the time to leave its traces before they are looked for.
    t.runFor(3);
    EXPECT_FALSE(story.alreadyFetchedBundle);
    EXPECT_FALSE(t.shown(story.SimpleStoryTitleButton.get()));
    EXPECT_FALSE(story.SimpleStorySave);
    EXPECT_FALSE(t.game->saves->storage().exists("StoryFolder/story0.dat"));
    // Not even the folder may be created, which also shows that no bundle was stored.
    EXPECT_FALSE(t.game->saves->storage().exists("StoryDataFolder"));
    EXPECT_TRUE(story.bundles.empty());
}

}  // namespace
