// A madness run played through the real scene: a ticket pays the run, the
// generated turns are painted by strokes, the game is killed between two
// turns and the run resumes for free, unless its saved file was tampered with.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "board/Board.h"
#include "board/Game.h"
#include "cat/CatAvatar.h"
#include "data/MadnessSave.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "madness/NonogramSolver.h"
#include "madness/RandomManager.h"
#include "platform/core/Log.h"
#include "platform/storage/BinaryFile.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Canvas.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

using zarnikel::testing::TestGame;

namespace {

constexpr const char* RUN_FILE = "MadnessSave.dat";

// Frames until `done`, giving the worker real time between them.
bool waitFor(TestGame& t, const std::function<bool()>& done, double realSeconds = 20) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        t.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

engine::Button* buttonIn(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = parent ? parent->find(name) : nullptr;
    return o ? o->getComponent<engine::Button>() : nullptr;
}

// A player past the tutorial with this many tickets, saved.
void makePlayer(const std::filesystem::path& root, int tickets) {
    TestGame first(root);
    first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
    first.profile().quilmaniaTickets = tickets;
    first.game->saves->Save();
}

::testing::AssertionResult openMadnessMenu(TestGame& t) {
    if (auto r = t.launchToTitle(); !r) return r;
    t.runFor(1);
    if (auto r = t.click(t.game->widgets.playButton); !r) return r;
    t.runFor(1);
    if (auto r = t.click(buttonIn(t.game->screens->playMenu.get(), "Madness")); !r) return r;
    t.runFor(1);
    if (!t.shown(t.game->screens->madnessMenu.get())) return ::testing::AssertionFailure() << "no madness menu";
    return ::testing::AssertionSuccess();
}

engine::Button* playButton(TestGame& t) { return buttonIn(t.game->screens->madnessMenu.get(), "MadnessPro"); }
engine::GameObject* resumeButton(TestGame& t) { return t.game->screens->madnessMenu->find("ResumeButton"); }

// The turn's start button, pressed and released over two frames as a finger does.
::testing::AssertionResult pressStart(TestGame& t) {
    engine::GameObject* start = t.game->game->randomProStartButton.get();
    if (!start || !t.shown(start)) return ::testing::AssertionFailure() << "no start button";
    engine::Canvas::forceUpdateCanvases(t.scene);
    const engine::Vec2 at = screenCenter(*start);
    pressAt(t.scene, at);
    releaseAt(t.scene, at);
    if (t.shown(start)) return ::testing::AssertionFailure() << "the start button did not start the turn";
    return ::testing::AssertionSuccess();
}

bool turnReady(TestGame& t) { return t.levelShown() && t.shown(t.game->game->randomProStartButton.get()); }

// Waits for the turn's start button, presses it, paints the solution and
// goes on through the win popup's next button.
::testing::AssertionResult playTurn(TestGame& t) {
    if (!waitFor(t, [&] { return turnReady(t); })) return ::testing::AssertionFailure() << "no turn launched";
    if (auto r = pressStart(t); !r) return r;
    t.solveLevel();
    t.runFor(1.5);
    if (!t.popupShown())
        return ::testing::AssertionFailure() << "no win popup: the board holds " << t.game->board->getSlotsInStrings()
                                             << " for " << t.game->game->currentLevelStruct.slots;
    return t.click(t.game->widgets.popupNext);
}

}  // namespace

TEST(MadnessRunScenario, ATicketPaysARunThatResumesForFreeAfterAKillUnlessItsFileWasEdited) {
    TempFolder folder;
    makePlayer(folder.path(), 1);
    std::string goodRun;
    {
        TestGame t(folder.path());
        ASSERT_TRUE(openMadnessMenu(t));
        EXPECT_FALSE(t.shown(resumeButton(t)));
        ASSERT_TRUE(t.click(playButton(t)));
        EXPECT_EQ(t.profile().quilmaniaTickets, 0);
        EXPECT_TRUE(t.shown(t.game->madness->diceWaitingScreen.get()));

        ASSERT_TRUE(waitFor(t, [&] { return turnReady(t); }));
        EXPECT_FALSE(t.shown(t.game->madness->diceWaitingScreen.get()));
        const LevelStructClass& level = t.game->game->currentLevelStruct;
        EXPECT_EQ(level.id, RandomManager::GENERATED_LEVEL_ID);
        EXPECT_EQ(t.game->board->numberOfLines, 5);
        EXPECT_EQ(t.game->board->numberOfColumns, 5);
        EXPECT_EQ(NonogramSolver::countLevelSolutions(level.slots, 5, static_cast<int>(level.colors.size())), 1);
        EXPECT_EQ(t.game->game->timeFromStart(), RandomManager::FIRST_TURN_SECONDS);
        EXPECT_EQ(t.game->board->RandomPencilCount, 3);

        ASSERT_TRUE(playTurn(t));
        ASSERT_TRUE(waitFor(t, [&] { return turnReady(t); }));
        EXPECT_EQ(t.profile().randomTurn, 1);
        EXPECT_GT(t.profile().randomPoints, 0);
        ASSERT_TRUE(t.storage.isFile(RUN_FILE));
        goodRun = *t.storage.readText(RUN_FILE);
    }  // killed before the next turn's start button

    const MadnessSave saved = [&] {
        engine::BinaryReader reader = engine::BinaryFile::read(engine::Storage(folder.path()), RUN_FILE);
        return MadnessSave::read(reader);
    }();
    EXPECT_EQ(saved.randomTurn, 1);
    EXPECT_EQ(saved.screenManagerListOfTextures.size(), 1u);
    {
        TestGame t(folder.path());
        ASSERT_TRUE(openMadnessMenu(t));
        EXPECT_TRUE(t.shown(resumeButton(t)));
        ASSERT_TRUE(t.click(playButton(t)));
        ASSERT_TRUE(waitFor(t, [&] { return turnReady(t); }));
        EXPECT_FALSE(t.popupShown());  // no ticket asked for
        EXPECT_EQ(t.profile().quilmaniaTickets, 0);
        EXPECT_EQ(t.profile().randomTurn, 1);
        EXPECT_EQ(t.profile().randomPoints, saved.gameRandomProPoints);
        EXPECT_FLOAT_EQ(t.game->game->timeFromStart(), saved.gameTimeFromStart);
        EXPECT_EQ(t.game->screens->ListOfTextures.size(), 1u);
        // Starting the turn spends the saved run.
        ASSERT_TRUE(pressStart(t));
        EXPECT_FALSE(t.storage.isFile(RUN_FILE));
    }

    struct Edit {
        const char* what;
        std::function<void(MadnessSave&)> change;
    };
    const Edit edits[] = {
        {"a changed turn counter", [](MadnessSave& s) { s.randomTurn += 5; }},
        {"another season", [](MadnessSave& s) { s.madnessSeason = "Pirate"; }},
        {"another device", [](MadnessSave& s) { s.deviceModel = "Another Phone"; }},
        {"a digit above 3", [](MadnessSave& s) { s.screenManagerListOfTextures.at(0).slots[0] = '7'; }},
        {"a cell that is no digit", [](MadnessSave& s) { s.screenManagerListOfTextures.at(0).slots[3] = 'x'; }},
        {"a level of 0 columns", [](MadnessSave& s) { s.screenManagerListOfTextures.at(0).numberOfColumns = 0; }},
        {"a length no multiple of the columns", [](MadnessSave& s) { s.screenManagerListOfTextures.at(0).slots += "0"; }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        {
            engine::Storage files(folder.path());
            MadnessSave changed = saved;
            edit.change(changed);
            engine::BinaryWriter writer;
            changed.write(writer);
            engine::BinaryFile::write(files, RUN_FILE, writer);
        }
        TestGame t(folder.path());
        ASSERT_TRUE(openMadnessMenu(t));
        EXPECT_FALSE(t.shown(resumeButton(t)));
        EXPECT_FALSE(t.storage.isFile(RUN_FILE));
        // The play button starts a paid run, and there is no ticket left.
        ASSERT_TRUE(t.click(playButton(t)));
        t.runFor(0.5);
        EXPECT_TRUE(t.popupShown());
        EXPECT_FALSE(t.levelShown());
        EXPECT_FALSE(t.game->madness->isGenerating());
    }
}

TEST(MadnessRunScenario, TypedCodesAreCheckedBeforeTheMenuChanges) {
    TempFolder folder;
    makePlayer(folder.path(), 0);
    TestGame t(folder.path());
    ASSERT_TRUE(openMadnessMenu(t));
    engine::InputField& field = *t.game->madness->SeedInputField;
    struct Case {
        const char* code;
        int side;  // 0: refused
    };
    // 33333 is sf; 00000 is 0; ten threes are mh33; 1000000000 is 74 followed by zeros in base 36.
    for (const Case& c : {Case{"SF.0.R.74.1", 5}, Case{"sf.sf.sf.sf.sf", 0}, Case{"1.2.3.4.5.6.7", 0},
                          Case{"mh33.0.1.2.3.4.5.6.7.8", 10}, Case{"a.b.c.d.e", 5}, Case{"sf.0.#.0.0", 0}}) {
        SCOPED_TRACE(c.code);
        field.setText(c.code);
        ASSERT_TRUE(t.click(buttonIn(t.game->screens->madnessMenu.get(), "PlayCodeButton")));
        t.frames(2);
        if (c.side == 0) {
            EXPECT_TRUE(t.shown(t.game->screens->madnessMenu.get()));
            EXPECT_FALSE(t.shown(t.game->madness->diceWaitingScreen.get()));
            EXPECT_NE(t.catWords().find("This code makes no grid."), std::string::npos) << t.catWords();
            EXPECT_TRUE(CatAvatar::Instance && CatAvatar::Instance->IsDisplayed());
            continue;
        }
        ASSERT_TRUE(waitFor(t, [&] { return turnReady(t); }));
        EXPECT_EQ(t.game->board->numberOfLines, c.side);
        EXPECT_EQ(t.game->board->numberOfColumns, c.side);
        EXPECT_TRUE(t.profile().isRandomProTraining);
        std::string lower = c.code;
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(t.game->madness->LevelCode(), lower);
        t.game->madness->goBack(false);
        t.runFor(1);
        ASSERT_TRUE(t.shown(t.game->screens->madnessMenu.get()));
    }
}
