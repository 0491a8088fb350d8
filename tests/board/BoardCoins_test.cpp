#include <gtest/gtest.h>

#include <string>

#include "board/ChineseIngot.h"
#include "board/EasterEgg.h"
#include "board/FlottingChest.h"
#include "board/FlottingStar.h"
#include "board/MagicPoint.h"
#include "board/MagicSnowball.h"
#include "board/MagicTimer.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/BoardPlayBench.h"

using namespace zarnikel::testing;

namespace {

// Colour 0 everywhere but the last line, which is colour 1.
std::string stripes(int lines, int columns) {
    return std::string((lines - 1) * columns, '0') + std::string(columns, '1');
}

class Coins : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts on a freshly loaded,
    // unpainted 5 by 5 board.
    Coins() { bench.board.loadBoard(makeLevel(5, stripes(5, 5), 2)); }
    // A paint without the coin roll (which would draw again).
    void paint(int line, int column, int colour) {
        Slot& cell = bench.slot(line, column);
        // The toggle itself settles a bonus waiting on the cell; several tests below call it
        // directly and already see the payment. The palette entry and the colour index must belong
        // together.
        cell.toggle(bench.board.palette()[colour], colour, false, false);
        bench.board.checkThisSlot(cell);
    }
    // A drop attempt on that cell, with the event's draws after it.
    void dropOn(int line, int column) {
        // Column is queued before line because the board draws them in that order; swapped, the
        // drop would land on the mirrored cell. Calling the drop directly also skips the odds roll
        // of RandomMagicCoin, so no leading 0 is queued.
        bench.random.offset(column).offset(line);
        bench.board.generateMagicCoin();
    }
    int sounds(BoardSoundPlayer::SOUND_ID id) { return bench.neighbours.soundCount(id); }

    BoardPlayBench bench;
};

}  // namespace

// The hit is spent even though its cell cannot take a coin: the odds go from 12 back to 20, and
// the board stays free to drop because no coin was placed.
TEST_F(Coins, ARollThatPicksAPaintedCellDropsNothingButResetsTheOdds) {
    paint(1, 1, 0);
    bench.board.magicSardinePercent = 12;
    bench.random.offset(0).offset(1).offset(1);  // a hit, on the painted cell
    bench.board.RandomMagicCoin();
    EXPECT_EQ(bench.board.magicSardinePercent, 20);
    EXPECT_FALSE(bench.slot(1, 1).hasAMagicCoin);
    EXPECT_TRUE(bench.board.canGenerateCoins);
}

TEST_F(Coins, WithACoinWaitingTheOddsFallToOneInFiveAndStay) {
    bench.random.offset(0).offset(2).offset(3);  // a hit on (3, 2)
    bench.board.RandomMagicCoin();
    ASSERT_TRUE(bench.slot(3, 2).hasAMagicCoin);
    EXPECT_FALSE(bench.board.canGenerateCoins);
    EXPECT_EQ(sounds(BoardSoundPlayer::GOLDEN_APPEAR), 1);

    // Rolling continues while the coin waits, but a hit then places nothing. Lowered by one a
    // roll, the odds need 15 rolls to go from 20 to 5, so the last five of the twenty show that 5
    // is the floor.
    for (int roll = 0; roll < 20; ++roll) {
        bench.random.offset(0);  // every roll a hit
        bench.board.RandomMagicCoin();
    }
    EXPECT_EQ(bench.board.magicSardinePercent, 5);
    EXPECT_EQ(sounds(BoardSoundPlayer::GOLDEN_APPEAR), 1) << "no second coin";
    // Together these two checks prove that each call made exactly one draw: a roll that went on to
    // choose a cell would have needed unscripted ones.
    EXPECT_TRUE(bench.random.scriptUsedUp());
    EXPECT_EQ(bench.random.unscripted, 0);
}

// Only a completion above the best so far triggers a roll, and each miss lowers the odds by one:
// 20, 19, 18. Two misses are queued for four touches, so the draw count shows which touches
// rolled.
TEST_F(Coins, ThePlayersNewBestRollsForACoin) {
    bench.random.offset(1).offset(1);  // misses of the 1 in 20
    bench.touch(0, 0, 0);
    EXPECT_EQ(bench.board.magicSardinePercent, 19);
    bench.touch(0, 1, 1);  // wrong: no new best, no roll
    bench.rub(0, 0);       // the best stays 1
    bench.touch(0, 0, 0);  // completion 1 again, not above the best: no roll
    EXPECT_EQ(bench.random.draws, 1);
    // Two right cells are now painted against a best of 1, so this touch consumes the second
    // queued miss.
    bench.touch(0, 2, 0);  // a new best
    EXPECT_EQ(bench.board.magicSardinePercent, 18);
    EXPECT_EQ(bench.random.draws, 2);
}

TEST_F(Coins, ACoinCaughtWithTheRightColourPaysTwoToFourCoins) {
    dropOn(2, 2);
    Slot& cell = bench.slot(2, 2);
    ASSERT_TRUE(cell.hasAMagicCoin);
    // The raw pointer is taken before the catch so that the same pooled object can still be
    // inspected once the cell has given it up.
    engine::ParticleSystem* hint = cell.coinHintGFX.get();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isPlaying());
    EXPECT_EQ(hint->gameObject().parent(), &cell.gameObject());

    // The payment is 2 plus this draw. It is queued only after the drop, so that the drop's own
    // draws cannot consume it.
    bench.random.offset(1);  // 3 coins
    paint(2, 2, 0);
    EXPECT_FALSE(cell.hasAMagicCoin);
    EXPECT_FALSE(hint->gameObject().activeSelf()) << "the hint went back to the pool";
    EXPECT_EQ(bench.player.coins, 3);
    EXPECT_EQ(bench.board.CoinsCatchedInOneGame(), 3);
    EXPECT_EQ(bench.neighbours.coinsPill, "3");
    EXPECT_EQ(bench.player.goldenTilesHit, 1);
    ASSERT_FALSE(bench.achievements.empty());
    EXPECT_EQ(bench.achievements.back(), (std::pair{static_cast<int>(Achievements::CHAPARDEUR), 1}));
    EXPECT_EQ(bench.play.happy, 1);
    EXPECT_TRUE(bench.board.canGenerateCoins);
    EXPECT_EQ(sounds(BoardSoundPlayer::COIN_DROP), 1);
    // Three coins sound at 0, 0.2 and 0.4 s, so half a second covers them all; only the first was
    // heard right after the paint.
    bench.scene.runFor(0.5);
    EXPECT_EQ(sounds(BoardSoundPlayer::COIN_DROP), 3) << "one a coin, 0.2 s apart";

    // Repainting wrong and then right again must not pay twice: the coin left the cell with the
    // first settlement.
    paint(2, 2, 1);
    paint(2, 2, 0);
    EXPECT_EQ(bench.player.coins, 3) << "nothing is left to settle";
}

// Cell (0, 4) expects colour 0, so colour 1 loses the coin. The loss must also reopen the drops,
// otherwise one mistake would end the coins for the rest of the level.
TEST_F(Coins, ACoinPaintedWithAWrongColourIsLostAndAllowsANewDrop) {
    dropOn(0, 4);
    ASSERT_FALSE(bench.board.canGenerateCoins);
    paint(0, 4, 1);
    EXPECT_FALSE(bench.slot(0, 4).hasAMagicCoin);
    EXPECT_EQ(bench.player.coins, 0);
    EXPECT_EQ(bench.play.angry, 1);
    EXPECT_EQ(sounds(BoardSoundPlayer::GOLDEN_DISAPPEAR), 1);
    EXPECT_TRUE(bench.board.canGenerateCoins);
}

TEST(CoinsTable, TheEventObjectsPayTheirBonusOnTopOfTheCoins) {
    // One drop and catch: the event number in the profile, the draw that picks the event object
    // (0) or a plain coin (1), and the draw for the coins. The ingot adds 12 and the egg 20, so an
    // ingot with coin draw 2 pays 12 + 2 + 2 = 16.
    struct Case {
        const char* what;
        int event;
        std::uint32_t eventDraw;
        int coinDraw;  // 0..2 on top of 2
        int coins;
    };
    const Case cases[] = {
        {"ingot, fewest", 11, 0, 0, 14}, {"ingot, most", 11, 0, 2, 16}, {"egg, fewest", 2, 0, 0, 22},
        {"egg, most", 2, 0, 2, 24},      {"plain coin of the ingot event", 11, 1, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A bench for each case keeps coins, odds and leftover draws of one row out of the next.
        BoardPlayBench local;
        local.board.loadBoard(makeLevel(5, stripes(5, 5), 2));
        local.profile.assetVersionNumber = c.event;
        local.random.offset(1).offset(1).offset(c.eventDraw);
        local.board.generateMagicCoin();
        Slot& cell = local.slot(1, 1);
        EXPECT_TRUE(cell.hasAnyBonus());
        // Queued after the drop because an egg also draws its picture while being placed; queued
        // earlier, this value would be taken for the picture.
        local.random.offset(static_cast<std::uint32_t>(c.coinDraw));
        cell.toggle(local.board.palette()[0], 0, false, false);
        EXPECT_EQ(local.player.coins, c.coins);
        EXPECT_FALSE(cell.hasAnyBonus());
    }
}

// The fourth draw selects the picture, and 3 is the highest of the indices 0 to 3.
TEST_F(Coins, AnEggShowsOneOfItsFirstFourPictures) {
    bench.profile.assetVersionNumber = 2;
    bench.random.offset(3).offset(0).offset(0).offset(3);  // an egg on (0, 3), picture 3
    bench.board.generateMagicCoin();
    EasterEgg* egg = bench.slot(0, 3).GeteasterEgg();
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->eggPicture, 3);
    EXPECT_TRUE(egg->isinitiated);
}

TEST_F(Coins, AHiddenIngotIsStillCaughtAndPaysItsBonus) {
    bench.profile.assetVersionNumber = 11;
    bench.random.offset(4).offset(2).offset(0);  // an ingot on (2, 4)
    bench.board.generateMagicCoin();
    Slot& cell = bench.slot(2, 4);
    ChineseIngot* ingot = cell.GetChineseIngot();
    ASSERT_NE(ingot, nullptr);
    EXPECT_TRUE(ingot->IngotObject->activeSelf());

    // Hiding concerns the picture alone. The cell's flag must survive, since the flag and not the
    // visible object decides whether the paint below pays.
    bench.board.HideAllCoins(true);
    EXPECT_FALSE(ingot->gameObject().activeSelf()) << "the picture went back to the pool";
    EXPECT_TRUE(cell.hasAChineseIngot);

    bench.random.offset(1);
    paint(2, 4, 0);
    // 12 for the ingot plus 2 + 1 coins.
    EXPECT_EQ(bench.player.coins, 15);
    EXPECT_FALSE(cell.hasAChineseIngot);
}

TEST_F(Coins, AnIngotPlacedWhileTheHintsAreHiddenIsInvisible) {
    // Set before the drop, because this test is about an ingot created while hints are already
    // off; the previous one hides an ingot that was visible.
    bench.settings.hideCoinHint = true;
    bench.profile.assetVersionNumber = 11;
    bench.random.offset(0).offset(0).offset(0);
    bench.board.generateMagicCoin();
    ChineseIngot* ingot = bench.slot(0, 0).GetChineseIngot();
    ASSERT_NE(ingot, nullptr);
    EXPECT_FALSE(ingot->IngotObject->activeSelf());
}

TEST_F(Coins, ACellStartsTheNextLevelWithoutTheBonusesOfThisOne) {
    bench.profile.assetVersionNumber = 11;
    bench.random.offset(3).offset(3).offset(0);  // an ingot on (3, 3)
    bench.board.generateMagicCoin();
    ChineseIngot* ingot = bench.slot(3, 3).GetChineseIngot();
    ASSERT_NE(ingot, nullptr);
    // The third draw of 1 makes this a plain coin although the ingot event is still on, so the
    // reload has two kinds of bonus to clear.
    bench.random.offset(1).offset(1).offset(1);  // a coin on (1, 1)
    bench.board.generateMagicCoin();
    ASSERT_TRUE(bench.slot(1, 1).hasAMagicCoin);

    bench.board.loadBoard(makeLevel(5, stripes(5, 5), 2, 2));
    // The index runs line by line: 7 is cell (1, 2). Checking all 25 cells also catches a bonus
    // carried over to another cell.
    for (int i = 0; i < 25; ++i) EXPECT_FALSE(bench.slot(i / 5, i % 5).hasAnyBonus());
    // The pointer from the old level is still usable because the object is pooled, not destroyed.
    // It must be inactive and marked uninitiated so that its next use sets it up afresh.
    EXPECT_FALSE(ingot->gameObject().activeSelf());
    EXPECT_FALSE(ingot->isinitiated);
}

// ---------------------------------------------------------------- madness

namespace {

// Madness-mode bonuses on a 5 by 5 board. The board is loaded by start() and not by a constructor,
// since tool, turn and training have to be in place before the load.
class MadnessBonuses : public ::testing::Test {
protected:
    void start(BoardLevelPlay::bonusName tool, int turn, bool training = false, int columns = 5) {
        bench.madness(tool, turn, training);
        bench.board.loadBoard(makeLevel(columns, stripes(columns == 5 ? 5 : 10, columns), 2));
    }
    // The draws of a drop on (line, column) with c, the season draw d and,
    // for a timer, the draw of its value.
    void drop(int line, int column, std::uint32_t c, std::uint32_t d, std::uint32_t timer = 0) {
        // The timer draw is queued whatever the bonus turns out to be; only a timer consumes it.
        bench.random.offset(column).offset(line).offset(c).offset(d).offset(timer);
        bench.board.generateMagicCoin();
        // Removes a timer draw nobody consumed; left in the queue, it would be read as the column
        // of the next drop.
        bench.random.clear();
    }

    BoardPlayBench bench;
};

}  // namespace

TEST_F(MadnessBonuses, InTurnThreeAPointsBonusIsWorthOnlyOneOrTwoHundred) {
    start(BoardLevelPlay::madPencil, 3);
    // With d at 1 the season tool is out of play and c alone decides. In turn 3 the limit is 3 +
    // 10 = 13: 9 gives 100 points, 13 still gives 200, and 14 is the first to give a timer.
    drop(0, 0, 9, 1);
    ASSERT_NE(bench.slot(0, 0).GetMagicPoint(), nullptr);
    EXPECT_EQ(bench.slot(0, 0).GetMagicPoint()->PointValue, 100);
    drop(0, 1, 13, 1);
    ASSERT_NE(bench.slot(0, 1).GetMagicPoint(), nullptr);
    EXPECT_EQ(bench.slot(0, 1).GetMagicPoint()->PointValue, 200);
    drop(0, 2, 14, 1);
    EXPECT_EQ(bench.slot(0, 2).GetMagicPoint(), nullptr);
    EXPECT_NE(bench.slot(0, 2).GetMagicTimer(), nullptr) << "c above turn + 10: extra time instead";
    EXPECT_EQ(bench.board.coinGeneratedCounter, 3);
}

TEST(MadnessBonusesTable, TheSeasonDrawOfNoughtGivesTheSeasonTool) {
    // Pairs a tool with the cell flag it must raise. The pointer to member lets one loop body read
    // a different flag for each row.
    struct Case {
        BoardLevelPlay::bonusName tool;
        bool Slot::*flag;
    };
    for (const Case c : {Case{BoardLevelPlay::madPencil, &Slot::hasAMagicPencil},
                         Case{BoardLevelPlay::snowballs, &Slot::hasAMagicSnowball},
                         Case{BoardLevelPlay::fish, &Slot::hasAMagicFish},
                         Case{BoardLevelPlay::fallingstar, &Slot::hasAMagicStar}}) {
        BoardPlayBench local;
        local.madness(c.tool, 1);
        local.board.loadBoard(makeLevel(5, stripes(5, 5), 2));
        // c is 40, well above turn + 10 = 11, so no points bonus gets in the way; the final 0 is
        // the season draw.
        local.random.offset(2).offset(2).offset(40).offset(0);
        local.board.generateMagicCoin();
        EXPECT_TRUE(local.slot(2, 2).*c.flag) << c.tool;
        EXPECT_FALSE(local.board.canGenerateCoins);
    }
}

TEST_F(MadnessBonuses, ACaughtSnowballBonusAlwaysAddsTwoSnowballsAndFifteenPoints) {
    start(BoardLevelPlay::snowballs, 1);
    bench.board.MagicSnowballCount = 3;
    drop(1, 1, 40, 0);
    ASSERT_TRUE(bench.slot(1, 1).hasAMagicSnowball);
    MagicSnowball* bonus = bench.slot(1, 1).GetMagicSnowball();
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->BonusTime, 15);

    // No scene time has passed since the drop, so the countdown still stands at 15 when the bonus
    // is caught.
    bench.slot(1, 1).toggle(bench.board.palette()[0], 0, false, false);
    EXPECT_EQ(bench.board.MagicSnowballCount, 5);
    EXPECT_EQ(bench.play.bonusPoints, 15);
    EXPECT_EQ(bench.magicButton->label->text, "5");
    EXPECT_FALSE(bonus->gameObject().activeSelf());
    // Catching a bonus takes it off the pending count, which limits the drops in the last thirty
    // seconds.
    EXPECT_EQ(bench.board.coinGeneratedCounter, 0);
    EXPECT_EQ(bench.play.happy, 1);
}

TEST_F(MadnessBonuses, ACaughtTimerAddsItsSecondsAndPointsAndALostOneNothing) {
    start(BoardLevelPlay::madPencil, 3);
    // In turn 3 the value is 20 plus the draw: 20 + 17 = 37.
    drop(0, 0, 40, 1, 17);  // 37 s
    MagicTimer* timer = bench.slot(0, 0).GetMagicTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->BonusTime, 37);
    EXPECT_EQ(timer->timerText->text, "37");
    bench.slot(0, 0).toggle(bench.board.palette()[0], 0, false, false);
    EXPECT_EQ(bench.play.bonusSeconds, 37);
    EXPECT_EQ(bench.play.bonusPoints, 37);

    // A second timer, of 20 + 0 seconds, painted with the wrong colour: the total has to stay at
    // 37 rather than reach 57.
    drop(0, 1, 40, 1);
    ASSERT_TRUE(bench.slot(0, 1).hasAMagicTimer);
    bench.slot(0, 1).toggle(bench.board.palette()[1], 1, false, false);
    EXPECT_EQ(bench.play.bonusSeconds, 37);
    EXPECT_FALSE(bench.slot(0, 1).hasAMagicTimer);
    EXPECT_EQ(bench.play.angry, 1);
}

TEST(MadnessBonusesTable, TheTimerIsWorthLessInLaterTurns) {
    // The base is 20 seconds in turns 3 and 7 and 15 in turn 12, with the draw added: 20 + 29 =
    // 49, 20 + 24 = 44, 15 + 9 = 24.
    struct Case {
        int turn;
        std::uint32_t offset;
        int seconds;
    };
    for (const Case c : {Case{3, 0, 20}, Case{3, 29, 49}, Case{7, 24, 44}, Case{12, 0, 15}, Case{12, 9, 24}}) {
        BoardPlayBench local;
        local.madness(BoardLevelPlay::madPencil, c.turn);
        local.board.loadBoard(makeLevel(5, stripes(5, 5), 2));
        // c is 49 because it must exceed turn + 10 in all rows, 22 at the most; d is 1 to keep the
        // season tool out.
        local.random.offset(0).offset(0).offset(49).offset(1).offset(c.offset);
        local.board.generateMagicCoin();
        ASSERT_NE(local.slot(0, 0).GetMagicTimer(), nullptr) << c.turn;
        EXPECT_EQ(local.slot(0, 0).GetMagicTimer()->BonusTime, c.seconds) << c.turn;
    }
}

TEST_F(MadnessBonuses, TrainingNeverDropsABonus) {
    start(BoardLevelPlay::madPencil, 1, true);
    for (int i = 0; i < 5; ++i) {
        // Only a column and a line are queued. Training still picks a cell and counts the attempt,
        // but places nothing on it.
        bench.random.offset(i).offset(0);
        bench.board.generateMagicCoin();
        EXPECT_FALSE(bench.slot(0, i).hasAnyBonus());
    }
    EXPECT_EQ(bench.board.coinGeneratedCounter, 5);
    EXPECT_TRUE(bench.random.scriptUsedUp());
}

TEST_F(MadnessBonuses, TheLastThirtySecondsDropOnEveryNewBestUpToFivePending) {
    start(BoardLevelPlay::madPencil, 1);
    bench.neighbours.time = 20;  // seconds left
    for (int column = 0; column < 5; ++column) {
        // No leading odds draw: in the last seconds RandomMagicCoin goes straight to the column.
        // Each pass queues exactly the five draws of a timer drop, on a different cell of the top
        // line, and drops even though earlier bonuses are still waiting.
        bench.random.offset(column).offset(0).offset(40).offset(1).offset(0);
        bench.board.RandomMagicCoin();
    }
    EXPECT_EQ(bench.board.coinGeneratedCounter, 5);
    // Comparing the draw count shows that the sixth call stops before drawing, not merely that it
    // placed nothing.
    const int draws = bench.random.draws;
    bench.board.RandomMagicCoin();
    EXPECT_EQ(bench.random.draws, draws) << "five pending: no more drops";
}

TEST_F(MadnessBonuses, AnExpiredBonusGivesNothingAndLetsTheNextOneDrop) {
    start(BoardLevelPlay::snowballs, 1);
    drop(2, 2, 40, 0);
    MagicSnowball* bonus = bench.slot(2, 2).GetMagicSnowball();
    ASSERT_NE(bonus, nullptr);
    ASSERT_FALSE(bench.board.canGenerateCoins);
    ASSERT_EQ(bench.board.coinGeneratedCounter, 1);

    // A tick every 73 fixed steps (72 for the first), 15 ticks.
    const float step = bench.scene.time().fixedDeltaTime;
    // 72 + 73 * 13 = 1021 steps make 14 ticks, so 15 has counted down to 1 and the bonus is still
    // there. The extra 0.001 is a margin against rounding in the product.
    bench.scene.runFor(step * (72 + 73 * 13) + 0.001, step);
    EXPECT_EQ(bonus->BonusTime, 1);
    EXPECT_TRUE(bench.slot(2, 2).hasAMagicSnowball);
    // The fifteenth tick brings the count to 0: the bonus leaves the cell, its object is pooled,
    // and both the drop permission and the pending count are restored.
    bench.scene.runFor(step * 73, step);
    EXPECT_FALSE(bench.slot(2, 2).hasAMagicSnowball);
    EXPECT_FALSE(bonus->gameObject().activeSelf());
    EXPECT_TRUE(bench.board.canGenerateCoins);
    EXPECT_EQ(bench.board.coinGeneratedCounter, 0);

    bench.slot(2, 2).toggle(bench.board.palette()[0], 0, false, false);
    EXPECT_EQ(bench.board.MagicSnowballCount, 0) << "its cell's next paint settles nothing";
}

TEST(MadnessBonusesTable, ASpringFlowerGrowsWithTheBestCompletion) {
    // Board size, turn and best completion against the expected stage and score. Below full size
    // the score is proportional to the stage: 0.4 * 1000 = 400 in the 10-column rows, 0.8 * 200 =
    // 160 in the 5-column ones. Full size pays more than that line would give, 2500 and 250. Note
    // that 96 of 100 cells stays at 0.8 while 24 of 25, the same share, is full grown.
    struct Case {
        int columns;
        int turn;
        int best;
        float stage;
        int score;
    };
    const Case cases[] = {
        {10, 13, 0, 0, 0},     {10, 13, 1, 0.2f, 200},  {10, 13, 25, 0.4f, 400},
        {10, 13, 96, 0.8f, 800}, {10, 13, 97, 1, 2500}, {5, 2, 24, 1, 250},
        {5, 2, 23, 0.8f, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " columns, best " + std::to_string(c.best));
        BoardPlayBench local;
        local.madness(BoardLevelPlay::madPencil, c.turn);
        // The season and the draws come before the load, because loadBoard itself places the
        // flowers.
        local.play.currentSeason = BoardLevelPlay::Spring;
        local.random.offset(0).offset(0);  // the first flower on (0, 0); the others wherever
        local.board.loadBoard(makeLevel(c.columns, stripes(c.columns == 5 ? 5 : 10, c.columns), 2));
        ASSERT_FALSE(local.board.MadnessBoardObjects.empty());
        FlottingStar* flower = local.slot(0, 0).GetFlottingStar();
        ASSERT_NE(flower, nullptr);
        local.board.maxOfCompletion = c.best;
        // The best was written straight into the board, so one frame has to run for the flower to
        // take up its new stage.
        local.scene.step(1.0f / 60);
        EXPECT_FLOAT_EQ(flower->actualAdvancement, c.stage);
        EXPECT_EQ(flower->ScoreValue(), c.score);
    }
}

TEST_F(MadnessBonuses, AFullGrownFlowerCaughtAddsTenSecondsAndItsScore) {
    bench.madness(BoardLevelPlay::madPencil, 2);
    bench.play.currentSeason = BoardLevelPlay::Spring;
    bench.random.offset(1).offset(1);
    bench.board.loadBoard(makeLevel(5, stripes(5, 5), 2));
    FlottingStar* flower = bench.slot(1, 1).GetFlottingStar();
    ASSERT_NE(flower, nullptr);
    // 24 of 25 cells is the full-grown stage, which is worth 250 in turn 2.
    bench.board.maxOfCompletion = 24;
    bench.scene.step(1.0f / 60);

    bench.slot(1, 1).toggle(bench.board.palette()[0], 0, false, false);
    EXPECT_EQ(bench.play.bonusSeconds, 10);
    EXPECT_EQ(bench.play.bonusPoints, 250);
    EXPECT_FALSE(bench.slot(1, 1).hasAFlottingStar);
    // The score text exists right after the catch and is released by the time the flower goes
    // inactive, so a reused flower starts without an old text.
    ASSERT_NE(flower->scoreText.get(), nullptr);
    bench.scene.runFor(0.5);
    EXPECT_FALSE(flower->gameObject().activeSelf());
    EXPECT_EQ(flower->scoreText.get(), nullptr);
}

namespace {

// A chest hides coins, sinks one line for every three touches, and ends by being opened, landing
// on a painted cell or falling off the last line. Tests drive the touch counter directly instead
// of painting, so the sinking can be checked alone.
class PirateChest : public ::testing::Test {
protected:
    // A chest on the top line, column `column`, worth `reward` coins.
    FlottingChest& place(int column, int reward) {
        bench.madness(BoardLevelPlay::madPencil, 6);
        bench.play.currentSeason = BoardLevelPlay::Pirate;
        // The reward is 4 plus the last draw, so 9 coins queue a 5; `reward` must not be below 4,
        // as a draw cannot be negative.
        bench.random.offset(0).offset(column).offset(reward - 4);
        bench.board.loadBoard(makeLevel(5, stripes(5, 5), 2));
        FlottingChest* chest = bench.slot(0, column).GetMagicChest();
        EXPECT_NE(chest, nullptr);
        return *chest;
    }

    BoardPlayBench bench;
};

}  // namespace

TEST_F(PirateChest, AChestAboveAnEmptyCellSinksEveryThreeTouchesAndGlidesDown) {
    FlottingChest& chest = place(2, 9);
    EXPECT_TRUE(bench.board.hasASpecialObject);
    EXPECT_EQ(bench.board.specialObjectSlot.get(), &bench.slot(0, 2));
    EXPECT_EQ(chest.reward, 9);
    EXPECT_EQ(chest.countdowntext->text, "3");

    // The text shows the touches left: 3 - 2 = 1 after the second. The third moves the chest and
    // starts again at 3.
    chest.setColoredSquareCounter(1);
    chest.setColoredSquareCounter(2);
    EXPECT_EQ(chest.countdowntext->text, "1");
    chest.setColoredSquareCounter(3);
    EXPECT_EQ(chest.countdowntext->text, "3");
    // Ownership changes at once, while the picture is still gliding: the cell flags, the owner and
    // the board's special slot must already agree on the new cell.
    EXPECT_EQ(chest.ownerSlot.get(), &bench.slot(1, 2));
    EXPECT_TRUE(bench.slot(1, 2).hasAMagicChest);
    EXPECT_FALSE(bench.slot(0, 2).hasAMagicChest);
    EXPECT_EQ(bench.board.specialObjectSlot.get(), &bench.slot(1, 2));
    EXPECT_EQ(chest.reward, 9) << "the reward moves with it";
    // Long enough for the glide to end; the chest then rests exactly on its parent's origin and
    // reports itself stable.
    bench.scene.runFor(5);
    EXPECT_EQ(chest.transform().localPosition, engine::Vec3::zero());
    EXPECT_TRUE(chest.isStable);
}

TEST_F(PirateChest, AChestOnTheLastLineIsLostAtItsThirdTouch) {
    FlottingChest& chest = place(0, 5);
    for (int line = 0; line < 4; ++line)
        for (int touch = 1; touch <= 3; ++touch) chest.setColoredSquareCounter(touch);
    ASSERT_EQ(chest.ownerSlot.get(), &bench.slot(4, 0));
    for (int touch = 1; touch <= 3; ++touch) chest.setColoredSquareCounter(touch);
    // The board forgets the chest immediately, but the angry reaction and the return to the pool
    // follow later, hence the two separate runs below.
    EXPECT_FALSE(bench.board.hasASpecialObject);
    EXPECT_FALSE(bench.slot(4, 0).hasAMagicChest);
    bench.scene.runFor(1);
    EXPECT_EQ(bench.play.angry, 1) << "the miss shows after 0.75 s";
    EXPECT_EQ(bench.player.coins, 0);
    bench.scene.runFor(2);
    EXPECT_FALSE(chest.gameObject().activeSelf());
}

TEST_F(PirateChest, SinkingOntoARightlyPaintedCellGivesTheCoinsButNotThePoints) {
    FlottingChest& chest = place(3, 7);
    // Cell (1, 3) lies directly under the chest and is painted rightly beforehand, so the third
    // touch has no empty cell to sink to.
    bench.slot(1, 3).toggle(bench.board.palette()[0], 0, false, false);
    for (int touch = 1; touch <= 3; ++touch) chest.setColoredSquareCounter(touch);
    bench.scene.runFor(1);
    EXPECT_EQ(bench.player.coins, 7);
    EXPECT_EQ(bench.board.CoinsCatchedInOneGame(), 7);
    EXPECT_EQ(bench.play.bonusPoints, 0);
}

TEST_F(PirateChest, PaintingTheChestsCellRightOpensItWithFifteenPoints) {
    FlottingChest& chest = place(1, 6);
    // Painting the cell the chest stands on pays coins and points at once; only the pooling of the
    // object needs scene time.
    bench.slot(0, 1).toggle(bench.board.palette()[0], 0, false, false);
    EXPECT_EQ(bench.play.bonusPoints, 15);
    EXPECT_EQ(bench.player.coins, 6);
    EXPECT_FALSE(bench.board.hasASpecialObject);
    bench.scene.runFor(2);
    EXPECT_FALSE(chest.gameObject().activeSelf());
}

TEST_F(MadnessBonuses, InSpringEveryPaintPunchesTheFlowers) {
    bench.madness(BoardLevelPlay::madPencil, 2);
    bench.play.currentSeason = BoardLevelPlay::Spring;
    bench.random.offset(0).offset(0);
    bench.board.loadBoard(makeLevel(5, stripes(5, 5), 2));
    ASSERT_EQ(bench.board.MadnessBoardObjects.size(), 1u) << "one flower on a board of 5 columns";
    engine::GameObject& flower = *bench.board.MadnessBoardObjects.front();

    // The painted cell is not the flower's own, which shows that the punch reaches flowers
    // elsewhere on the board.
    bench.slot(3, 3).toggle(bench.board.palette()[0], 0, false, false);
    EXPECT_FALSE(bench.board.listOfBoardTweens.empty());
    // 0.03 s falls inside the punch, when the scale is off; 0.1 s later it must be exactly one
    // again, or repeated paints would leave the flower deformed.
    bench.scene.runFor(0.03);
    EXPECT_NE(flower.transform().localScale, engine::Vec3::one());
    bench.scene.runFor(0.1);
    EXPECT_EQ(flower.transform().localScale, engine::Vec3::one());
}
