/*
 * Ends a level, from the winning check or the run out of time to the win screen. victoryRoutine
 * lets one victory through at a time, waits, then calls displayVictory, which closes the level,
 * fills the screen, pays experience, stores progress and saves. A madness level ends as a won turn
 * or as the end of the run, and the flag set there tells takeRandomExit whether to go on. Profile
 * and settings are changed on the main thread; leaderboard writes go to a worker.
 */
#include <algorithm>

#include "board/Board.h"
#include "board/Game.h"
#include "board/PaintThumbnail.h"
#include "board/PaintingHeatMap.h"
#include "cat/CatAvatar.h"
#include "data/Achievements.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"
#include "online/AnalyticsManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/tasks/ThreadPool.h"
#include "platform/texture/Sprite.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "screens/IncrementalText.h"
#include "screens/TextUtilsBV.h"

namespace {

constexpr int MAX_MADNESS_EXPERIENCE = 5000;
constexpr const char* CHEST_TITLE = "Rizuzaderudo !";

// Hands a leaderboard write to a worker; the game does not wait for it.
void runOnWorker(GameOnline::NetworkJob job, const char* what) {
    // An empty job means that there is nothing to send, so it is dropped without a warning.
    if (!job) return;
    if (!engine::ThreadPool::shared().post(std::move(job)))
        engine::Log::warning(std::string("the ") + what + " leaderboard write could not be started");
}

}  // namespace

// Points for one won turn, in steps: outside Spring, turns 1 to 3 give 250 each, 4 to 6 give 1000,
// 7 to 10 give 2000, and from turn 11 on each gives 5000.
int Game::madnessTurnPoints(int turn, bool spring) {
    if (turn <= 3) return spring ? 50 : 250;
    if (turn <= 6) return spring ? 425 : 1000;
    if (turn <= 10) return spring ? 925 : 2000;
    return spring ? 2425 : 5000;
}

int Game::madnessExperience(int turn) {
    // The product is made in long long so that a huge turn number cannot overflow before the cap
    // applies. Turn 7 gives 700; from turn 50 on the result stays at 5000.
    return static_cast<int>(std::min<long long>(100LL * turn, MAX_MADNESS_EXPERIENCE));
}

// ---------------------------------------------------------------- the victory routine

engine::Routine Game::waitForVictory(float delay) { return victoryRoutine(delay, false); }

// Same routine as a win; the flag is what later makes displayVictory end the run instead of
// counting a won turn.
engine::Routine Game::waitForTimeOut(float delay) { return victoryRoutine(delay, true); }

engine::Routine Game::victoryRoutine(float delay, bool byTimeOut) {
    // A full board in hypothesis mode is not a win yet: the routine ends without touching the
    // victory state.
    if (isInHypotheseModeValue) {
        co_await engine::waitSeconds(0.1);
        co_return;
    }
    // One victory per level: every later winning check of the same board (a
    // recheck of all lines and columns finds the win 25 times on 15 x 10) starts nothing.
    if (victoryPending_ || gameIsOver) co_return;
    victoryPending_ = true;
    victoryByTimeOut_ = byTimeOut;
    // A victory stopped before it ended the level (its object left the scene,
    // or it found the level not playable) leaves nothing pending, so the next
    // winning check starts it again.
    // The level goes on as before it, clock included, so a run out of time
    // tries again at the next fixed step.
    struct Pending {
        Game& game;
        bool pausedBefore;
        ~Pending() {
            if (game.gameIsOver) return;
            game.victoryPending_ = false;
            game.victoryByTimeOut_.reset();
            game.pause = pausedBefore;
        }
    } pending{*this, pause};

    // A madness clock runs down and gains bonus seconds, so its value is not the time played.
    if (!isMadnessTurn())
        if (PlayerInfo* p = profile()) p->addPlayingTime(static_cast<int>(timeFromStartValue));
    pause = true;
    if (neighbours.sound) neighbours.sound->playSound(BoardSoundPlayer::JINGLE);
    co_await engine::waitSeconds(delay);
    // Hypothesis mode may have been entered during the wait; displayVictory then returns without
    // ending the level and the guard above undoes the pending state.
    displayVictory();
}

void Game::displayAngryCat() {
    if (CatAvatar* cat = CatAvatar::Instance; cat && !isInHypotheseModeValue) cat->beAngry();
}

// ---------------------------------------------------------------- the win screen

void Game::resetWinScreen() {
    setShown(staryParticlesystem, false);
    setShown(madnessVictoryLabel, false);
    if (superlatifText) superlatifText->gameObject().setActive(false);
    setShown(madnessPaintingBackground, false);
    setShown(madnessFakeBubble, false);
    setShown(bonusTimeObject, false);
    setShown(victoryLabel, true);
    setMagicToggleOff();
}

// The order matters: the outcome is fixed first, the level is closed, the picture is drawn,
// experience is paid, and the popup and the save come after. Runs at most once to its end for a
// level, since gameIsOver stops a second call.
void Game::displayVictory() {
    resetWinScreen();
    if (isInHypotheseModeValue || gameIsOver) return;

    PlayerInfo* p = profile();
    Board* b = board.get();
    const bool madness = IsRandomPro();
    const bool training = madness && isRandomProTraining();
    const int seconds = static_cast<int>(timeFromStartValue);
    // Won or timed out is decided by the event that started the victory, not
    // by the clock afterwards: a turn won in its last second is a won turn.
    const bool runOver = madness && !training && victoryByTimeOut_.value_or(seconds <= 0);
    // True for each level outside madness as well, so it has to be combined with madness to mean a
    // won turn.
    const bool timeLeft = !runOver;
    const int coins = b ? b->CoinsCatchedInOneGame() : 0;

    // coinsCollected is a record for one level, not a total: with 12 stored, a level with 9 coins
    // changes nothing and one with 15 raises it to 15.
    if (!madness && p && coins > p->coinsCollected) {
        p->feedAchievement(Achievements::GOLD_MINER, coins, true);
        p->coinsCollected = coins;
    }

    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        if (!madness) analytics->analyseCoinsCatched(coins);
        if (runOver && p) analytics->analyseQuilmarMadness(p->randomPoints);
    }

    touchAction = false;
    // From here on quitGame no longer saves or abandons the level, victoryRoutine starts nothing
    // more, and the story exit reports a victory.
    gameIsOver = true;
    pause = true;
    oldMousePosition = {};

    // The cat does not cheer in a story level, nor when a madness run ends before turn 2.
    if (CatAvatar* cat = CatAvatar::Instance; cat && !IsStory && (!madness || timeLeft || RandomTurn() >= 2))
        cat->BeHappyOnce();

    if (finalTimeTxt) finalTimeTxt->gameObject().setActive(true);
    // Switched off for each result; showWinPicture turns it on again when there is a heat map to
    // show.
    if (PaintingHeatMap* heat = winHeatMap.get()) heat->isSet = false;
    if (b && b->winObject) b->winObject->setActive(true);

    if (!isMadnessTurn()) {
        if (randomProText) randomProText->gameObject().setActive(false);
        if (randomProBestText) randomProBestText->gameObject().setActive(false);
        if (randomProSeasonText) randomProSeasonText->gameObject().setActive(false);
        setShown(levelCodeObject, false);
        if (!madness && winCoinsTxt) {
            winCoinsTxt->gameObject().setActive(true);
            winCoinsTxt->text = coins > 0 ? "+" + std::to_string(coins) : std::to_string(coins);
        }
    }

    if (timeLeft) {
        showWinPicture(madness);
    } else {
        if (finalTimeTxt) finalTimeTxt->gameObject().setActive(false);
        if (winPaintThumbnail) winPaintThumbnail->gameObject().setActive(false);
        if (RandomTurn() < 1) {
            setShown(madnessReturnButton, false);
            setShown(backgroundQuilmarMadness, false);
        } else {
            setShown(backgroundQuilmarMadness, true);
            setShown(madnessReturnButton, false);
            if (neighbours.madness) neighbours.madness->displayFinalPainting();
        }
    }

    if (b) b->gameObject().setActive(false);
    setShown(buttonsBg, false);
    setShown(topUI, false);

    // RandomTurn still holds the turn just played, as takeRandomExit raises it only when the
    // player leaves.
    payExperienceAndProgress(madness, runOver);

    if (runOver)
        showMadnessRunEnd();
    else if (madness)
        showMadnessTurnWon();

    // True for a won madness turn or training level, where the popup offers the next one; false
    // for other levels and for the end of a run.
    if (neighbours.popups) neighbours.popups->displayWinPopup(madness && timeLeft);

    // These two achievements need a board of at least 15 lines and 10 columns.
    if (!madness && p && b && b->numberOfLines > 14 && b->numberOfColumns > 9) {
        if (timeFromStartValue <= 60) p->feedAchievement(Achievements::SPEED_PAINTING, 1, true);
        if (!b->hasDoneOneError) p->feedAchievement(Achievements::IMPLACABLE_LOGIC, 1, true);
    }

    // Must come before the save, or the won level would still be stored as one to continue.
    clearWonLevelInProgress(madness);
    DataContext::current().save();
}

void Game::showWinPicture(bool madness) {
    setShown(backgroundQuilmarMadness, false);
    if (finalTimeTxt) {
        finalTimeTxt->text = TextUtilsBV::getStringTimer(static_cast<int>(timeFromStartValue));
        finalTimeTxt->gameObject().setActive(!isMadnessTurn());
    }

    PaintThumbnail* thumbnail = winPaintThumbnail.get();
    // A tween still running from the last picture would keep writing the scale set below.
    winPaintThumbnailTween.kill();
    if (thumbnail) thumbnail->screens = neighbours.screens;
    if (madness) {
        if (thumbnail) {
            engine::Transform& t = thumbnail->transform();
            // A madness picture grows from 0.4 to 0.6, the others from 0.8 to full size.
            t.localScale = {0.4f, 0.4f, 0.4f};
            thumbnail->drawTexture(currentLevelStruct, true);
            winPaintThumbnailTween =
                engine::tween::scaleTo(t, engine::Vec3{0.6f, 0.6f, 1}, 0.5f).setEase(engine::Ease::OutBack);
        }
        setShown(madnessReturnButton, true);
    } else {
        if (thumbnail) {
            engine::Transform& t = thumbnail->transform();
            t.localScale = {0.8f, 0.8f, 0.8f};
            thumbnail->drawTexture(currentLevelStruct, false);
            winPaintThumbnailTween =
                engine::tween::scaleTo(t, engine::Vec3{1, 1, 1}, 0.5f).setEase(engine::Ease::OutBack);
        }
        if (Board* b = board.get()) {
            const std::shared_ptr<engine::Texture2D> heat = b->GetHeatMapTexture();
            if (PaintingHeatMap* switcher = winHeatMap.get()) {
                switcher->HeatMapRefSprite = engine::Sprite::create(heat, engine::Vec2{0.5f, 0.5f});
                // Taken after drawTexture, so that it is the sprite of the painting just won.
                switcher->PaintingRefSprite = thumbnail && thumbnail->paintedImage ? thumbnail->paintedImage->sprite : nullptr;
                switcher->isSet = true;
            }
            const PaintingsSO* database = currentPaintingSO();
            if (database && database->getPaintingGroup() == Constants_quilmar::BRIMSEL_PAINTING)
                checkBrimselHeatMapPart(currentLevelStruct.id % 10, *heat, b->GetBrimselHeatMapCode());
        }
    }
    if (thumbnail) {
        engine::tween::punchRotation(thumbnail->transform(), {0, 306, 0}, 0.5f, 10, 1);
        thumbnail->gameObject().setActive(true);
    }
}

// Works out the experience for the level and leaves half of it in the profile, where
// showMenuHeader picks it up on the way out.
void Game::payExperienceAndProgress(bool madness, bool runOver) {
    PlayerInfo* p = profile();
    if (!p) return;
    PaintingsSO* database = currentPaintingSO();
    const PaintingStructClass* painting = currentPaintingStruct();
    int xp = 0;

    if (madness) {
        // Paid for the turn reached, whether it was won or the time ran out.
        xp = madnessExperience(RandomTurn());
    } else if (IsRandom()) {
        // A random level played from a painting gives experience, but its time is not stored as
        // progress.
        if (database && painting) {
            xp = database->getXp(*painting, true);
            if (!IsStory) p->feedAchievement(Achievements::PERFECT, database->getStars(*painting), true);
        }
    } else if (database && painting) {
        // Read before SetLevelFinished, which may itself finish the painting; read afterwards, the
        // first completion could not be told from a replay.
        const bool wasFinished = database->IsPaintingFinished(*painting);
        database->SetLevelFinished(currentLevelStruct.id, static_cast<int>(timeFromStartValue));
        xp = database->getXp(*painting, false);
        if (!IsStory) {
            p->feedAchievement(Achievements::PERFECT, database->getStars(*painting), true);
            // Only the win that finishes the weekly painting counts; a replay of
            // a level of a finished painting changes neither tickets nor the board.
            if (database->getPaintingGroup() == Constants_quilmar::BRIMSEL_PAINTING && !wasFinished &&
                database->IsPaintingFinished(*painting))
                submitFirstBrimselCompletion(*painting);
        }
    } else {
        engine::Log::warning("level " + std::to_string(currentLevelStruct.id) +
                             " won without a painting: no time is stored");
    }
    // The fraction is dropped: 75 experience gives 37, and madness turn 7 with 700 gives 350.
    p->sardineToAddTmp = static_cast<int>(xp * 0.5);
}

// Called once for a weekly painting, by the win that completes it. The time sent is that of the
// whole painting, not of its last level.
void Game::submitFirstBrimselCompletion(const PaintingStructClass& painting) {
    PlayerInfo* p = profile();
    PaintingsSO* database = currentPaintingSO();
    if (!p || !database) return;
    database->UpdatePaintingDoneAndStarsNumber();
    const float totalTime = database->GetPaintingTime(painting);
    ++p->numberOfBrimselLevelCompleted;
    p->feedAchievement(Achievements::SEE_YOU_BRIMSEL, 1, true);
    p->feedAchievement(Achievements::ADDICTED, p->numberOfBrimselLevelCompleted, true);

    // Every change to the profile and settings happens here, on the main
    // thread, before the worker starts: the worker only writes to the cloud.
    const auto seconds = static_cast<std::int64_t>(totalTime);
    // Read once, so that the local record and the cloud write name the same week.
    const int week = p->getCurrentWeek();
    p->TopQuilmaniaTicket();
    if (LocalInfo* device = settings()) {
        device->oldBrimselTime = seconds;
        device->oldBrimselWeek = week;
    }
    // brimselLeaderboardWrite itself runs here, on the main thread; just the job it returns goes
    // to the worker.
    if (neighbours.online) runOnWorker(neighbours.online->brimselLeaderboardWrite(week, seconds), "weekly");
}

void Game::showMadnessRunEnd() {
    PlayerInfo* p = profile();
    if (!p) return;
    const int points = RandomProPoints();
    p->feedAchievement(Achievements::MAD, 1, true);
    p->feedAchievement(Achievements::PRO, points, true);
    setShown(madnessVictoryLabel, true);
    // Makes takeRandomExit send the score and give the reward instead of launching the next turn.
    lostRandomPro = true;
    setShown(victoryLabel, false);

    const LocalInfo* device = settings();
    // Still the score from before this run, because trySendmadnessScore updates it when the player
    // leaves. That is why it can be compared with the new points.
    const std::int64_t seasonScore = device ? device->currentMadnessScore : 0;
    // The all-time best and the season's best show the same text, but only the first is stored
    // here. With 8000 as best and 2000 for the season, 3000 points show the text and leave 8000 in
    // place.
    if (points > p->randomBestPoints) {
        startRoutine(showOffSuperlatifText(DataContext::current().text("best_score")));
        p->randomBestPoints = points;
    } else if (points > seasonScore) {
        startRoutine(showOffSuperlatifText(DataContext::current().text("best_score")));
    }
    if (IncrementalText* counter = madnessFinalScore.get()) {
        // Set to 0 directly, so that the counter starts there and not from the score of an earlier
        // run.
        counter->setTextDirect(0);
        counter->setText(points);
    }
    setLabel(randomProBestText, std::to_string(p->randomBestPoints));
    setLabel(randomProSeasonText, std::to_string(seasonScore));
    if (winCoinsTxt) winCoinsTxt->gameObject().setActive(false);
}

void Game::showMadnessTurnWon() {
    setShown(victoryLabel, false);
    setShown(madnessPaintingBackground, true);
    setShown(madnessFakeBubble, true);
    // Tells takeRandomExit that the run goes on.
    lostRandomPro = false;

    const int points = madnessTurnPoints(RandomTurn(), neighbours.madness && neighbours.madness->isSpringSeason());
    // Added before the labels are filled, so that they show the new total: turn 4 outside Spring
    // takes 750 points to 1750.
    setRandomProPoints(RandomProPoints() + points);
    levelPoints += points;
    setLabel(levelmadnessBonusPoint, "+" + std::to_string(points));
    setShown(levelCodeObject, true);

    // Training counts towards no record, so the three score labels are left alone.
    if (!isRandomProTraining()) {
        const LocalInfo* device = settings();
        const PlayerInfo* p = profile();
        for (engine::Label* label : {randomProText.get(), randomProBestText.get(), randomProSeasonText.get()})
            if (label) label->gameObject().setActive(true);
        setLabel(randomProText, std::to_string(RandomProPoints()));
        setLabel(randomProSeasonText, std::to_string(device ? device->currentMadnessScore : 0));
        setLabel(randomProBestText, std::to_string(p ? p->randomBestPoints : 0));
    }
    // Filled without raising the field's change event. rememberThatlevelCode later reads the code
    // back from this field.
    if (neighbours.madness && levelCodeText) levelCodeText->setTextWithoutNotify(neighbours.madness->LevelCode());
    if (winCoinsTxt) winCoinsTxt->gameObject().setActive(false);
}

void Game::clearWonLevelInProgress(bool madness) {
    PlayerInfo* p = profile();
    if (!p || madness) return;
    const ContinueLevelSaveData& stored = p->continueLevelSaveData;
    const PaintingsSO* database = currentPaintingSO();
    // The record may hold another level, left unfinished earlier: it stays.
    const bool isThisLevel = stored.HasAContinueLevel() && stored.continueLevelId == currentLevelStruct.id &&
                             database && stored.continueLevelPaintingGroup == database->getPaintingGroup();
    if (isThisLevel) p->setContinueLevel(-1, 0, "", 0, Constants_quilmar::BASIC_PAINTING, 0);
}

// The text is taken by value: the routine resumes after the wait, when a string passed by
// reference from the caller would be gone.
engine::Routine Game::showOffSuperlatifText(std::string text) {
    co_await engine::waitSeconds(0.25);
    if (superlatifText) {
        superlatifText->text = text;
        superlatifText->gameObject().setActive(true);
    }
    setShown(staryParticlesystem, true);
}

// ---------------------------------------------------------------- madness scores and rewards

void Game::trySendmadnessScore(std::int64_t score) {
    LocalInfo* device = settings();
    // An equal score is not sent again; only a higher one replaces the season's score.
    if (!device || device->currentMadnessScore >= score) return;
    device->currentMadnessScore = score;
    // Marked pending here, on the main thread; the worker only writes to the cloud.
    device->needToSendMadnessScore = true;
    // Without the online service, the score stays marked as pending in the settings.
    if (neighbours.online) {
        const std::string season = neighbours.screens ? neighbours.screens->remoteMadnessSeason() : "no_season";
        runOnWorker(neighbours.online->madnessLeaderboardWrite(score, season), "madness");
    }
}

// The reward follows the run's current points: 1999 gives the fish box, 2000 the first chest,
// 10000 the better one.
void Game::giveMadnessReward(int /*points*/) {
    PlayerInfo* p = profile();
    if (!p) return;
    const int points = RandomProPoints();
    if (points < 2000) {
        if (neighbours.popups) neighbours.popups->displaySardineChest();
    } else if (points < 10000) {
        p->AddChest(4, 1, CHEST_TITLE);
    } else if (points < 20000) {
        p->AddChest(5, 1, CHEST_TITLE);
    } else {
        // The second argument grows with each full 10000 points: 25000 gives 2 and 57000 gives 5.
        p->AddChest(5, points / 10000, CHEST_TITLE);
    }
    // Comes on top of the chest and needs more than 50000 points; exactly 50000 does not unlock
    // it.
    if (points > 50000) p->unlockMadnessUltimateItem();
}

void Game::showLevelCode(bool show) { setShown(levelCodeObject, show); }
