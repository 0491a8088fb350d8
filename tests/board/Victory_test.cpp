/*
 * Wins levels on a full test bench and checks what a win leaves behind: one jingle and one popup,
 * stored times, coins and achievements, weekly and madness rewards, and the scores sent out. The
 * usual path is to open a level, paint its solution, have the board checked, and run past the
 * one-second jingle, because the popup and the rewards come after it. HeldWorkers holds background
 * work back where a test must tell what was already done on the main thread.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/PaintThumbnail.h"
#include "board/PaintingHeatMap.h"
#include "board/Slot.h"
#include "platform/texture/Sprite.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/HeldWorkers.h"
#include "support/LevelPlayBench.h"

using namespace zarnikel::testing;

namespace {

constexpr int HEART = 1;       // 5 x 5
// Like HEART, this serves openLevel both as the painting id and as the level id.
constexpr int BIG_PAINTING = 19;  // the first 15 x 10 painting of the basic gallery

// Paints the whole solution straight onto the cells, then lets the board
// check every line and column: the way a hypothesis accepted over a solved
// board ends (25 winning checks on 15 x 10).
void paintSolutionAndRecheck(LevelPlayBench& bench) {
    const LevelStructClass& level = bench.game.currentLevelStruct;
    for (int i = 0; i < static_cast<int>(level.slots.size()); ++i) {
        const int colour = level.slots[static_cast<std::size_t>(i)] - '0';
        bench.cell({i / level.numberOfColumns, i % level.numberOfColumns})
            .toggle(bench.board.palette()[static_cast<std::size_t>(colour)], colour, false, true);
    }
    // Runs only after the last cell is painted, so each line and column it looks at belongs to a
    // board that is already solved.
    bench.board.checkNumbersAndErrors();
}

// The result of findPainting is dereferenced unchecked, so id must exist in the basic gallery. The
// reference points into the bench's content and must not be used after the bench is gone.
const PaintingStructClass& basicPainting(LevelPlayBench& bench, int id) {
    return *bench.content.getPaintingSO(Constants_quilmar::BASIC_PAINTING)->findPainting(id);
}

// A weekly painting of nine 15 x 10 levels, three by three, made of one basic level.
PaintingsSO& makeWeeklyPainting(LevelPlayBench& bench) {
    PaintingsSO& weekly = *bench.content.getPaintingSO(Constants_quilmar::BRIMSEL_PAINTING);
    std::vector<LevelStructClass> levels;
    for (int id = 1; id <= 9; ++id) {
        LevelStructClass level = basicPainting(bench, BIG_PAINTING).levelsStruct[0];
        // The nine levels are copies of one, so each gets its own id; progress is set by id, and a
        // shared one could not tell them apart.
        level.id = id;
        levels.push_back(level);
    }
    weekly.listOfPainting.clear();
    weekly.AddPainting(1, levels, 3);
    bench.profile().paintingsData[Constants_quilmar::BRIMSEL_PAINTING].Init(9, 1);
    // This week is what a finished painting is filed under: the leaderboard key is then "23".
    bench.settings().currentBrimselWeek = 23;
    return weekly;
}

}  // namespace

// A won board cannot be turned into a level that never ends: a guess asked
// for during the jingle is refused, and a victory stopped before it showed
// (its object left the scene) leaves nothing pending.
TEST(Victory, AWinCannotBeLostToAHypothesisOrAStoppedJingle) {
    for (const bool stopped : {false, true}) {
        LevelPlayBench bench;
        BtHypothese& button = bench.addHypothesisButton();
        bench.openLevel(Constants_quilmar::BASIC_PAINTING, HEART, HEART);
        paintSolutionAndRecheck(bench);
        ASSERT_TRUE(bench.game.victoryPending());
        bench.runFor(0.5);  // the jingle's second

        if (stopped) {
            // Switching the board off stops the victory it is running. The win must also stop
            // being pending, or the check below could not start a new one.
            bench.board.gameObject().setActive(false);  // the board runs the victory
            bench.board.gameObject().setActive(true);
            EXPECT_FALSE(bench.game.victoryPending());
            EXPECT_FALSE(bench.game.pause) << "the level goes on as before the win";
            bench.board.checkNumbersAndErrors();  // the next winning check
        } else {
            button.toggle->setIsOn(true);
            EXPECT_FALSE(bench.game.isInHypotheseMode());
            EXPECT_FALSE(button.toggle->isOn());
            EXPECT_FALSE(bench.board.isHypotheseStarted());
        }
        // Long enough for both cases: the last half second of the first jingle, or the full second
        // of the one started anew. One popup in the stopped case also shows that the halted
        // victory did not come back.
        bench.runFor(1.5);
        EXPECT_TRUE(bench.game.gameIsOver) << stopped;
        EXPECT_EQ(bench.neighbours.winPopups.size(), 1u) << stopped;
    }
}

TEST(Victory, EveryWinningCheckOfOneBoardMakesOneVictory) {
    LevelPlayBench bench;
    bench.openLevel(Constants_quilmar::BASIC_PAINTING, BIG_PAINTING, BIG_PAINTING);
    bench.runFor(7.5);
    // Read after 7.5 s of play and still without them; the win adds them cut to 7 whole seconds.
    // Adding them at each of the 25 winning checks would give 175, and counting the jingle's
    // second as play would give 8.
    const int playTime = bench.profile().playTime;
    paintSolutionAndRecheck(bench);
    bench.runFor(2);

    EXPECT_EQ(bench.neighbours.soundCount(BoardSoundPlayer::JINGLE), 1);
    EXPECT_EQ(bench.neighbours.winPopups.size(), 1u);
    EXPECT_EQ(bench.profile().playTime, playTime + 7) << "the playing time is added once";
    EXPECT_TRUE(bench.game.gameIsOver);
}

TEST(Victory, APaintingLevelStoresItsTimeExperienceAndAchievements) {
    LevelPlayBench bench;
    engine::Label& coins = bench.scene.createObject("coins").addComponent<engine::Label>();
    bench.game.winCoinsTxt = &coins;
    bench.openLevel(Constants_quilmar::BASIC_PAINTING, BIG_PAINTING, BIG_PAINTING);
    bench.board.setCoinsCatchedInOneGame(3);
    bench.runFor(42.3);
    // A baseline, since the trigger may already have fired while the level opened and ran; only
    // the one added by the win is counted.
    const int happy = bench.catTriggerCount("happy");
    paintSolutionAndRecheck(bench);
    bench.runFor(1.5);

    PaintingsSO& basic = *bench.content.getPaintingSO(Constants_quilmar::BASIC_PAINTING);
    const PaintingStructClass& painting = basicPainting(bench, BIG_PAINTING);
    // Level ids start at 1 but times are read by index from 0, so level 19 is at 18. The 42.3 s of
    // play are kept as 42.
    EXPECT_EQ(bench.profile().paintingsData[Constants_quilmar::BASIC_PAINTING].GetLevelTime(BIG_PAINTING - 1), 42);
    EXPECT_EQ(basic.getStars(painting), 3);
    // Half the painting's experience, cut to an int. The check after it rules out a pass in which
    // both sides are 0.
    EXPECT_EQ(bench.profile().sardineToAddTmp, static_cast<int>(basic.getXp(painting, false) * 0.5));
    EXPECT_GT(bench.profile().sardineToAddTmp, 0);
    EXPECT_EQ(coins.text, "+3");
    EXPECT_EQ(bench.profile().coinsCollected, 3);
    EXPECT_EQ(bench.profile().achievementValue(Achievements::SPEED_PAINTING), 1);
    EXPECT_EQ(bench.profile().achievementValue(Achievements::IMPLACABLE_LOGIC), 1);
    EXPECT_GT(bench.profile().achievementValue(Achievements::PERFECT), 0);
    EXPECT_EQ(bench.catTriggerCount("happy"), happy + 1);
}

TEST(Victory, ASmallBoardOrASlowWinGetsNoSpeedAchievements) {
    LevelPlayBench bench;
    bench.openLevel(Constants_quilmar::BASIC_PAINTING, HEART, HEART);
    // Solved as soon as it opens, so time cannot be what withholds the two achievements. What
    // differs from the 15 x 10 win above, which earned both, is the 5 x 5 size.
    paintSolutionAndRecheck(bench);
    bench.runFor(1.5);
    EXPECT_EQ(bench.profile().achievementValue(Achievements::SPEED_PAINTING), 0);
    EXPECT_EQ(bench.profile().achievementValue(Achievements::IMPLACABLE_LOGIC), 0);
}

TEST(Victory, TheLevelInProgressIsClearedOnlyWhenItIsTheWonLevel) {
    struct Case {
        int storedLevel;
        Constants_quilmar::PAINTING_GROUP storedGroup;
        bool cleared;
    };
    // The level won is level 1 of the basic gallery. The second row differs from it by id and the
    // third by gallery alone, so the stored level may be cleared only when both match.
    for (const Case& c : {Case{HEART, Constants_quilmar::BASIC_PAINTING, true},
                          Case{5, Constants_quilmar::BASIC_PAINTING, false},
                          Case{HEART, Constants_quilmar::FRESCO_PAINTING, false}}) {
        LevelPlayBench bench;
        bench.openLevel(Constants_quilmar::BASIC_PAINTING, HEART, HEART);
        // Stored once the level is open, so what is found at the end is the work of the win and
        // not of the opening.
        bench.profile().setContinueLevel(c.storedLevel, c.storedLevel, std::string(25, '9'), 12, c.storedGroup, 0);
        paintSolutionAndRecheck(bench);
        bench.runFor(1.5);
        EXPECT_EQ(!bench.profile().continueLevelSaveData.HasAContinueLevel(), c.cleared)
            << "stored level " << c.storedLevel << " of group " << c.storedGroup;
    }
}

TEST(Victory, NothingPaintsOnceTheLevelIsWon) {
    LevelPlayBench bench;
    bench.openLevel(Constants_quilmar::BASIC_PAINTING, HEART, HEART);
    paintSolutionAndRecheck(bench);
    // Each of the three moments taps a cell of its own, all holding colour 1, so a change made by
    // one tap cannot hide the effect of a later one.
    bench.game.selectCross();
    bench.tap({1, 1});
    EXPECT_EQ(bench.colorAt({1, 1}), 1) << "during the jingle";
    bench.runFor(1.5);
    bench.tap({1, 2});
    EXPECT_EQ(bench.colorAt({1, 2}), 1) << "on the win screen";
    bench.game.resume();  // a popup closing over the finished level
    bench.tap({1, 3});
    EXPECT_EQ(bench.colorAt({1, 3}), 1);
}

TEST(Victory, TheWinScreenShowsThePictureAndItsHeatMap) {
    LevelPlayBench bench;
    engine::GameObject& win = bench.scene.createObject("winThumbnail");
    auto& thumbnail = win.addComponent<PaintThumbnail>();
    thumbnail.paintedImage = &bench.scene.createObject("picture", &win).addComponent<engine::Image>();
    auto& heat = bench.scene.createObject("heatSwitch").addComponent<PaintingHeatMap>();
    // The switch and the thumbnail share one Image, so Action swaps the sprite on the win picture
    // itself. The heat map is filled in by the win, which is why it is looked at only after the
    // jingle.
    heat.Painting = thumbnail.paintedImage.get();
    bench.game.winPaintThumbnail = &thumbnail;
    bench.game.winHeatMap = &heat;
    bench.openLevel(Constants_quilmar::BASIC_PAINTING, HEART, HEART);
    paintSolutionAndRecheck(bench);
    bench.runFor(1.5);

    ASSERT_TRUE(thumbnail.texture());
    EXPECT_EQ(thumbnail.texture()->width(), 5);
    EXPECT_EQ(thumbnail.texture()->height(), 5);
    ASSERT_TRUE(heat.isSet);
    ASSERT_TRUE(heat.HeatMapRefSprite);
    // 25 pixels across 5 columns, so a cell is five pixels wide here against one in the thumbnail.
    EXPECT_EQ(heat.HeatMapRefSprite->texture()->width(), 25);
    heat.Action();
    EXPECT_EQ(thumbnail.paintedImage->sprite, heat.HeatMapRefSprite);
    heat.Action();
    EXPECT_EQ(thumbnail.paintedImage->sprite, heat.PaintingRefSprite);
}

TEST(WeeklyVictory, OnlyTheWinThatFinishesThePaintingRefillsTicketsAndPostsTheTime) {
    LevelPlayBench bench;
    PaintingsSO& weekly = makeWeeklyPainting(bench);
    const PaintingStructClass& painting = weekly.listOfPainting[0];
    // Eight levels at 100 s leave only level 9 open. Its 50.2 s count as 50, so the finished
    // painting takes 8 * 100 + 50 = 850.
    for (int id = 1; id <= 8; ++id) weekly.SetLevelFinished(id, 100);
    bench.profile().quilmaniaTickets = 1;

    bench.openLevel(weekly, painting, painting.levelsStruct[8]);
    bench.runFor(50.2);
    // Created before the win, so work the win hands to a worker is held and the checks before
    // release() see main-thread results alone.
    HeldWorkers held;
    paintSolutionAndRecheck(bench);
    bench.runFor(1.5);
    // Made on the main thread: no worker has run yet.
    EXPECT_EQ(bench.profile().quilmaniaTickets, 5);
    EXPECT_EQ(bench.settings().oldBrimselTime, 850);
    EXPECT_EQ(bench.settings().oldBrimselWeek, 23);
    EXPECT_EQ(bench.profile().achievementValue(Achievements::SEE_YOU_BRIMSEL), 1);
    EXPECT_EQ(bench.neighbours.writesAsked, (std::vector<std::string>{"brimsel"}));
    // The leaderboard write is left to a worker, so the workers have to be released before the
    // write can be waited for.
    held.release();
    bench.neighbours.waitForWrites();
    ASSERT_EQ(bench.neighbours.leaderboardWrites.size(), 1u);
    EXPECT_EQ(bench.neighbours.leaderboardWrites[0].score, 850);
    EXPECT_EQ(bench.neighbours.leaderboardWrites[0].key, "23");
    EXPECT_TRUE(bench.storage.isFile("BrimselHeatMap/heatMapCode_9.txt"));

    // A replay of a level of the finished painting is just a level.
    bench.game.quitGame(false, false);
    bench.profile().quilmaniaTickets = 2;
    bench.openLevel(weekly, painting, painting.levelsStruct[8]);
    paintSolutionAndRecheck(bench);
    bench.runFor(1.5);
    EXPECT_EQ(bench.profile().quilmaniaTickets, 2);
    EXPECT_EQ(bench.settings().oldBrimselTime, 850);
    EXPECT_EQ(bench.neighbours.writesAsked.size(), 1u);
    // The replay is solved at once and stores 0 s over the first 50. The weekly time stays at 850
    // even though the nine levels now add up to 800.
    EXPECT_EQ(bench.profile().paintingsData[Constants_quilmar::BRIMSEL_PAINTING].GetLevelTime(8), 0);
}

TEST(MadnessRewards, TurnPointsExperienceAndEndOfRunChests) {
    EXPECT_EQ(Game::madnessTurnPoints(3, false), 250);
    EXPECT_EQ(Game::madnessTurnPoints(4, false), 1000);
    EXPECT_EQ(Game::madnessTurnPoints(7, false), 2000);
    EXPECT_EQ(Game::madnessTurnPoints(11, false), 5000);
    EXPECT_EQ(Game::madnessTurnPoints(3, true), 50);
    EXPECT_EQ(Game::madnessTurnPoints(4, true), 425);
    EXPECT_EQ(Game::madnessExperience(12), 1200);
    // Experience is 100 times the argument up to a ceiling of 5000: 12 gives 1200, while 60 would
    // give 6000 and is cut.
    EXPECT_EQ(Game::madnessExperience(60), 5000);

    struct Case {
        int points;
        int fishBoxes;
        int chests4;
        int chests5;
    };
    // The rows sit on the edges: 1999 points give a fish box, 2000 a chest 4. The chest 5 counts
    // fit one per full 10,000 points: 19,999 gives 1, 45,000 gives 4 and 50,000 gives 5.
    for (const Case& c : {Case{1999, 1, 0, 0}, Case{2000, 0, 1, 0}, Case{19999, 0, 0, 1}, Case{45000, 0, 0, 4},
                          Case{50000, 0, 0, 5}, Case{50001, 0, 0, 5}}) {
        // A new bench for each row, because owned chests and recorded calls would otherwise add up
        // from row to row.
        LevelPlayBench bench;
        bench.profile().randomPoints = c.points;
        bench.game.giveMadnessReward(0);
        EXPECT_EQ(bench.neighbours.count("displaySardineChest"), c.fishBoxes) << c.points;
        EXPECT_EQ(bench.profile().chestOwned[4], c.chests4) << c.points;
        EXPECT_EQ(bench.profile().chestOwned[5], c.chests5) << c.points;
    }
}

TEST(MadnessRewards, OnlyAStrictlyHigherSeasonScoreIsSent) {
    LevelPlayBench bench;
    bench.neighbours.season = "Spring";
    bench.settings().currentMadnessScore = 3000;
    // Equal to the stored score, so nothing is asked for or marked; 3001 below is the smallest
    // score that gets through.
    bench.game.trySendmadnessScore(3000);
    EXPECT_TRUE(bench.neighbours.writesAsked.empty());
    EXPECT_FALSE(bench.settings().needToSendMadnessScore);

    HeldWorkers held;
    bench.game.trySendmadnessScore(3001);
    EXPECT_EQ(bench.settings().currentMadnessScore, 3001);
    EXPECT_TRUE(bench.settings().needToSendMadnessScore) << "marked on the main thread, no worker has run";
    held.release();
    bench.neighbours.waitForWrites();
    ASSERT_EQ(bench.neighbours.leaderboardWrites.size(), 1u);
    EXPECT_EQ(bench.neighbours.leaderboardWrites[0].score, 3001);
    EXPECT_EQ(bench.neighbours.leaderboardWrites[0].key, "Spring");
}

// The profile's one level in progress belongs to the painting galleries: a
// won madness turn leaves it alone, even with the last painting database
// shown still current and a madness level of the same id.
TEST(MadnessVictory, AWonTurnKeepsThePaintingLevelInProgress) {
    LevelPlayBench bench;
    PaintingsSO& basic = *bench.content.getPaintingSO(Constants_quilmar::BASIC_PAINTING);
    const PaintingStructClass& painting = *basic.findPainting(HEART);
    bench.profile().isRandomPro = true;
    bench.board.randomColors = painting.levelsStruct[0].colors;
    bench.game.timeFromStartValue = 60;
    bench.openLevel(basic, painting, painting.levelsStruct[0]);
    bench.game.startRandomProLevel();
    // One painted cell among 24 empty ones gives the stored level a content of its own, so the
    // last check also catches a level overwritten with the madness board.
    const std::string cells = "1" + std::string(24, '9');
    // The id, painting and gallery are those of the level on the board. Outside madness a win with
    // these values clears the stored level, as the first row of the test on clearing it shows.
    bench.profile().setContinueLevel(painting.levelsStruct[0].id, HEART, cells, 30,
                                     Constants_quilmar::BASIC_PAINTING, 0);

    paintSolutionAndRecheck(bench);
    bench.runFor(1.5);
    ASSERT_TRUE(bench.game.gameIsOver);
    // gameIsOver alone does not tell a win from a lost run, so the loss is ruled out before the
    // stored level is looked at.
    ASSERT_FALSE(bench.game.lostRandomPro);
    EXPECT_TRUE(bench.profile().continueLevelSaveData.HasAContinueLevel());
    EXPECT_EQ(bench.profile().continueLevelSaveData.continueLevelSlots, cells);
}

// Each magic tool that paints the last cells of a board wins it once: its
// later steps, and the winning checks of every cell it paints, start nothing more.
TEST(MagicVictory, EveryToolFinishingABoardGivesOneVictory) {
    // tapped need not be one of the cells in left: the pencil rows tap {2, 2}, which is already
    // painted, and the tool has to reach {0, 2} and {4, 2} from there.
    struct Case {
        const char* name;
        bool madness;
        GameMadness::BonusName tool;
        std::vector<Cell> left;  // the cells the tool is left to paint
        Cell tapped;
    };
    const std::vector<Case> cases = {
        {"pencil", false, GameMadness::madPencil, {{0, 2}, {4, 2}}, {2, 2}},
        {"madness pencil", true, GameMadness::madPencil, {{0, 2}, {4, 2}}, {2, 2}},
        {"falling star", true, GameMadness::fallingstar, {{0, 2}, {4, 2}}, {2, 2}},
        {"snowball", true, GameMadness::snowballs, {{0, 0}, {0, 1}, {0, 2}}, {0, 0}},
        {"fish", true, GameMadness::fish, {{0, 0}, {0, 1}, {0, 2}}, {0, 0}},
    };
    for (const Case& c : cases) {
        LevelPlayBench bench;
        BtMagic& magic = bench.addMagicButton();
        PaintingsSO& basic = *bench.content.getPaintingSO(Constants_quilmar::BASIC_PAINTING);
        const PaintingStructClass& painting = basicPainting(bench, HEART);
        if (c.madness) {
            bench.profile().isRandomPro = true;
            bench.neighbours.tool = c.tool;
            bench.board.randomColors = painting.levelsStruct[0].colors;
            bench.game.timeFromStartValue = 120;
        }
        bench.openLevel(basic, painting, painting.levelsStruct[0]);
        if (c.madness) {
            // No painting is current during this turn, unlike in the test above, which keeps the
            // gallery's database.
            bench.neighbours.paintingSO = nullptr;
            bench.neighbours.painting = nullptr;
            bench.game.startRandomProLevel();
            // One use of each tool, so whichever the row names can be switched on; outside madness
            // the pencil's count is kept in the profile instead.
            bench.board.RandomPencilCount = bench.board.MagicStarCount = bench.board.MagicSnowballCount =
                bench.board.MagicFishCount = 1;
        } else {
            bench.profile().magicPaintBrushNumber = 1;
        }

        // Taken only after startRandomProLevel, so it is the solution of the level really played.
        // It refers into the game's current level and is read again after the win.
        const std::string& solution = bench.game.currentLevelStruct.slots;
        for (int i = 0; i < 25; ++i) {
            // A cell becomes index line * 5 + column, so {4, 2} is 22 and stays empty for the
            // tool.
            const bool left = std::any_of(c.left.begin(), c.left.end(),
                                          [&](const Cell& at) { return at.line * 5 + at.column == i; });
            if (left) continue;
            const int colour = solution[static_cast<std::size_t>(i)] - '0';
            bench.cell({i / 5, i % 5}).toggle(bench.board.palette()[static_cast<std::size_t>(colour)], colour, false, false);
        }
        // With cells still missing, this check must not win; a victory already pending here would
        // be mistaken for the tool's.
        bench.board.checkNumbersAndErrors();
        ASSERT_FALSE(bench.game.victoryPending()) << c.name;

        magic.toggle->setIsOn(true);
        // Stops the test if the tool did not switch on, as the tap would then say nothing about
        // it.
        ASSERT_TRUE(magic.isToggle()) << c.name;
        bench.tap(c.tapped);
        // Runs far past the jingle, so the tool can finish its steps and a second victory started
        // by a late one would still be counted.
        bench.runFor(25);
        EXPECT_EQ(bench.board.getSlotsInStrings(), solution) << c.name;
        EXPECT_TRUE(bench.game.gameIsOver) << c.name;
        EXPECT_EQ(bench.neighbours.winPopups.size(), 1u) << c.name;
        EXPECT_EQ(bench.neighbours.soundCount(BoardSoundPlayer::JINGLE), 1) << c.name;
    }
}
