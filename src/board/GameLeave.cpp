/*
 * Takes the player out of a level, finished or not, and picks the next screen. quitGame is the
 * entry: it settles the level in progress, clears the board, then hands over to the random, story
 * or gallery exit according to the mode flags, and saves at the end. The random exit carries a
 * madness run from one turn to the next through lostRandomPro, the turn number and the clock,
 * which the victory code has set before.
 */
#include "board/Board.h"
#include "board/Game.h"
#include "cat/CatAvatar.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PaintingStructClass.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"
#include "platform/core/Log.h"

// pDisplaySelectLevel also sends a plain gallery level to its exit; with false, such a level is
// put away and no next screen is chosen. pDontStartNewRandom matters just for a won madness turn,
// where it closes the popup instead of launching the next level.
void Game::quitGame(bool pDisplaySelectLevel, bool pDontStartNewRandom) {
    // One way out per level: a second exit (a key pressed while the first one
    // runs) would pay the level's experience and pick a next screen again.
    if (levelLeft_) {
        engine::Log::warning("the level was already left: this exit is ignored");
        return;
    }
    levelLeft_ = true;

    setMagicToggleOff();
    randomProReady = false;
    if (neighbours.online) neighbours.online->setReadyToSave();
    // The hypothesis is ended before saveCurrentBoard reads the slots from the board.
    if (isInHypotheseModeValue) {
        DestroyHypothese = true;
        if (neighbours.tools) neighbours.tools->cancelHypothese(false);
        isInHypotheseModeValue = false;
    }

    // A finished level skips both branches: its result was already recorded at the win. An
    // unfinished madness run is dropped without sending a score or giving a reward.
    if (!gameIsOver) {
        if (IsRandomPro())
            abandonMadnessRun();
        else
            saveCurrentBoard();
    }

    // The board may be cleared only now, because saveCurrentBoard above takes its slots and coins
    // from it.
    if (Board* b = board.get()) {
        if (b->winObject) b->winObject->setActive(false);
        b->clearBoard();
    }

    if (pDisplaySelectLevel) {
        if (IsRandom()) {
            setIsRandom(false);
            takeRandomExit(pDontStartNewRandom);
        } else if (IsStory) {
            takeStoryExit();
        } else {
            takeLevelExit();
        }
    } else if (IsRandom()) {
        takeRandomExit(pDontStartNewRandom);
    } else if (IsStory) {
        takeStoryExit();
    }

    if (neighbours.screens) neighbours.screens->UpdateCameraColor();
    // Saved last, so that what the chosen exit changed in the profile and settings is included.
    DataContext::current().save();
}

void Game::Continue() {
    // quitGame comes first because its exits still use the board and test which objects are
    // active; hiding first would change the answer in takeStoryExit.
    quitGame(true, false);
    hide();
}

void Game::hide() {
    if (board) board->gameObject().setActive(false);
    gameObject().setActive(false);
}

void Game::abandonMadnessRun() {
    setRandomProPoints(0);
    setRandomTurn(0);
    // The training state is asked for before the run's flags are cleared below.
    setSeasonToolStock(isRandomProTraining());
    lostRandomPro = false;
    setIsRandom(false);
    setIsRandomPro(false);
    if (neighbours.screens) neighbours.screens->clearRunPictures();
}

void Game::showMenuHeader() {
    GameScreens* screens = neighbours.screens;
    if (!screens) return;
    screens->setTopHeaderShown(true);
    // The expansion and the cat's move are skipped when the menu part is already on show.
    if (!screens->isHeaderMenuPartShown()) {
        screens->DisplayMenuUI();
        screens->ExpandTopHeader();
        if (CatAvatar* cat = CatAvatar::Instance) cat->MoveToLeftBottomCorner(false);
    }
    screens->showBottomBar();
    // payExperienceAndProgress left this amount in the profile at the win; here it reaches the
    // header.
    if (const PlayerInfo* p = profile()) screens->addSardine(p->sardineToAddTmp);
    screens->updateTexts(false);
    if (neighbours.sound) neighbours.sound->resumeMusic();
}

void Game::takeRandomExit(bool pDontStartNewRandom) {
    PlayerInfo* p = profile();
    // Kept in a local because the run's flags are cleared further down, while the reward test
    // still needs the answer.
    const bool training = isRandomProTraining();
    if (!IsRandomPro()) {
        if (neighbours.screens) neighbours.screens->DisplayPlayMenu();
        showMenuHeader();
        return;
    }

    // A won turn: the run goes on. The bonus depends on the turn just won, so it is worked out
    // before the turn number rises: outside Spring and the debug setting, turn 3 adds 10 seconds
    // and turn 4 adds 30.
    if (!lostRandomPro && !training) {
        setShown(topUI, true);
        setShown(ReportButton, false);
        const bool spring = neighbours.madness && neighbours.madness->isSpringSeason();
        const bool shortBonus = Constants_quilmar::DEBUG_QUICK_MADNESS_TURN || RandomTurn() <= 3 || spring;
        timeFromStartValue += shortBonus ? 10.0f : 30.0f;
        setRandomTurn(RandomTurn() + 1);
        // Backed up after the clock and the turn have moved on, so the run is stored as the next
        // turn starts.
        backUpMadnessRun();
        if (pDontStartNewRandom) {
            if (neighbours.popups) neighbours.popups->closePopup();
        } else if (neighbours.madness) {
            neighbours.madness->launchRandomProLevels(false);
        }
        return;
    }

    if (p && p->continueTraining) {
        p->continueTraining = false;
        setShown(topUI, true);
        setShown(ReportButton, false);
        if (neighbours.madness) neighbours.madness->launchRandomProTrainingLevel(true);
        return;
    }

    if (neighbours.screens) neighbours.screens->DisplayMadnessMenu(false);
    showMenuHeader();
    // Training plays for nothing: no season score and no reward.
    if (!training) trySendmadnessScore(RandomProPoints());
    setRandomTurn(0);
    if (Board* b = board.get()) {
        if (neighbours.madness && neighbours.madness->seasonTool() == GameMadness::snowballs)
            b->MagicSnowballCount = 5;
        else
            b->RandomPencilCount = 3;
    }
    lostRandomPro = false;
    setIsRandom(false);
    setIsRandomPro(false);
    // giveMadnessReward reads the run's points itself and ignores its argument, so the points must
    // not be zeroed before this call.
    if (!training) giveMadnessReward(RandomProPoints());
    bonusPoint = 0;
    levelPoints = 0;
    setRandomProPoints(0);
}

void Game::takeStoryExit() {
    if (board) board->gameObject().setActive(false);
    GameScreens* screens = neighbours.screens;
    if (screens) {
        screens->setTopHeaderShown(false);
        screens->updateTexts(false);
    }
    // A missing board counts as hidden, but the controller's own object must be inactive too
    // before the upload is tried.
    const bool everythingHidden = !gameObject().activeSelf() && !(board && board->gameObject().activeSelf());
    if (everythingHidden && neighbours.online) neighbours.online->trySaveOnline(false);
    if (screens) {
        const PaintingStructClass* painting = currentPaintingStruct();
        screens->HandleComingBackFromLevel(currentPaintingSO(), painting ? painting->id : 0, currentLevelStruct.id,
                                           gameIsOver);
    }
}

void Game::takeLevelExit() {
    GameScreens* screens = neighbours.screens;
    PlayerInfo* p = profile();
    if (p && p->tutoState == Constants_quilmar::GROUP) {
        if (screens) {
            screens->FadeBackground(0.5f);
            screens->setTopHeaderShown(true);
        }
        const PaintingStructClass* painting = currentPaintingStruct();
        const PaintingsSO* database = currentPaintingSO();
        if (painting && database) {
            const auto group = static_cast<std::size_t>(database->getPaintingGroup());
            // Painting ids start at 1 and the index at 0, so painting 1 is marked at index 0. The
            // group number is the position in paintingsData, hence the range check.
            if (group < p->paintingsData.size()) p->paintingsData[group].SetDonePainting(painting->id - 1, true, false);
        }
        const LocalInfo* device = settings();
        const PaintingsSO* basic = device ? device->basicPaintingSo.get() : nullptr;
        if (!basic || basic->listOfPainting.size() < 2 || basic->listOfPainting[1].levelsStruct.empty()) {
            engine::Log::error("the tutorial's second painting is missing from the basic gallery");
            return;
        }
        // A reference into the gallery's list, not a copy. LaunchLevel takes references and does
        // its work at the end of the frame, so the list must stay unchanged until then.
        const PaintingStructClass& next = basic->listOfPainting[1];
        if (screens) startRoutine(screens->LaunchLevel(next, next.levelsStruct[0], 0.25f, false, false));
        return;
    }
    if (screens) screens->DisplayLevelSelection(currentPaintingSO(), currentPaintingStruct(), currentLevelStruct.id);
}
