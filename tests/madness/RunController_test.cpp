// The madness run controller: its rules by themselves (turn sizes, the first
// turn, the colour drop, typed codes) and its generations on the worker.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "board/Board.h"
#include "board/Game.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "madness/RandomManager.h"
#include "platform/core/Log.h"
#include "screens/ScreensManager.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"
#include "platform/ui/Canvas.h"

using zarnikel::testing::TestGame;
using RM = RandomManager;

namespace {

// The number of paintings is passed apart from the maps, so a test can build a season that has
// neither.
SeasonsSO::SeasonStruct seasonWith(std::vector<SeasonsSO::PaintingMap> maps, int paintings,
                                   SeasonsSO::bonusName bonus = SeasonsSO::madPencil) {
    SeasonsSO::SeasonStruct s;
    s.pMaps = std::move(maps);
    s.numberOfPaintings = paintings;
    s.bonusName = bonus;
    return s;
}

}  // namespace

// Sizes are rows, then columns, in blocks of five, while a map gives its width first: {2, 1, 2}
// becomes 5 rows by 10 columns. With three paintings the turns wrap, so turn 4 uses the same map
// as turn 1. Without a season or without maps, the early turns are 5 by 5 and the later ones 10 by
// 10; turns 3 and 4 pin the border.
TEST(RunController, TurnSizes) {
    const SeasonsSO::SeasonStruct edge = seasonWith({{1, 1, 1}, {2, 1, 2}, {1, 2, 3}}, 3);
    const SeasonsSO::SeasonStruct noMaps = seasonWith({}, 0);
    struct Case {
        const SeasonsSO::SeasonStruct* season;
        int turn;
        RM::TurnSize size;
    };
    for (const Case& c : {Case{nullptr, 0, {5, 5}}, Case{nullptr, 3, {5, 5}}, Case{nullptr, 4, {10, 10}},
                          Case{nullptr, 9, {10, 10}},
                          Case{&edge, 0, {5, 5}}, Case{&edge, 1, {5, 10}}, Case{&edge, 2, {10, 5}},
                          Case{&edge, 4, {5, 10}},  // map number 2 again
                          Case{&noMaps, 1, {5, 5}}, Case{&noMaps, 6, {10, 10}}}) {
        SCOPED_TRACE(c.turn);
        EXPECT_EQ(RM::turnSize(c.season, c.turn), c.size);
    }
}

// A season whose bonus is fish starts just as no season does, with three mad pencils; the
// snowballs season starts with five snowballs.
TEST(RunController, FirstTurnCountersAndClock) {
    const SeasonsSO::SeasonStruct snow = seasonWith({}, 0, SeasonsSO::snowballs);
    const SeasonsSO::SeasonStruct fish = seasonWith({}, 0, SeasonsSO::fish);
    EXPECT_EQ(RM::firstTurn(&snow), (RM::FirstTurn{GameMadness::snowballs, 5, 120}));
    EXPECT_EQ(RM::firstTurn(&fish), (RM::FirstTurn{GameMadness::madPencil, 3, 120}));
    EXPECT_EQ(RM::firstTurn(nullptr), (RM::FirstTurn{GameMadness::madPencil, 3, 120}));
}

TEST(RunController, UnusedColoursAreDroppedAndEveryDigitKeepsItsColour) {
    const engine::Color a{1, 0, 0, 1}, b{0, 1, 0, 1}, c{0, 0, 1, 1}, d{1, 1, 0, 1};
    const std::vector<engine::Color> palette{a, b, c, d};
    struct Case {
        const char* digits;
        const char* expected;  // empty: never launched
        std::vector<engine::Color> colours;
    };
    // Digits are renumbered in palette order, not in order of appearance: in 3131 colour 1 becomes
    // 0 and colour 3 becomes 1, which gives 1010 with the palette {b, d}. A level of one colour is
    // refused, and so is one with a digit past the palette or a character that is no digit.
    for (const Case& k : {Case{"0123", "0123", {a, b, c, d}}, Case{"3131", "1010", {b, d}},
                          Case{"2002", "1001", {a, c}}, Case{"1233", "0122", {b, c, d}},
                          Case{"3333", "", {}}, Case{"0000", "", {}}, Case{"0140", "", {}}, Case{"01x0", "", {}}}) {
        SCOPED_TRACE(k.digits);
        const auto out = RM::dropUnusedColors(k.digits, palette);
        if (!*k.expected) {
            EXPECT_FALSE(out);
            continue;
        }
        ASSERT_TRUE(out);
        EXPECT_EQ(out->digits, k.expected);
        EXPECT_EQ(out->palette, k.colours);
        for (std::size_t i = 0; i < out->digits.size(); ++i)
            EXPECT_EQ(out->palette[out->digits[i] - '0'], palette[k.digits[i] - '0']);
    }
}

// The number of parts between the dots decides the side: five parts give 5, ten give 10, and four
// or seven are refused. Letters count the same in either case.
TEST(RunController, TypedCodes) {
    struct Case {
        const char* code;
        int side;  // 0: refused
    };
    for (const Case& c : {Case{"0.0.0.0.0", 5}, Case{"SF.R.0.0.74", 5}, Case{"sf.r.0.0.74", 5},
                          Case{"mh33.0.0.0.0.0.0.0.0.1", 10}, Case{"1.2.3.4.5.6.7", 0}, Case{"1.2.3.4", 0},
                          Case{"", 0}, Case{"sf.r.0.0.!", 0}}) {
        SCOPED_TRACE(c.code);
        const auto typed = RM::decodeTypedCode(c.code);
        EXPECT_EQ(typed ? typed->side : 0, c.side);
        if (typed) EXPECT_EQ(typed->digits.size(), static_cast<std::size_t>(c.side * c.side));
    }
    EXPECT_EQ(RM::decodeTypedCode("SF.R.0.0.74")->digits, RM::decodeTypedCode("sf.r.0.0.74")->digits);
    // Each part is one row, read in base 36 and written in base 4. The second part, r, is 27, or
    // 16 + 2 * 4 + 3, which gives the row 00123.
    EXPECT_EQ(RM::decodeTypedCode("sf.r.0.0.74")->digits, "3333300123000000000010000");
}

// --- Generations on the worker, through the real scene.

namespace {

// A generator the test opens when it wants: every call waits for the gate.
struct Gate {
    // The mutex guards `open`. The two counters are atomic because the worker raises them while
    // the test thread reads them without the lock.
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    std::atomic<int> calls{0};
    std::atomic<int> finished{0};
};

// All four colours occur, so dropUnusedColors has nothing to renumber and the launched slots can
// be compared with this string directly. The code is not derived from the digits; it only has to
// arrive unchanged.
RM::GeneratedLevel fixedLevel() { return {"0123012301230123012301230", "0.0.0.0.0"}; }

// A level string of any size that uses every colour.
RM::GeneratedLevel patternLevel(int rows, int columns) {
    std::string digits;
    for (int i = 0; i < rows * columns; ++i) digits.push_back(static_cast<char>('0' + i % 4));
    return {digits, ""};
}

// The folder is declared before the game, so it is destroyed after it. A test can also reset `t`
// and open a second game on the same folder.
struct RunBench {
    TempFolder folder;
    std::unique_ptr<TestGame> t;
    int launches = 0;

    // One ticket pays for one run from the main button. The launch is checked with EXPECT because
    // ASSERT returns from the function, which a constructor does not allow.
    RunBench() {
        t = std::make_unique<TestGame>(folder.path());
        t->profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
        t->profile().quilmaniaTickets = 1;
        EXPECT_TRUE(t->launchToTitle());
        t->runFor(1);
    }
    RM& madness() { return *t->game->madness; }
    // Frames until `done`, with real time for the worker between them.
    bool frames(const std::function<bool()>& done, double realSeconds = 10) {
        // The limit is in real time, since the worker does not follow the game's clock. A
        // generation that hangs gives false here instead of blocking the test for good.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            t->frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The id tells a generated level from any other level that may be on screen.
    bool launched() const { return t->levelShown() && t->game->game->currentLevelStruct.id == RM::GENERATED_LEVEL_ID; }
};

}  // namespace

TEST(RunController, GoingBackDropsTheLateResultAndOnlyTheNewGenerationLaunches) {
    RunBench bench;
    auto gate = std::make_shared<Gate>();
    // Each generation answers with a level of its own, once the gate opens.
    bench.madness().generator = [gate](int rows, int columns, std::uint32_t, const engine::CancellationToken&) {
        // The call is counted before it waits, so the test can see that a generation has started
        // while the gate still holds it. The local copy keeps this call's own number when a second
        // one comes in.
        const int n = ++gate->calls;
        std::unique_lock lock(gate->mutex);
        gate->changed.wait(lock, [&] { return gate->open; });
        ++gate->finished;
        RM::GeneratedLevel level = patternLevel(rows, columns);  // late, and whatever the token says
        // The first level is the pattern backwards, 0321... instead of 0123..., so the launched
        // slots show which generation they came from.
        if (n == 1) std::reverse(level.levelString.begin(), level.levelString.end());
        return level;
    };
    const std::string firstLevel = [] {
        std::string digits = patternLevel(5, 5).levelString;
        std::reverse(digits.begin(), digits.end());
        return digits;
    }();
    bench.madness().LaunchMadnessLevelFromMainButton();
    ASSERT_TRUE(bench.frames([&] { return gate->calls == 1; }));
    // The ticket is spent when the generation starts, before there is a level.
    EXPECT_EQ(bench.t->profile().quilmaniaTickets, 0);

    // The player goes back from the waiting screen, then starts a training turn
    // while the first generation is still running.
    bench.t->profile().coins = 777;
    ASSERT_TRUE(bench.t->click(bench.madness().gobackButton->getComponent<engine::Button>()));
    EXPECT_TRUE(bench.t->shown(bench.t->game->screens->madnessMenu.get()));
    EXPECT_FALSE(bench.t->profile().isRandomPro);
    EXPECT_EQ(bench.t->profile().randomTurn, 0);
    bench.madness().launchRandomProTrainingLevel(true);
    // Both calls must be inside the generator before the gate opens. This needs the second
    // generation to start while the first is still blocked; if it queued behind it, the wait would
    // time out.
    ASSERT_TRUE(bench.frames([&] { return gate->calls == 2; }));
    {
        // The flag changes under the mutex, so a worker cannot test it, miss the notification and
        // then sleep on.
        std::lock_guard lock(gate->mutex);
        gate->open = true;
    }
    gate->changed.notify_all();
    std::vector<std::string> launched;
    // The condition also records: it runs before each frame and notes every change of the launched
    // level. It holds only once both generators have finished, so the late result has been
    // produced too.
    ASSERT_TRUE(bench.frames([&] {
        if (bench.launched() && (launched.empty() || launched.back() != bench.t->game->game->currentLevelStruct.slots))
            launched.push_back(bench.t->game->game->currentLevelStruct.slots);
        return gate->finished == 2 && bench.launched();
    }));
    // A finished result may reach the game some frames after the worker is done, so a late launch
    // gets time to show up.
    for (int i = 0; i < 20; ++i) {
        bench.t->frames(1);
        if (launched.back() != bench.t->game->game->currentLevelStruct.slots)
            launched.push_back(bench.t->game->game->currentLevelStruct.slots);
    }
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_NE(launched[0], firstLevel);
    EXPECT_EQ(gate->calls, 2);  // the dropped result started nothing either
    EXPECT_TRUE(bench.t->profile().isRandomProTraining);
    EXPECT_FALSE(bench.madness().isGenerating());

    // Going back saved the profile.
    bench.t.reset();
    // The second game reads the profile from the folder. The coins were set just before the click
    // on the back button, so finding 777 here shows that they were written.
    TestGame again(bench.folder.path());
    EXPECT_EQ(again.profile().coins, 777);
    EXPECT_EQ(again.profile().quilmaniaTickets, 0);
}

TEST(RunController, AGeneratorThatFailsThreeTimesGivesExactlyOneLaunch) {
    RunBench bench;
    auto calls = std::make_shared<std::atomic<int>>(0);
    // Calls 1 and 3 return an empty level and call 2 throws. Both kinds of failure must lead to
    // another try, so the fourth call is the one that launches. The counter is shared with the
    // lambda, which keeps it alive for as long as the game holds the generator.
    bench.madness().generator = [calls](int rows, int columns, std::uint32_t, const engine::CancellationToken&) {
        const int n = ++*calls;
        if (n == 2) throw std::runtime_error("worn out");
        if (n <= 3) return RM::GeneratedLevel{};
        EXPECT_EQ(rows, 5);
        EXPECT_EQ(columns, 5);
        return fixedLevel();
    };
    engine::LogCapture log;
    bench.madness().LaunchMadnessLevelFromMainButton();
    ASSERT_TRUE(bench.frames([&] { return bench.launched(); }));
    const std::string level = bench.t->game->game->currentLevelStruct.slots;
    // Further frames would reveal a second launch from one of the earlier tries.
    bench.t->frames(30);
    EXPECT_EQ(bench.t->game->game->currentLevelStruct.slots, level);
    EXPECT_EQ(*calls, 4);
    EXPECT_TRUE(log.contains("exception : worn out"));
    EXPECT_EQ(bench.t->game->game->currentLevelStruct.slots, fixedLevel().levelString);
    EXPECT_EQ(bench.madness().LevelCode(), "0.0.0.0.0");
    EXPECT_FALSE(bench.madness().isGenerating());
}

TEST(RunController, AGenerationPastItsTimeOutIsLoggedAndTriedAgain) {
    RunBench bench;
    bench.madness().generationTimeout = std::chrono::milliseconds(20);
    auto calls = std::make_shared<std::atomic<int>>(0);
    bench.madness().generator = [calls](int rows, int columns, std::uint32_t, const engine::CancellationToken& token) {
        // The first call has no way out but the exception thrown once the token is cancelled, so
        // the test depends on the time-out reaching the token. The second call returns at once,
        // well within 20 milliseconds.
        if (++*calls == 1) {
            while (true) {
                token.throwIfCancellationRequested();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        return patternLevel(rows, columns);
    };
    engine::LogCapture log;
    bench.madness().launchRandomProTrainingLevel(true);
    ASSERT_TRUE(bench.frames([&] { return bench.launched(); }));
    EXPECT_EQ(*calls, 2);
    EXPECT_TRUE(log.contains("exception : operation cancelled"));
    EXPECT_EQ(bench.t->profile().quilmaniaTickets, 1);  // training is free
    EXPECT_TRUE(bench.t->profile().isRandomProTraining);
}

TEST(RunController, NoTicketShowsTheTicketPopupAndMakesNothing) {
    RunBench bench;
    bench.t->profile().quilmaniaTickets = 0;
    auto calls = std::make_shared<std::atomic<int>>(0);
    bench.madness().generator = [calls](int, int, std::uint32_t, const engine::CancellationToken&) {
        ++*calls;
        return fixedLevel();
    };
    bench.madness().LaunchMadnessLevelFromMainButton();
    bench.t->frames(5);
    EXPECT_TRUE(bench.t->popupShown());
    // The input mask must stay hidden as well, or it would suggest that a generation is being
    // waited for.
    EXPECT_FALSE(bench.t->shown(bench.t->game->screens->inputMask.get()));
    EXPECT_EQ(*calls, 0);
}

TEST(RunController, ANonSquareTurnIsPlayedWithoutALevelCodeToKeep) {
    RunBench bench;
    // The season has to be set before the launch, because the turn's size comes from it: two
    // blocks of five give 10 columns, one block gives 5 rows.
    bench.madness().currentSeasonRecord = seasonWith({{2, 1, 1}}, 1);  // 2 blocks wide, 1 high
    bench.madness().generator = [](int rows, int columns, std::uint32_t, const engine::CancellationToken&) {
        EXPECT_EQ(rows, 5);
        EXPECT_EQ(columns, 10);
        return patternLevel(rows, columns);  // a level no code replays
    };
    bench.madness().LaunchMadnessLevelFromMainButton();
    // The start button may appear later than the level, and its position is needed for the press
    // below, so the wait covers both.
    ASSERT_TRUE(bench.frames([&] { return bench.launched() && bench.t->shown(bench.t->game->game->randomProStartButton.get()); }));
    Game& game = *bench.t->game->game;
    // Pressed and released over two frames, as a finger does.
    engine::Canvas::forceUpdateCanvases(bench.t->scene);
    const engine::Vec2 at = screenCenter(*game.randomProStartButton);
    pressAt(bench.t->scene, at);
    releaseAt(bench.t->scene, at);
    bench.t->solveLevel();
    bench.t->runFor(1.5);
    ASSERT_TRUE(bench.t->popupShown());
    bench.t->frames(2);
    // The generator returned an empty code with its level, so there is nothing to show and the
    // code object stays hidden in the popup.
    EXPECT_EQ(bench.madness().LevelCode(), "");
    EXPECT_FALSE(bench.t->shown(game.levelCodeObject.get()));
}

TEST(RunController, ASizeWithNoLevelAtAllIsNotTriedAgain) {
    RunBench bench;
    auto calls = std::make_shared<std::atomic<int>>(0);
    bench.madness().generator = [calls](int, int, std::uint32_t, const engine::CancellationToken&) {
        ++*calls;
        RM::GeneratedLevel none;
        // This flag separates "no such level" from a failed try. An empty level without it is
        // generated again; with it the run ends and the player returns to the madness menu.
        none.refused = true;
        return none;
    };
    engine::LogCapture log;
    bench.madness().launchRandomProTrainingLevel(true);
    ASSERT_TRUE(bench.frames([&] { return !bench.madness().isGenerating(); }));
    // A retry would raise the counter to 2 during these frames.
    bench.t->frames(10);
    EXPECT_EQ(*calls, 1);
    EXPECT_TRUE(log.contains("exists: back to the menu"));
    EXPECT_TRUE(bench.t->shown(bench.t->game->screens->madnessMenu.get()));
    EXPECT_FALSE(bench.t->profile().isRandomPro);
}
