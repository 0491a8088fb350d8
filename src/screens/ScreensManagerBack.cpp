// The back key: one step back from what is shown, the first open thing of a
// fixed priority list taking it.
#include "cat/ShopScreen.h"
#include "cat/SimpleStory.h"
#include "screens/GallerySelectionScreen.h"
#include "screens/LevelSelection.h"
#include "screens/Options.h"
#include "madness/GalleryScore.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "screens/StatScreen.h"
#include "screens/TitleScreen.h"
#include "platform/core/Scene.h"

void ScreensManager::Back() {
    // While a screen slides out nothing answers, and nothing is forgotten.
    if (isShown(inputMask)) return;
    PopupManager* popups = PopupManager::instance();
    if (popups && popups->isPopupShown()) {
        // Each dialog says what its back key does; a level under a dialog
        // resumes only when that dialog says so.
        popups->Back();
    } else if (isQuickOptionsShown()) {
        CloseOption(false);
    } else if (levelSelectionMenu && levelSelectionMenu->gameObject().activeSelf()) {
        if (levelSelectionMenu->isCurrentLevelSelected()) {
            levelSelectionMenu->hideSelectedLevel();
        } else {
            CloseScreen(&levelSelectionMenu->gameObject());
            DisplayGallerySelection(currentPaintingSO, true);
        }
    } else if (galleryMenu && galleryMenu->gameObject().activeSelf()) {
        CloseScreen(&galleryMenu->gameObject());
        DisplayPlayMenu();
    } else if (isShown(playMenu)) {
        CloseScreen(playMenu.get());
        DisplayTitleMenu(false);
    } else if (isShown(madnessMenu)) {
        CloseScreen(madnessMenu.get());
        DisplayPlayMenu();
    } else if (!isShown(optionsMenu)) {
        backOutsideOptionsScreen();
        return;  // that step clears cameFromGame itself, where it applies
    } else {
        CloseScreen(optionsMenu.get());
        if (comeFromPersonnalSpace)
            DisplayPersonnalScreen();
        else
            DisplayTitleMenu(false);
    }
    cameFromGame = false;
}

void ScreensManager::backOutsideOptionsScreen() {
    const bool wasFromGame = cameFromGame;
    cameFromGame = false;
    if (isShown(shopScreen)) {
        if (wasFromGame) {
            CloseShop();
            DisplayTitleMenu(false);
            if (TitleScreen* title = titleScreen()) title->LaunchContinueLevel();
        } else if (!shop || shop->isTitleShown() || shop->isCustoShown()) {
            CloseShop();
        } else {
            shop->DisplayTitle();  // from the DezOva or the coin page
        }
    } else if (isTitleShown()) {
        PopupManager* popups = PopupManager::instance();
        if (popups && popups->isSignInPanelShown()) popups->closePopupWithoutShowingCat();
    } else if (isShown(storyMenu)) {
        if (auto* story = storyMenu->getComponent<SimpleStory>()) story->Close();
        storyMenu->setActive(false);
        DisplayTitleMenu(false);
    } else if (isShown(scoreMenu)) {
        const GalleryScore* scores = scoreMenu->getComponent<GalleryScore>();
        quitScoreMenu(scores && scores->madnessStandardInitiated);
    } else if (isShown(achievScreen)) {
        quitachievMenu();
    } else if (statDetails && statDetails->activeInHierarchy()) {
        // Back to the statistics page, counted again.
        if (StatScreen* stats = statScreen ? statScreen->getComponent<StatScreen>() : nullptr)
            stats->returnToBaseStats();
        else
            statDetails->setActive(false);
    } else if (isShown(statScreen)) {
        quitstatMenu();
    } else if (isLevelViewShown()) {
        // A level that is won or lost is on its way out: the key must not
        // open the quick options over it.
        if (game && !game->isLevelOver()) DisplayOption(false);
    } else if (isShown(launchMenu)) {
        scene().requestQuit();
    } else if (isShown(personnalScreen)) {
        closePersonnalScreen();
        DisplayTitleMenu(false);
    }
}
