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
#include "madness/MadnessScreen.h"
#include "madness/NonogramSolver.h"
#include "madness/PersonalizedVictoryPaintingOrganizer.h"
#include "madness/QuilmaniaScreen.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scrollbar.h"
#include "madness/RandomManager.h"
#include "platform/core/Log.h"
#include "platform/storage/BinaryFile.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Canvas.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/MadnessDriver.h"
#include "support/UiDriver.h"

using zarnikel::testing::TestGame;
using zarnikel::testing::openMadnessMenu;
using zarnikel::testing::playTurn;
using zarnikel::testing::pressStart;
using zarnikel::testing::turnReady;
using zarnikel::testing::waitFor;

namespace {

// Relative to the storage root, so it serves both the running game's storage and one opened on the
// folder between two games.
constexpr const char* RUN_FILE = "MadnessSave.dat";

// Gives null when the parent is null, when no object has the name, or when that object has no
// button.
engine::Button* buttonIn(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = parent ? parent->find(name) : nullptr;
    return o ? o->getComponent<engine::Button>() : nullptr;
}

void makePlayer(const std::filesystem::path& root, int tickets) { zarnikel::testing::makeMadnessPlayer(root, tickets); }

// Looked up again on each call, because every TestGame builds its own screens and a pointer kept
// from an earlier game would dangle.
engine::Button* playButton(TestGame& t) { return buttonIn(t.game->screens->madnessMenu.get(), "MadnessPro"); }
engine::GameObject* resumeButton(TestGame& t) { return t.game->screens->madnessMenu->find("ResumeButton"); }

}  // namespace

// Works in three stages on one folder: a paid run is cut off after its first turn, a second game
// resumes it, and then edited copies of its save are each tried in a new game. The player starts
// with a single ticket, so once the run is paid any further charge would bring up the popup.
TEST(MadnessRunScenario, ATicketPaysARunThatResumesForFreeAfterAKillUnlessItsFileWasEdited) {
    TempFolder folder;
    makePlayer(folder.path(), 1);
    std::string goodRun;
    {
        TestGame t(folder.path());
        ASSERT_TRUE(openMadnessMenu(t));
        EXPECT_FALSE(t.shown(resumeButton(t)));
        ASSERT_TRUE(t.click(playButton(t)));
        // The ticket goes on the click itself, before any turn is ready.
        EXPECT_EQ(t.profile().quilmaniaTickets, 0);
        // A 5 x 5 turn can be generated within the click's own frames on a
        // quick machine; the waiting screen has then already made way for the
        // ready count, which writes the counter it cleared.
        const engine::Label* counter = t.game->game->randomProCounterText.get();
        ASSERT_NE(counter, nullptr);
        EXPECT_TRUE(t.shown(t.game->madness->diceWaitingScreen.get()) || !counter->text.empty());

        ASSERT_TRUE(waitFor(t, [&] { return turnReady(t); }));
        EXPECT_FALSE(t.shown(t.game->madness->diceWaitingScreen.get()));
        const LevelStructClass& level = t.game->game->currentLevelStruct;
        EXPECT_EQ(level.id, RandomManager::GENERATED_LEVEL_ID);
        EXPECT_EQ(t.game->board->numberOfLines, 5);
        EXPECT_EQ(t.game->board->numberOfColumns, 5);
        // Exactly one solution means the player can reach the picture from the clues without
        // guessing between two grids. The 5 is the number of columns.
        EXPECT_EQ(NonogramSolver::countLevelSolutions(level.slots, 5, static_cast<int>(level.colors.size())), 1);
        // The time is still whole although the turn is ready: it does not run down before the
        // start button is pressed.
        EXPECT_EQ(t.game->game->timeFromStart(), RandomManager::FIRST_TURN_SECONDS);
        EXPECT_EQ(t.game->board->RandomPencilCount, 3);

        ASSERT_TRUE(playTurn(t));
        ASSERT_TRUE(waitFor(t, [&] { return turnReady(t); }));
        // The counter is 1 once the first turn is won and the second is waiting. The save is
        // already on disk by then, which is what lets the run survive the kill.
        EXPECT_EQ(t.profile().randomTurn, 1);
        EXPECT_GT(t.profile().randomPoints, 0);
        ASSERT_TRUE(t.storage.isFile(RUN_FILE));
        goodRun = *t.storage.readText(RUN_FILE);
    }  // killed before the next turn's start button

    // The lambda keeps the reader, which has to be a variable, out of the test's scope and lets
    // the save be const. It is read before the next game starts, because that game deletes the
    // file once its turn is started.
    const MadnessSave saved = [&] {
        engine::BinaryReader reader = engine::BinaryFile::read(engine::Storage(folder.path()), RUN_FILE);
        return MadnessSave::read(reader);
    }();
    EXPECT_EQ(saved.randomTurn, 1);
    // One picture for the one turn won; the waiting second turn adds none.
    EXPECT_EQ(saved.screenManagerListOfTextures.size(), 1u);
    {
        TestGame t(folder.path());
        ASSERT_TRUE(openMadnessMenu(t));
        EXPECT_TRUE(t.shown(resumeButton(t)));
        // The same play button resumes here, as a saved run exists. With no tickets left, a new
        // run could not have started.
        ASSERT_TRUE(t.click(playButton(t)));
        ASSERT_TRUE(waitFor(t, [&] { return turnReady(t); }));
        EXPECT_FALSE(t.popupShown());  // no ticket asked for
        EXPECT_EQ(t.profile().quilmaniaTickets, 0);
        EXPECT_EQ(t.profile().randomTurn, 1);
        // Points and remaining time are compared with the file, so the resumed turn continues the
        // old run and does not begin from the starting values.
        EXPECT_EQ(t.profile().randomPoints, saved.gameRandomProPoints);
        EXPECT_FLOAT_EQ(t.game->game->timeFromStart(), saved.gameTimeFromStart);
        EXPECT_EQ(t.game->screens->ListOfTextures.size(), 1u);
        // The turn comes back in the colours it was played in.
        ASSERT_EQ(saved.screenManagerListOfPalettes.size(), 1u);
        EXPECT_EQ(t.game->screens->ListOfTexturesStruct.at(0).colors, saved.screenManagerListOfPalettes[0]);
        // Starting the turn spends the saved run.
        ASSERT_TRUE(pressStart(t));
        // With the file gone, the same save cannot be resumed a second time after seeing the turn.
        EXPECT_FALSE(t.storage.isFile(RUN_FILE));
    }

    // One alteration to an otherwise good save, so a refusal can be traced to that field alone.
    struct Edit {
        const char* what;
        std::function<void(MadnessSave&)> change;
    };
    // The first three rows alter the run's own data: the turn counter, for example, goes from 1 to
    // 6. The other four break the stored picture, where a cell must be a digit from 0 to 3 and the
    // cells must fill whole rows. One more cell on a 5 x 5 picture makes 26, which 5 does not
    // divide.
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
            // A fresh copy for each edit, so that changes do not pile up from one case to the
            // next.
            MadnessSave changed = saved;
            edit.change(changed);
            engine::BinaryWriter writer;
            // Written with the save's own writer, so the file has the layout the game produces and
            // differs in the edited value.
            changed.write(writer);
            engine::BinaryFile::write(files, RUN_FILE, writer);
        }
        TestGame t(folder.path());
        ASSERT_TRUE(openMadnessMenu(t));
        EXPECT_FALSE(t.shown(resumeButton(t)));
        // Opening the menu deletes the refused file and does not just hide the button, which is
        // why the loop writes it again for each edit.
        EXPECT_FALSE(t.storage.isFile(RUN_FILE));
        // The play button starts a paid run, and there is no ticket left.
        ASSERT_TRUE(t.click(playButton(t)));
        t.runFor(0.5);
        // The popup with no level and no generation shows that the click took the paid path and
        // stopped there for want of a ticket.
        EXPECT_TRUE(t.popupShown());
        EXPECT_FALSE(t.levelShown());
        EXPECT_FALSE(t.game->madness->isGenerating());
    }
}

// The player has no ticket, so each accepted code also shows that playing a typed code costs none.
TEST(MadnessRunScenario, TypedCodesAreCheckedBeforeTheMenuChanges) {
    TempFolder folder;
    makePlayer(folder.path(), 0);
    TestGame t(folder.path());
    ASSERT_TRUE(openMadnessMenu(t));
    engine::InputField& field = *t.game->madness->SeedInputField;
    // A code has one base 36 number per line, each standing for that line's cells read as base 4
    // digits. In SF.0.R.74.1, R is 27, or 00123, and 74 is 256, or 10000. Five numbers give a side
    // of 5 and ten a side of 10; seven give no grid, and # is no base 36 digit.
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
        // A refused code leaves the menu as it was and has the cat say so, so the next case can
        // type into the same field without going back.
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
        // Marks the run as training, unlike the runs paid with a ticket.
        EXPECT_TRUE(t.profile().isRandomProTraining);
        std::string lower = c.code;
        // The cast matters because tolower is undefined for a negative char. The code SF.0.R.74.1
        // has to come back as sf.0.r.74.1.
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(t.game->madness->LevelCode(), lower);
        // Accepted codes leave the menu, so the test has to return to it before the next case can
        // reach the field and its button.
        t.game->madness->goBack(false);
        t.runFor(1);
        ASSERT_TRUE(t.shown(t.game->screens->madnessMenu.get()));
    }
}

TEST(MadnessRunScenario, TheCarouselLeadsToTheMenuAndThreeWonTurnsEndInTheSeasonsVictoryPainting) {
    TempFolder folder;
    // The lambda receives the helper's first game and fills in the score, one owned item and the
    // codes; the game under test is created afterwards on the same folder.
    zarnikel::testing::makeMadnessPlayer(folder.path(), 1, "Pirate", [](TestGame& first) {
        first.settings().currentMadnessScore = 2400;
        first.profile().Unlock(*first.context.catalogue->getItem("cat_Pirate_captain"));
        // Saved oldest first, with a name for just one. Five codes for four rows means that
        // a.b.c.d.e must be missing from the menu.
        for (const char* code : {"a.b.c.d.e", "1.1.1.1.1", "2.2.2.2.2", "3.3.3.3.3", "4.4.4.4.4"})
            EXPECT_TRUE(first.game->saves->saveMemory(code, std::string(code) == "3.3.3.3.3" ? "three" : ""));
    });
    TestGame t(folder.path());
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);
    ASSERT_TRUE(t.click(t.game->widgets.playButton));
    t.runFor(1);
    QuilmaniaScreen* carousel = zarnikel::testing::modeCarousel(t);
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(carousel->ActualIndex, 0);
    // The drag from 0.8 back to 0.35 moves the carousel one page on, from index 0 to 1, where the
    // scrollbar stands at its far end.
    zarnikel::testing::swipeCarousel(t, 0.8f, 0.35f);
    EXPECT_EQ(carousel->ActualIndex, 1);
    EXPECT_NEAR(carousel->QuilmaniaScrollBar->value(), 1, 0.01);
    ASSERT_TRUE(t.click(buttonIn(t.game->screens->playMenu.get(), "Madness")));
    t.runFor(1);
    ASSERT_TRUE(t.shown(t.game->screens->madnessMenu.get()));

    const MadnessScreen& menu = *t.game->screens->madnessMenu->getComponent<MadnessScreen>();
    EXPECT_EQ(menu.seasonscore->text, "2400");
    EXPECT_EQ(menu.itemCountText->text, "1/2");  // the captain cat of the two
    std::vector<std::string> rows;
    for (engine::GameObject* row : menu.levelCodeParentObject->children())
        rows.push_back(row->find("Text")->getComponent<engine::Label>()->text);
    EXPECT_EQ(rows, (std::vector<std::string>{"4.4.4.4.4", "three", "2.2.2.2.2", "1.1.1.1.1"}));

    // Three turns won, each sized to its block of the season's grid.
    ASSERT_TRUE(t.click(playButton(t)));
    // Lines and columns differ in the first two sizes, so a mix-up of the two cannot pass
    // unnoticed.
    const std::pair<int, int> sizes[] = {{5, 15}, {10, 5}, {5, 5}};  // lines, columns
    for (const auto& [lines, columns] : sizes) {
        ASSERT_TRUE(waitFor(t, [&] { return turnReady(t); }));
        EXPECT_EQ(t.game->board->numberOfLines, lines);
        EXPECT_EQ(t.game->board->numberOfColumns, columns);
        ASSERT_TRUE(playTurn(t));
    }
    // The fourth turn runs out of time: the run is over.
    ASSERT_TRUE(waitFor(t, [&] { return turnReady(t); }));
    ASSERT_TRUE(pressStart(t));
    // Set after the start so that the countdown is already running: one second remains, and the
    // three seconds that follow cover its end and the change to the final scene.
    t.game->game->setTimeFromStart(1);
    t.runFor(3);
    engine::GameObject* background = t.game->game->backgroundQuilmarMadness.get();
    ASSERT_TRUE(t.shown(background));
    // Gives the victory painting time to be filled before its blocks are inspected.
    t.runFor(1.5);
    const auto& pictures = t.game->screens->ListOfTextures;
    // The lost fourth turn adds no picture. The count is asserted because the loop below indexes
    // all three.
    ASSERT_EQ(pictures.size(), 3u);
    const auto* organizer = background->getComponentInChildren<PersonalizedVictoryPaintingOrganizer>();
    ASSERT_NE(organizer, nullptr);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("picture " + std::to_string(i + 1));
        // Blocks are numbered from 1 and pictures from 0, so picture 0 belongs in block 1.
        engine::Transform* block = organizer->getParentForPainting(i + 1);
        ASSERT_NE(block, nullptr);
        // Has to hold before front() is called, which is undefined on an empty list.
        ASSERT_EQ(block->gameObject().children().size(), 1u);
        const engine::GameObject& mini = *block->gameObject().children().front();
        EXPECT_TRUE(mini.activeInHierarchy());
        // Compares the sprite itself, so pictures placed in the wrong order fail as well as
        // missing ones.
        EXPECT_EQ(mini.getComponent<engine::Image>()->sprite, pictures[static_cast<std::size_t>(i)]);
    }
    // The block for a fourth picture exists in the layout but stays empty, because that turn was
    // not won.
    EXPECT_EQ(organizer->getParentForPainting(4)->gameObject().children().size(), 0u);
}
