// Launching and leaving levels.
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PaintingsSO.h"
#include "data/SaveManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "screens/LevelSelection.h"
#include "screens/ScreensManager.h"
#include "screens/SoundManager.h"
#include "screens/TopHeader.h"

// The painting and level come by value because the routine sleeps before it reads them. Callers
// pass references into a database or to currentLevel itself, and a reference kept across the wait
// could have changed or died by then.
engine::Routine ScreensManager::LaunchLevel(PaintingStructClass pPainting, LevelStructClass pLevel, float pDelay,
                                            bool pIsRandom, bool pIsStory) {
    (void)pDelay;  // the launch always happens at the end of the frame
    co_await engine::endOfFrame();
    // Lowered after the wait, so each further request made in the same frame is still turned away
    // by startLevelLaunch.
    launchPending_ = false;
    currentPaintingStruct = std::move(pPainting);
    currentLevel = std::move(pLevel);
    if (levelSelectionMenu && levelSelectionMenu->gameObject().activeSelf())
        levelSelectionMenu->gameObject().setActive(false);
    if (pIsRandom) {
        if (playMenu) playMenu->setActive(false);
        if (madnessMenu) madnessMenu->setActive(false);
    }
    if (bottomUI && bottomUI->activeSelf()) bottomUI->setActive(false);
    if (TopUI) TopUI->DisplayGameUI();
    ++launchCount_;
    // Arms quitLevel again for the new level; left true, every way out of this level would be
    // ignored.
    levelLeft_ = false;
    if (game) game->Init(currentLevel, pIsRandom, pIsStory);
    if (SoundManager::Instance) SoundManager::Instance->stopMusic(true);
    if (backButton) backButton->setActive(true);
}

void ScreensManager::startLevelLaunch(const PaintingStructClass& painting, const LevelStructClass& level,
                                      bool isRandom, bool isStory) {
    // Two taps in one frame give one launch: the first wins and the second is dropped, not queued.
    if (launchPending_) return;
    launchPending_ = true;
    startRoutine(LaunchLevel(painting, level, 0.15f, isRandom, isStory));
}

void ScreensManager::quitLevel(bool isVictory, bool dontStartNewRandom) {
    // Every way out of a level (the win popup, the pause popup, giving up,
    // going home) ends here, and only the first one of a level is taken.
    if (levelLeft_ || !game) return;
    // Set before quitGame, so that a call coming back here from inside it returns at once.
    levelLeft_ = true;
    game->quitGame(isVictory, dontStartNewRandom);
}

void ScreensManager::GiveUp() {
    // The level is still in view at this point, so true is needed to send the cat and the header
    // to their menu state.
    CloseOption(true);
    quitLevel(true, false);
    if (TopUI) TopUI->DisplayMenuUI();
    bottomBarIn();
    if (SoundManager::Instance) SoundManager::Instance->playMenuMusic();
    cameFromGame = true;
}

void ScreensManager::DisplayHome(bool pIsStory) {
    CloseOption(true);
    if (isLevelViewShown()) quitLevel(false, false);
    // If the title is already up after the quit, no screen is closed or reopened.
    if (!isTitleShown()) {
        CloseAllScreen();
        if (pIsStory)
            displayStoryMenu(true);
        else
            DisplayTitleMenu(false);
        if (TopUI) TopUI->DisplayMenuUI();
    }
    cameFromGame = false;
}

void ScreensManager::TestImportSaveV1() {
    if (SaveManager* saves = SaveManager::Instance)
        saves->reimportFirstVersionSave();
    else
        engine::Log::error("first-version re-import: no save manager");
}

void ScreensManager::displayEditorLevel(LevelStructClass pLevelStruct) {
    LocalInfo* local = DataContext::current().localInfo;
    // Checked before any screen closes, so a failure leaves the player where they were.
    if (!local || !local->basicPaintingSo || local->basicPaintingSo->listOfPainting.empty()) {
        engine::Log::error("editor level: no basic painting database to play it in");
        return;
    }
    if (isLaunchScreenShown()) DisplayTitleMenu(false);
    CloseAllScreen();
    FadeBackground(0.3f);
    currentPaintingSO = local->basicPaintingSo.get();
    // The level arrives without a painting, so the first basic one serves as its setting.
    currentPaintingStruct = local->basicPaintingSo->listOfPainting.front();
    currentLevel = pLevelStruct;
    startLevelLaunch(currentPaintingStruct, currentLevel, false, false);
}
