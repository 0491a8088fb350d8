// Entries and exits of the menu screens.
#include <algorithm>

#include "cat/CatAvatar.h"
#include "cat/ShopScreen.h"
#include "data/ContentManager.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "data/YearGalleries.h"
#include "online/AnalyticsManager.h"
#include "madness/GalleryScore.h"
#include "online/AuthenticationManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "screens/DelayRoutines.h"
#include "screens/GallerySelectionScreen.h"
#include "screens/LevelSelection.h"
#include "screens/Options.h"
#include "screens/ScreensManager.h"
#include "screens/PopupManager.h"
#include "screens/RandomClassicHandler.h"
#include "platform/core/RandomSource.h"
#include "screens/SoundManager.h"
#include "screens/StatScreen.h"
#include "platform/tween/Tweens.h"
#include "screens/TopHeader.h"

namespace {
PlayerInfo* profile() { return DataContext::current().profile; }
LocalInfo* settings() { return DataContext::current().localInfo; }
void catToCorner() {
    if (CatAvatar::Instance) CatAvatar::Instance->MoveToLeftBottomCorner(false);
}
}  // namespace

void ScreensManager::DisplayPlayMenu() {
    CloseAllScreen();
    if (!playMenu) return;
    playMenu->setActive(true);
    const LocalInfo* local = settings();
    const PaintingsSO* basic = local ? local->basicPaintingSo.get() : nullptr;
    if (RandomClassicHandler* random = playMenu->getComponent<RandomClassicHandler>())
        random->allowRandomSelection(basic && basic->GetNumberOfLevel() > 0 &&
                                     basic->GetNumberOfLevel() == basic->GetNumberOfLevelDone());
}

// Draws a painting first and a level inside it second, so the odds are per painting and not per
// level: a level in a painting of two comes up more often than one in a painting of ten. A
// painting without levels ends the attempt with no second draw.
void ScreensManager::playRandomClassicLevel() {
    const LocalInfo* local = settings();
    PaintingsSO* basic = local ? local->basicPaintingSo.get() : nullptr;
    if (!basic || basic->listOfPainting.empty()) return;
    engine::RandomSource& random = DataContext::current().randomSource();
    // The index fits the list only if range leaves out its upper bound: three paintings must give
    // 0, 1 or 2. The empty list has to be turned away before this, as it has no valid index.
    const PaintingStructClass& painting =
        basic->listOfPainting[static_cast<std::size_t>(random.range(0, static_cast<int>(basic->listOfPainting.size())))];
    if (painting.levelsStruct.empty()) return;
    const LevelStructClass& level =
        painting.levelsStruct[static_cast<std::size_t>(random.range(0, static_cast<int>(painting.levelsStruct.size())))];
    // A borrowed pointer; the settings keep ownership of the database.
    currentPaintingSO = basic;
    startLevelLaunch(painting, level, false, false);
}

// From a level, the options panel closes and the level is quit before the menu comes up; from
// elsewhere the menu simply replaces the open screen. The flag matters in the first case alone,
// where quitLevel hands it to the game.
void ScreensManager::DisplayMadnessMenu(bool pDontStartNewRandom) {
    if (isLevelViewShown()) {
        CloseOption(true);
        quitLevel(false, pDontStartNewRandom);
        // Quitting may end with the title on screen. It is then left alone, and the madness menu,
        // header and music steps are skipped.
        if (!isTitleShown()) {
            CloseAllScreen();
            if (madnessMenu) madnessMenu->setActive(true);
            if (TopUI) TopUI->DisplayMenuUI();
            bottomBarIn();
            if (SoundManager::Instance) SoundManager::Instance->playMenuMusic();
            cameFromGame = false;
        }
    } else {
        CloseAllScreen();
        if (madnessMenu) madnessMenu->setActive(true);
    }
    // Runs on both paths, even when the title stayed up and the madness menu did not open.
    if (onUpdateSeasonScore) onUpdateSeasonScore();
}

void ScreensManager::DisplayGallerySelection(PaintingsSO* pPaintingSO, bool pBack) {
    if (!pPaintingSO) {
        engine::Log::error("DisplayGallerySelection: no painting database");
        return;
    }
    // Stored before the single-gallery branch, because leaveForBoardScreen passes this pointer
    // back here when the player steps out of a wall.
    currentPaintingSO = pPaintingSO;
    // With one gallery there is nothing to choose. Going forward leads straight to its wall from
    // painting 1; going back leads to the title, since opening the wall again would trap the
    // player on the screen they just left.
    if (pPaintingSO->numberOfGalleries == 1) {
        if (pBack)
            DisplayTitleMenu(false);
        else
            DisplayLevelSelection(pPaintingSO, 1, true, -1, false);
        return;
    }
    CloseAllScreen();
    if (!galleryMenu) return;
    galleryMenu->Init(*pPaintingSO);
    galleryMenu->gameObject().setActive(true);
    galleryMenu->SnapOnLastFinishedGallery();
}

void ScreensManager::DisplayBasicGallerySelection() {
    // Without settings nothing happens; with settings but no database, DisplayGallerySelection
    // logs the error and keeps the current screen.
    if (LocalInfo* local = settings()) DisplayGallerySelection(local->basicPaintingSo.get(), false);
}

void ScreensManager::DisplayYearsGallerySelection() {
    if (LocalInfo* local = settings()) DisplayGallerySelection(local->yearsPaintingSo.get(), false);
}

void ScreensManager::DisplayFrescoGallerySelection() {
    if (LocalInfo* local = settings()) DisplayGallerySelection(local->frescoPaintingSo.get(), false);
}

void ScreensManager::DisplayStoriesGallerySelection() {
    if (LocalInfo* local = settings()) DisplayStoriesSelection(local->storyPaintingSo.get(), false);
}

// Opens one wall of paintings, numbered from 1. The other overload works out which wall suits a
// finished painting and then ends here, so the set-up of the wall, header, bottom bar and music is
// kept in this one place.
void ScreensManager::DisplayLevelSelection(PaintingsSO* pPaintingSO, int pFirstPaintingIndex,
                                           bool pSnapToFirstPaintingNotFinished, int pLevelIdToReveal,
                                           bool isA53Year) {
    if (!pPaintingSO) {
        engine::Log::error("DisplayLevelSelection: no painting database");
        return;
    }
    CloseAllScreen();
    if (!levelSelectionMenu) return;
    levelSelectionMenu->gameObject().setActive(true);
    const LocalInfo* local = settings();
    int count = pPaintingSO->numberOfPaintingPerGallery;
    // A long year needs one more place than the database's usual gallery size, so 52 becomes 53.
    // Other databases ignore the flag.
    if (isA53Year && local && pPaintingSO == local->yearsPaintingSo.get()) ++count;
    // Remembered so that the return from a level can open this same wall again, with the same
    // first painting and count.
    wall_ = {pPaintingSO, pFirstPaintingIndex, count, isA53Year};
    levelSelectionMenu->Init(pPaintingSO, pFirstPaintingIndex, count, pSnapToFirstPaintingNotFinished,
                             pLevelIdToReveal);
    // The cat speaks while the first painting of this database is not started, so the line stops
    // once the player has begun it.
    if (local && pPaintingSO == local->brimselPaintingSo.get() && !pPaintingSO->listOfPainting.empty() &&
        !pPaintingSO->IsPaintingStarted(pPaintingSO->listOfPainting.front()) && CatAvatar::Instance)
        CatAvatar::Instance->Speak(DataContext::current().text("refill_madcoins"), 4);
    // A header without a menu part counts as not showing it. Coming back from a level is the usual
    // case: the game header was up, so the menu header and the cat's corner have to be restored.
    if (TopUI && (!TopUI->menuUI || !TopUI->menuUI->activeSelf())) {
        TopUI->DisplayMenuUI();
        ExpandTopHeader();
        catToCorner();
    }
    if (TopUI && !TopUI->gameObject().activeSelf()) TopUI->gameObject().setActive(true);
    if (bottomUI) bottomUI->setActive(true);
    PlayerInfo* player = profile();
    if (player && player->tutoState == Constants_quilmar::UNLOCK_GALLERIE && CatAvatar::Instance)
        CatAvatar::Instance->startRoutine(
            CatAvatar::Instance->DisplayTuto(player->getTutorialStateStringAndIncrement(), 1));
    if (SoundManager::Instance) SoundManager::Instance->resumeMusic();
}

// Finds the gallery that holds a painting, for when the remembered wall does not. The count stays
// at the usual gallery size even for a long year, because DisplayLevelSelection adds the extra
// painting itself from isA53Year; adding it here as well would count it twice.
ScreensManager::WallContext ScreensManager::wallOfPainting(PaintingsSO& database, int paintingId) const {
    WallContext context{&database, 1, database.numberOfPaintingPerGallery, false};
    const LocalInfo* local = settings();
    // Painting numbers start at 1 and the arithmetic at 0. The floor keeps a number of 0 or less
    // from giving a negative index.
    const int index = std::max(0, paintingId - 1);
    if (local && &database == local->yearsPaintingSo.get()) {
        // Year galleries hold 52 or 53 paintings: find the year by the calendar.
        const int year = YearGalleries::yearOfPaintingIndex(index);
        // If 52 paintings come before the year, its wall starts at painting 53.
        context.firstIndex = static_cast<int>(YearGalleries::paintingsBeforeYear(year)) + 1;
        context.isA53Year = ContentManager::isthatIndexA53year(year);
    } else if (database.numberOfPaintingPerGallery > 0) {
        // Integer division drops the remainder: with 10 per gallery, painting 23 has index 22, 22
        // / 10 * 10 is 20, and the wall starts at 21. The test above guards the division against a
        // gallery size of zero, in which case the wall starts at 1.
        context.firstIndex = index / database.numberOfPaintingPerGallery * database.numberOfPaintingPerGallery + 1;
    }
    return context;
}

// Return from a level to its wall. The board is hidden and the header shown before the null check,
// so this happens even when the call ends in the error.
void ScreensManager::DisplayLevelSelection(PaintingsSO* pPaintingSO, const PaintingStructClass& pPaintingStructFinished,
                                           int pLevelIdToReveal) {
    if (game) game->setBoardShown(false);
    if (TopUI) TopUI->gameObject().setActive(true);
    if (!pPaintingSO) {
        engine::Log::error("DisplayLevelSelection: no painting database");
        return;
    }
    // Back to the wall that opened the level when it holds the painting;
    // otherwise (a continued level) to the painting's own gallery.
    const int id = pPaintingStructFinished.id;
    // A copy, since DisplayLevelSelection writes wall_ anew further down.
    WallContext back = wall_;
    // The end of the range is left out: a wall from 11 with a count of 10 holds 11 to 20, and
    // painting 21 is looked up afresh. A different database also forces the lookup, as the same
    // number means another painting there.
    if (back.database != pPaintingSO || id < back.firstIndex || id >= back.firstIndex + back.count)
        back = wallOfPainting(*pPaintingSO, id);
    DisplayLevelSelection(pPaintingSO, back.firstIndex, false, pLevelIdToReveal, back.isA53Year);
    // Has to follow the call above, which fills the wall the painting is revealed on.
    if (levelSelectionMenu) levelSelectionMenu->RevealPainting(pPaintingStructFinished.id, pPaintingStructFinished);
    if (TopUI) TopUI->updateTexts(false);
    // The online save waits until neither a level nor its board is on screen.
    if (AuthenticationManager::Instance && !isLevelViewShown() && !(game && game->isBoardShown()))
        AuthenticationManager::Instance->trySaveOnline(false);
}

void ScreensManager::DisplayOptionMenu() {
    // Read before the personal screen closes; afterwards it would be false each time and the way
    // back would be lost.
    comeFromPersonnalSpace = isShown(personnalScreen);
    closeTitleMenu();
    closePersonnalScreen();
    if (optionsMenu) optionsMenu->setActive(true);
}

void ScreensManager::displayStatMenu() {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->analyseClickOnSupport("STAT_SCREEN");
    // Taken before the close below, for quitstatMenu to choose between the personal screen and the
    // title.
    comeFromPersonnalSpace = isShown(personnalScreen);
    closePersonnalScreen();
    closeTitleMenu();
    if (!statScreen) return;
    statScreen->setActive(true);
    if (StatScreen* stats = statScreen->getComponent<StatScreen>()) stats->Init();
}

void ScreensManager::quitstatMenu() {
    CloseScreen(statScreen.get());
    if (comeFromPersonnalSpace)
        DisplayPersonnalScreen();
    else
        DisplayTitleMenu(false);
}

// Clears the way for the achievement and score screens: it steps out of the wall, slides the
// options panel away, closes what is open and sends the cat off. The matching quit methods bring
// the cat back.
void ScreensManager::leaveForBoardScreen() {
    if (levelSelectionMenu && levelSelectionMenu->gameObject().activeSelf()) {
        // A selected level is merely folded away. Without one the wall itself closes, and true
        // marks the step as a way back, so a single-gallery database goes to the title.
        if (levelSelectionMenu->isCurrentLevelSelected()) {
            levelSelectionMenu->hideSelectedLevel();
        } else {
            levelSelectionMenu->gameObject().setActive(false);
            DisplayGallerySelection(currentPaintingSO, true);
        }
    }
    if (quickOptions && quickOptions->gameObject().activeSelf()) {
        quickOptionsTween.kill();
        engine::Transform& panel = quickOptions->transform();
        // Kills whatever else moves the panel, or an older slide would fight the new one over its
        // position.
        engine::tween::killTweensOf(panel);
        // The panel is switched off when the slide ends, not now, so that the movement can be
        // seen. The pointer is tested again because half a second has passed.
        quickOptionsTween = engine::tween::moveXTo(panel, -panel.rectSize().x, 0.5f).onComplete([this] {
            if (quickOptions) quickOptions->gameObject().setActive(false);
        });
    }
    if (!isShown(launchMenu) && isLevelViewShown() && game) game->setBoardShown(true);
    CloseAllScreen();
    if (CatAvatar::Instance) CatAvatar::Instance->Disappear();
}

void ScreensManager::displayAchievements() {
    leaveForBoardScreen();
    // Showing the screen builds its rows (achievementlayerscript).
    if (achievScreen) achievScreen->setActive(true);
}

void ScreensManager::quitachievMenu() {
    CloseScreen(achievScreen.get());
    // Undoes the Disappear made by leaveForBoardScreen when the achievements opened.
    if (CatAvatar::Instance) {
        CatAvatar::Instance->DisplayBoxAndBody(true);
        CatAvatar::Instance->Appear(0, false);
    }
    displayStatMenu();
}

namespace {
// Scores need a connection. The answer false means the player has been told so, where a popup
// manager exists, and the caller must stop.
bool offerScores(ScreensManager&) {
    if (AuthenticationManager::Instance && AuthenticationManager::Instance->isConnected) return true;
    if (PopupManager* popups = PopupManager::instance())
        popups->displayPopupInfoNotif(DataContext::current().text("need_connection"));
    return false;
}
}  // namespace

namespace {
// The screen's component, set up or not yet (the menu starts hidden).
GalleryScore* scoresOf(const engine::Ref<engine::GameObject>& scoreMenu) { return scoreMenu ? scoreMenu->getComponent<GalleryScore>() : nullptr; }
}  // namespace

void ScreensManager::DisplayScoreMenu() {
    // Asked before leaving, so a refusal keeps the current screen in place.
    if (!offerScores(*this)) return;
    leaveForBoardScreen();
    GalleryScore* scores = scoresOf(scoreMenu);
    if (scores) scores->setActiveScoreInterface(true);
    if (scoreMenu) scoreMenu->setActive(true);
    // Comes last, once the interface and the menu object are both on.
    if (scores) scores->Init();
}

// Same steps and order as DisplayScoreMenu, ending with the madness board instead.
void ScreensManager::DisplayMadnessScoreMenu() {
    if (!offerScores(*this)) return;
    leaveForBoardScreen();
    GalleryScore* scores = scoresOf(scoreMenu);
    if (scores) scores->setActiveScoreInterface(true);
    if (scoreMenu) scoreMenu->setActive(true);
    if (scores) scores->InitMadnessBoard();
}

void ScreensManager::quitScoreMenu(bool isFromMadness) {
    CloseScreen(scoreMenu.get());
    GalleryScore* scores = scoresOf(scoreMenu);
    if (scores) scores->setActiveScoreInterface(false);
    if (CatAvatar::Instance) {
        CatAvatar::Instance->DisplayBoxAndBody(true);
        CatAvatar::Instance->Appear(0, false);
    }
    // The score component handles the way back to madness when it exists; the plain madness menu
    // is the fallback, and other visits return to the statistics.
    if (isFromMadness && scores)
        scores->quitMadnessMenu();
    else if (isFromMadness)
        DisplayMadnessMenu(false);
    else
        displayStatMenu();
}

void ScreensManager::DisplayPersonnalScreen() {
    // The screen works as a toggle, so a double tap would open and shut it. Calls are dropped
    // while the flag is down, and the routine started below is there to raise it again.
    if (!canUIRespond) return;
    if (personnalScreenButton) personnalScreenButton->interactable = true;
    canUIRespond = false;
    startRoutine(makeUiResponsiveAgain());
    if (isShown(personnalScreen)) {
        closePersonnalScreen();
        DisplayTitleMenu(false);
        return;
    }
    catToCorner();
    CloseAllScreen();
    if (backButton) backButton->setActive(true);
    if (analyseBrimselButton) analyseBrimselButton->setActive(false);
    if (personnalScreen) personnalScreen->setActive(true);
    if (TopUI) TopUI->setPersonnalButtonImage(false);
    PlayerInfo* player = profile();
    const bool signedIn = AuthenticationManager::Instance && AuthenticationManager::Instance->isConnected;
    // A notice for players who are not signed in, given once per profile. The flag is raised even
    // if no cat is there to speak, and a signed-in player does not use the notice up.
    if (player && !player->playerGotInformedAboutTheConnexion && !signedIn) {
        player->playerGotInformedAboutTheConnexion = true;
        if (CatAvatar::Instance) CatAvatar::Instance->Speak(DataContext::current().text("tuto7"), -1);
    }
}

void ScreensManager::DisplayShopScreen() {
    CloseAllScreen();
    if (!shopScreen) return;
    shopScreen->setActive(true);
    if (shop) shop->DisplayTitle();
}

void ScreensManager::DisplayCustoShop() {
    DisplayShopScreen();
    if (shop) shop->DisplayCustoShop();
}

void ScreensManager::DisplayShopCoin() {
    // Already on the coins: going on would close and reopen the shop and pass through its title.
    if (shop && isShown(shopScreen) && shop->isDisplayingCoins) return;
    DisplayShopScreen();
    if (shop) shop->DisplayCoinShop();
}

void ScreensManager::DisplayShopFromQuickMenu() {
    // Closing the options with the level still in view brings back the game header, so
    // DisplayMenuUI further down must come after this.
    CloseOption(false);
    if (isLevelViewShown()) quitLevel(false, false);
    CloseAllScreen();
    DisplayCustoShop();
    if (TopUI) TopUI->DisplayMenuUI();
    if (bottomUI) bottomUI->setActive(true);
    cameFromGame = false;
    catToCorner();
}

void ScreensManager::setNews(bool noNews) {
    if (LocalInfo* local = settings()) local->DoNoMoreNews(noNews);
}

void ScreensManager::CloseShop() {
    if (shopScreen) shopScreen->setActive(false);
    DisplayTitleMenu(false);
}

void ScreensManager::displayStoryMenu(bool pComeFromGame) {
    comeFromPersonnalSpace = isShown(personnalScreen);
    // Hides the game without quitting the level, unlike DisplayHome, which goes through quitLevel
    // first.
    if (game && isLevelViewShown()) game->hide();
    if (TopUI && !TopUI->gameObject().activeSelf()) {
        topHeaderIn();
        TopUI->DisplayStoryUI();
    }
    bottomBarIn();
    if (SoundManager::Instance) SoundManager::Instance->playMenuMusic();
    closePersonnalScreen();
    closeTitleMenu();
    if (storyMenu) storyMenu->setActive(true);
    // Called last, so listeners find the story menu already active.
    if (onStoryMenuShown) onStoryMenuShown(pComeFromGame);
}
