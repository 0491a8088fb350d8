// The madness menu: the player's rank asked at most once in 5 minutes on a
// worker and never waited for, the season's state on the play button, the
// season's items and ultimate tile, the numbers, the chest buttons and the
// saved level codes.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "cat/ItemCustoShop.h"
#include "data/ContentManager.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "madness/MadnessRankSource.h"
#include "madness/MadnessScreen.h"
#include "madness/RandomManager.h"
#include "platform/core/Scene.h"
#include "platform/storage/BinaryFile.h"
#include "platform/tasks/ThreadPool.h"
#include "platform/ui/InputField.h"
#include "screens/PopupInfo.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "screens/TextUtilsBV.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

using zarnikel::testing::TestGame;
using Clock = MadnessScreen::Clock;

namespace {

// Stands in for the online board and runs on the bench's worker thread, which is why the call
// count is atomic while the test thread reads it. Each read records the season, then hands over to
// the current reply, so a test changes the board's answer by swapping that function before the
// next show.
struct FakeRanks : MadnessRankSource {
    std::atomic<int> calls{0};
    std::function<std::optional<std::string>()> reply = [] { return std::optional<std::string>("12"); };
    std::optional<std::string> readMyMadnessRank(const std::string& season) override {
        ++calls;
        lastSeason = season;
        return reply();
    }
    // Written on the worker without a lock, so read it after rankBecomes has seen the answer
    // arrive.
    std::string lastSeason;
};

// A menu with only its rank text, in a scene of its own, on a virtual clock.
struct RankBench {
    // The scope is built from the context, so the context has to be declared first. The settings
    // are handed over by address and have to live as long as the bench.
    DataContext context;
    DataContext::Scope scope{context};
    LocalInfo settings;
    engine::Scene scene;
    engine::ThreadPool workers{1};
    // Moves when a test adds to it and at no other time, so the five minute limit can be crossed
    // without waiting.
    Clock::time_point clock = Clock::time_point(std::chrono::hours(1000));
    std::shared_ptr<FakeRanks> ranks = std::make_shared<FakeRanks>();
    engine::GameObject* menu = nullptr;
    MadnessScreen* screen = nullptr;

    // The menu is switched off before the component is added, so the label, rank source, pool and
    // clock are all in place before show() first activates it. The clock lambda holds this bench's
    // address, so a bench must not be copied or moved.
    RankBench() {
        context.localInfo = &settings;
        settings.currentSeason = "Pirate";
        menu = &scene.createObject("MadnessMenu");
        menu->setActive(false);
        screen = &menu->addComponent<MadnessScreen>();
        screen->madnessRankingtext = &scene.createObject("Rank", menu).addComponent<engine::Label>();
        screen->rankSource = ranks;
        screen->pool = &workers;
        screen->now = [this] { return clock; };
    }
    // Switching off first makes each call a fresh activation, even when the menu is already on.
    // That activation is what asks for the rank.
    void show() {
        menu->setActive(false);
        menu->setActive(true);
    }
    std::string rank() const { return screen->madnessRankingtext->text; }
    // Frames until the rank reads `text`, giving the worker real time.
    bool rankBecomes(const std::string& text) {
        // The deadline runs on the real clock, because the virtual one stands still here and a
        // worker that never answers would loop forever. It returns at once when the text already
        // matches, so a caller that needs proof of a change must first put another text in the
        // label.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (rank() != text && std::chrono::steady_clock::now() < end) {
            scene.step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return rank() == text;
    }
};

}  // namespace

TEST(MadnessMenuRank, AskedAtMostOnceEveryFiveMinutesOnTheVirtualClock) {
    RankBench bench;
    bench.show();
    EXPECT_TRUE(bench.rankBecomes("12"));
    EXPECT_EQ(bench.ranks->calls, 1);
    EXPECT_EQ(bench.ranks->lastSeason, "Pirate");

    // 4 min 59 s after the first request is still inside the limit, so neither of the two shows
    // may reach the board.
    bench.clock += std::chrono::minutes(4) + std::chrono::seconds(59);
    bench.show();
    bench.show();
    bench.scene.runFor(0.2);
    EXPECT_EQ(bench.ranks->calls, 1);

    // Brings the total to 5 min 1 s, just past the limit. The reply changes from 12 to 3, so the
    // new text proves that a second answer was fetched and not an old one kept.
    bench.clock += std::chrono::seconds(2);
    bench.ranks->reply = [] { return std::optional<std::string>("3"); };
    bench.show();
    EXPECT_TRUE(bench.rankBecomes("3"));
    EXPECT_EQ(bench.ranks->calls, 2);
}

TEST(MadnessMenuRank, AnythingButANumberLeavesTheDotsAndASilentBoardNeverHoldsTheMenu) {
    RankBench bench;
    // One board reply and the text the label must end up with. A reply can be a value, an empty
    // optional or an exception thrown on the worker.
    struct Case {
        const char* what;
        std::function<std::optional<std::string>()> reply;
        const char* shown;
    };
    const Case cases[] = {
        {"a whole number", [] { return std::optional<std::string>("40"); }, "40"},
        {"a whole number written with decimals", [] { return std::optional<std::string>("7.0"); }, "7"},
        {"the ranking job has not run", [] { return std::optional<std::string>("\"unranked\""); }, "..."},
        {"no entry", [] { return std::optional<std::string>(); }, "..."},
        {"a broken value", [] { return std::optional<std::string>("{\"rank\""); }, "..."},
        {"a failed read", []() -> std::optional<std::string> { throw std::runtime_error("offline"); }, "..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No case expects 99, so the dots found afterwards were written by this show and are not
        // left over from the case before.
        bench.screen->madnessRankingtext->text = "99";
        bench.ranks->reply = c.reply;
        // Six minutes exceed the five minute limit, so each case may ask the board again.
        bench.clock += std::chrono::minutes(6);
        bench.show();
        EXPECT_TRUE(bench.rankBecomes(c.shown)) << bench.rank();
    }

    // A board that does not answer: the menu shows at once and keeps the dots.
    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
    };
    // Shared ownership keeps the mutex and the condition alive for as long as the reply function
    // that captured them, whatever the worker is doing when the test's own pointer goes.
    auto gate = std::make_shared<Gate>();
    bench.ranks->reply = [gate] {
        std::unique_lock lock(gate->mutex);
        // The predicate covers both orders: if the gate is already open the worker does not sleep,
        // and a spurious wake-up sends it back to waiting.
        gate->opened.wait(lock, [&] { return gate->open; });
        return std::optional<std::string>("5");
    };
    bench.screen->madnessRankingtext->text = "...";
    bench.clock += std::chrono::minutes(6);
    bench.show();
    bench.scene.runFor(0.5);
    // These checks are EXPECT on purpose of flow: the test goes on to open the gate even when one
    // fails. An ASSERT here would return with the worker still blocked.
    EXPECT_TRUE(bench.menu->activeInHierarchy());
    EXPECT_EQ(bench.rank(), "...");
    {
        // The flag changes under the mutex, so the worker cannot test it, miss the change and then
        // sleep through the notification.
        std::lock_guard lock(gate->mutex);
        gate->open = true;
    }
    gate->opened.notify_all();
    EXPECT_TRUE(bench.rankBecomes("5"));
}

TEST(MadnessMenuCodes, TheNewestFourNonEmptyEntriesGetRowsNewestFirst) {
    struct Case {
        std::vector<std::string> memories;
        std::vector<std::string> rows;
    };
    // Entries are ordered oldest first and have the form code:name, so "a:" is an unnamed code and
    // not an empty entry. In the first case the trailing empty entry is skipped, four are taken
    // back from "e:", and "a:" is left out. In the second the empty entries use up none of the
    // four places.
    const Case cases[] = {
        {{"a:", "b:", "c:", "d:", "e:", ""}, {"e:", "d:", "c:", "b:"}},
        {{"a:", "", "b:x", "", "c:"}, {"c:", "b:x", "a:"}},
        {{""}, {}},
        {{}, {}},
        {{"a:", "b:", "c:", "d:"}, {"d:", "c:", "b:", "a:"}},
    };
    for (const Case& c : cases) EXPECT_EQ(MadnessScreen::rowsToShow(c.memories), c.rows);
}

// Takes one menu through no season, a season with an ultimate item and a season without one,
// reopening it after each change so that values left from the previous season would show.
TEST(MadnessMenu, TheSeasonDecidesThePlayButtonTheItemsAndTheUltimateTile) {
    TempFolder folder;
    {
        // The inner block ends this game before the second one loads the same folder, so the
        // second starts from what was saved.
        TestGame first(folder.path());
        first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
        // The best of 1200 lies below the season score of 1500, so opening the menu has to raise
        // it to 1500, in the label and in the profile.
        first.profile().randomBestPoints = 1200;
        first.settings().currentMadnessScore = 1500;
        first.settings().currentSeason = "no_season";
        first.game->saves->Save();
    }
    TestGame t(folder.path());
    ScreensManager& screens = *t.game->screens;
    MadnessScreen& menu = *screens.madnessMenu->getComponent<MadnessScreen>();
    RandomManager& madness = *t.game->madness;

    screens.DisplayMadnessMenu(false);
    t.runFor(1);
    EXPECT_FALSE(menu.MadnessPro->interactable);
    EXPECT_EQ(menu.madnessButtonText->text, TextUtilsBV::getStringWithParams(t.context.text("madness_unavailable"), {"no_season"}));
    // The line above builds its expected text with the same helper, so a placeholder left in both
    // would still compare equal. This check catches that.
    EXPECT_EQ(menu.madnessButtonText->text.find("{0}"), std::string::npos);
    EXPECT_FALSE(madness.madnesspriceText->gameObject().activeSelf());
    EXPECT_EQ(menu.itemCountText->text, "../..");
    EXPECT_FALSE(menu.itemUltimate->gameObject().activeSelf());
    EXPECT_EQ(menu.seasonscore->text, "1500");
    // The best points are never shown below the season score.
    EXPECT_EQ(screens.madnessMenu->find("BestScore")->getComponent<engine::Label>()->text, "1500");
    EXPECT_EQ(t.profile().randomBestPoints, 1500);
    EXPECT_EQ(menu.madnessRankingtext->text, "...");

    // A season with twelve items, three of them owned, and an ultimate item.
    CustomisationSO& catalogue = t.game->content->customisationSO;
    t.settings().currentSeason = "Pirate";
    // A copy, so its size stays fixed while the loop below appends to the catalogue.
    const std::vector<CustomisationSO::CommonItemClass> builtIn = catalogue.getAllListOfItems(Constants_quilmar::SEASON);
    for (const auto& item : builtIn) t.profile().Unlock(item);
    // Tops the season up to twelve items with three owned. With two built-in items, ten hats are
    // added and hat 0 is unlocked, which gives 2 + 1 owned of 12. This holds as long as the season
    // has no more than three built-in items.
    for (int i = 0; i < 12 - static_cast<int>(builtIn.size()); ++i) {
        CustomisationSO::CommonItemClass hat;
        // Of the fields filled in here, the name is the one that carries the season.
        hat.name = "hat_Pirate_" + std::to_string(i);
        hat.rarity = Constants_quilmar::SEASON;
        hat.type = Constants_quilmar::Hats;
        hat.lootable = true;
        hat.id = 200 + i;
        catalogue.listOfHats.push_back(hat);
        if (i < 3 - static_cast<int>(builtIn.size())) t.profile().Unlock(hat);
    }
    // Added on top of the twelve, yet the menu is expected to read 3/12: the ultimate item has its
    // own tile and is left out of the count.
    CustomisationSO::CommonItemClass ultimate;
    ultimate.name = "Pirate_ultimate";
    ultimate.rarity = Constants_quilmar::SEASON;
    ultimate.type = Constants_quilmar::Boxes;
    ultimate.id = 300;
    catalogue.listOfBoxes.push_back(ultimate);
    // The remote configuration names the season after the menu was made.
    screens.RemoteMadnessSeason("Pirate");
    t.back();
    screens.DisplayMadnessMenu(false);
    t.runFor(1);
    EXPECT_TRUE(menu.MadnessPro->interactable);
    EXPECT_EQ(menu.madnessButtonText->text, t.context.text("menu_play"));
    EXPECT_TRUE(madness.madnesspriceText->gameObject().activeSelf());
    EXPECT_EQ(menu.itemCountText->text, "3/12");
    ASSERT_TRUE(menu.itemUltimate->gameObject().activeSelf());
    EXPECT_EQ(menu.itemUltimate->CommunItem().name, "Pirate_ultimate");

    // A season without an ultimate item shows none, not the last season's.
    screens.RemoteMadnessSeason("ColdWinter");
    t.back();
    screens.DisplayMadnessMenu(false);
    t.runFor(1);
    EXPECT_FALSE(menu.itemUltimate->gameObject().activeSelf());
    EXPECT_EQ(menu.itemCountText->text, "0/1");  // its bonnet, not owned

    // A chest button tells what its chest holds.
    engine::GameObject* chest = screens.madnessMenu->find("ChestContent4");
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(t.click(chest->getComponent<engine::Button>()));
    t.runFor(0.5);
    EXPECT_TRUE(t.popupShown());
    EXPECT_TRUE(t.shown(t.game->popups->popupInfo->chestContentModule.get()));
}

TEST(MadnessMenu, SavedCodeRowsSendTheirCodeUpAndForgetIt) {
    TempFolder folder;
    {
        TestGame first(folder.path());
        first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
        first.game->saves->Save();
        // Written by an earlier version: empty entries between the codes.
        engine::BinaryFile::writeText(first.storage, SaveManager::LEVEL_CODES_FILE,
                                      "a.b.c.d.e:;1.1.1.1.1:one;;2.2.2.2.2:;3.3.3.3.3:three;4.4.4.4.4:;");
    }
    TestGame t(folder.path());
    ScreensManager& screens = *t.game->screens;
    MadnessScreen& menu = *screens.madnessMenu->getComponent<MadnessScreen>();
    // Reads the rows in child order, leaving out those destroyed or inactive, since a removed row
    // may still be among the children.
    auto rowTexts = [&] {
        std::vector<std::string> texts;
        for (engine::GameObject* row : menu.levelCodeParentObject->children())
            if (!row->destroyed() && row->activeSelf())
                texts.push_back(row->find("Text")->getComponent<engine::Label>()->text);
        return texts;
    };
    screens.DisplayMadnessMenu(false);
    t.runFor(1);
    // A named code shows its name and an unnamed one its code. The file holds five codes, so the
    // oldest, a.b.c.d.e, gets no row.
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"4.4.4.4.4", "three", "2.2.2.2.2", "one"}));

    engine::GameObject* three = menu.levelCodeParentObject->children()[1];
    ASSERT_TRUE(t.click(three->find("Send")->getComponent<engine::Button>()));
    // The row reads "three", but the field must receive the code behind it, since that is what can
    // be played.
    EXPECT_EQ(t.game->madness->SeedInputField->text(), "3.3.3.3.3");
    ASSERT_TRUE(t.click(menu.levelCodeParentObject->children()[0]->find("Remove")->getComponent<engine::Button>()));
    t.frames(2);
    // Three rows remain: removing one does not pull up the older fifth code while the menu stays
    // open.
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"three", "2.2.2.2.2", "one"}));

    // Shown again, the rows follow the file.
    t.back();
    screens.DisplayMadnessMenu(false);
    t.runFor(1);
    // 4.4.4.4.4 is gone from the file too, so a.b.c.d.e is now among the newest four.
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"three", "2.2.2.2.2", "one", "a.b.c.d.e"}));
}
