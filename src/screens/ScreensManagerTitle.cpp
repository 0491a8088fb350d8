// The launch screen, the title screen and the first tutorial level.
#include <algorithm>

#include "cat/CatAvatar.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "screens/ButtonDisplayGallery.h"
#include "screens/GallerySelectionScreen.h"
#include "screens/LevelSelection.h"
#include "screens/Options.h"
#include "screens/ScreensManager.h"
#include "screens/SoundManager.h"
#include "screens/TextUtilsBV.h"
#include "screens/TopHeader.h"

namespace {
PlayerInfo* profile() { return DataContext::current().profile; }
LocalInfo* settings() { return DataContext::current().localInfo; }
}  // namespace

void ScreensManager::DisplayLaunchMenu() {
    if (launchMenu) launchMenu->setActive(true);
    closeTitleMenu();
    if (galleryMenu) galleryMenu->gameObject().setActive(false);
    if (levelSelectionMenu) levelSelectionMenu->gameObject().setActive(false);
    if (quickOptions) quickOptions->gameObject().setActive(false);
    if (shopScreen) shopScreen->setActive(false);
    if (optionsMenu) optionsMenu->setActive(false);
    // Hiding the header also serves as a mark: DisplayTitleMenu takes a hidden header to mean that
    // the launch screen has just been left.
    if (TopUI) TopUI->gameObject().setActive(false);
    if (bottomUI) bottomUI->setActive(false);
    if (game) game->hide();
}

void ScreensManager::ActivateLaunch() { startRoutine(ActivateLaunchButtons()); }

engine::Routine ScreensManager::ActivateLaunchButtons() {
    co_await engine::waitSeconds(0.1);
    const PlayerInfo* player = profile();
    // Offered to a new player who is still on the first tutorial step. Without a profile the
    // button is hidden.
    if (SkipTutoButton)
        SkipTutoButton->setActive(player && !player->oldPlayer && player->tutoState == Constants_quilmar::COLOR_SLOT);
    if (LaunchScreenButton) LaunchScreenButton->setActive(true);
}

void ScreensManager::DisplayTitleMenuFromLaunch() { DisplayTitleMenu(false); }

void ScreensManager::skipFirstTuto() {
    // The step must move on before the title is asked for, or DisplayTitleMenu would see
    // COLOR_SLOT and start the very tutorial being skipped.
    if (PlayerInfo* player = profile()) player->incrementeTutorialState();
    DisplayTitleMenu(false);
}

void ScreensManager::setBrimselDone() {
    if (brimselTime) brimselTime->setActive(false);
    if (brimselTitle) brimselTitle->text = DataContext::current().text("next_brimsel");
}

void ScreensManager::undoBrimselDone() {
    if (brimselTime) brimselTime->setActive(true);
    if (brimselTitle) brimselTitle->text = DataContext::current().text("menu_brimsel");
}

// Leaves the launch screen or a menu for the title. A new player on the first tutorial step gets
// the tutorial level instead. pComeBackToStory has one effect: the cat is not sent to its corner
// when the header comes in.
void ScreensManager::DisplayTitleMenu(bool pComeBackToStory) {
    if (backButton) backButton->setActive(false);
    if (analyseBrimselButton) analyseBrimselButton->setActive(false);
    if (launchMenu) launchMenu->setActive(false);
    if (connexionButton) connexionButton->setActive(true);
    if (personnalScreenButton) personnalScreenButton->interactable = !isLevelViewShown();
    if (brimselPaintingsButton) brimselPaintingsButton->defaultTitleTxt = "menu_brimsel";
    const LocalInfo* local = settings();
    const PaintingsSO* weekly = local ? local->brimselPaintingSo.get() : nullptr;
    // Compared on each visit, so the button follows the progress made since the last one. A
    // missing database counts as not done.
    if (weekly && weekly->GetNumberOfLevel() == weekly->GetNumberOfLevelDone())
        setBrimselDone();
    else
        undoBrimselDone();

    PlayerInfo* player = profile();
    if (TopUI && !TopUI->gameObject().activeSelf()) {
        // The first title after the launch screen.
        topHeaderIn();
        TopUI->DisplayMenuUI();
        if (CatAvatar::Instance && !pComeBackToStory) CatAvatar::Instance->MoveToLeftBottomCorner(false);
        // Tied to the header coming in, so later visits to the title with the header up do not
        // start the popup.
        if (player && player->oldPlayer) startRoutine(DisplayOldPlayerPopup());
    }
    bottomBarIn();
    if (player && !player->oldPlayer && player->tutoState == Constants_quilmar::COLOR_SLOT) {
        displayFirstTuto();
        // The title menu stays closed, because a level launch is on its way.
        return;
    }
    if (titleMenu) titleMenu->setActive(true);
    if (SoundManager::Instance) SoundManager::Instance->playMenuMusic();
}

// Turns an old player's sardines into coins, one per full thousand and at most 10000: 999 give 0,
// 2500000 give 2500, and 25000000 would give 25000 but stop at 10000. The sardines are read here,
// not reduced.
engine::Routine ScreensManager::DisplayOldPlayerPopup() {
    co_await engine::waitSeconds(1);
    // Fetched after the wait, since a pointer taken a second earlier might no longer be the
    // current profile.
    PlayerInfo* player = profile();
    if (!player) co_return;
    const int coins = std::min(player->sardines / 1000, 10000);
    player->AddCoins(coins, false);
    if (CatAvatar::Instance) {
        const std::string words = TextUtilsBV::getStringWithParams(
            DataContext::current().text("tuto_old_player_1"), {std::to_string(player->sardines), std::to_string(coins)});
        CatAvatar::Instance->Speak(words, -1);
    }
}

void ScreensManager::displayFirstTuto() {
    FadeBackground(0.3f);
    LocalInfo* local = settings();
    PaintingsSO* basic = local ? local->basicPaintingSo.get() : nullptr;
    // The order matters: each test makes the next one valid, as front() on an empty list is
    // undefined.
    if (!basic || basic->listOfPainting.empty() || basic->listOfPainting.front().levelsStruct.empty()) {
        engine::Log::error("displayFirstTuto: the basic database has no first level to start");
        return;
    }
    currentPaintingSO = basic;
    currentPaintingStruct = basic->listOfPainting.front();
    // Taken from the stored copy, so the level and painting kept here match. LaunchLevel sets both
    // again at the end of the frame.
    currentLevel = currentPaintingStruct.levelsStruct.front();
    startLevelLaunch(currentPaintingStruct, currentLevel, false, false);
}

void ScreensManager::ActivateTitleScreenConnectedFeatures() { startRoutine(waitForTitleScreen()); }

engine::Routine ScreensManager::waitForTitleScreen() {
    // One frame later the fixed step has run, as the settings step expects.
    co_await engine::nextFrame();
    const LocalInfo* local = settings();
    if (local && SoundManager::Instance) {
        // Both values are read before either setter runs, so nothing the first one does to the
        // settings can alter the second.
        const bool music = local->musicOn, sound = local->soundOn;
        SoundManager::Instance->setMusicActive(music);
        SoundManager::Instance->setSoundActive(sound);
    }
    // Outside the settings test, so the weekly check runs even without settings or sound, if one
    // is attached.
    if (checkBrimselWeek) checkBrimselWeek();
}
