/*
 * Drives the shared popup. A dialog clears the old content, opens the panel through
 * displayPopupInfo, sets its buttons and then declares what the back key does. That order matters:
 * displayPopupInfo drops the back action, so one declared earlier would be lost. Closing hides the
 * panel and places the cat by the screen underneath, resuming a level that is still being played.
 * Delayed steps run as routines on this object and look the managers up again after their wait.
 */
#include "screens/PopupManager.h"

#include "cat/CatAvatar.h"
#include "cat/ChestWon.h"
#include "data/DataContext.h"
#include "data/PlayerInfo.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Scene.h"
#include "platform/ui/LayoutRebuilder.h"
#include "screens/LevelSelection.h"
#include "screens/Options.h"
#include "screens/ScreensManager.h"
#include "screens/TopHeader.h"

PopupManager* PopupManager::_instance = nullptr;

namespace {

CatAvatar* cat() { return CatAvatar::Instance; }
ScreensManager* screens() { return ScreensManager::instance; }
// Null without a screens manager or without a game, so callers test it before use.
ScreensGameLink* level() { return screens() ? screens()->game : nullptr; }
PlayerInfo* profile() { return DataContext::current().profile; }
std::string text(const std::string& key) { return DataContext::current().text(key); }

void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void PopupManager::awake() {
    if (_instance && _instance != this) {
        engine::Log::warning("PopupManager: a second popup manager removes itself");
        engine::destroy(&gameObject());
        // Leaves before touching the popup, so a duplicate cannot hide a dialog the first manager
        // is showing.
        return;
    }
    _instance = this;
    show(popupBG, false);
    if (popupInfo) popupInfo->gameObject().setActive(false);
}

void PopupManager::onDestroy() {
    // A duplicate that destroys itself must not clear the pointer to the manager in use.
    if (_instance == this) _instance = nullptr;
}

// ---- the shared protocol ----

bool PopupManager::isPopupShown() const { return popupInfo && popupInfo->gameObject().activeSelf(); }

bool PopupManager::isSignInPanelShown() const {
    // The panels are asked only for their own active flag, which can stay set under a hidden
    // popup, so the popup has to be tested first.
    if (!isPopupShown()) return false;
    for (const auto* panel : {&popupInfo->connexionPanel, &popupInfo->connexionModule, &popupInfo->registrationModule,
                              &popupInfo->connexionConfirm})
        if (*panel && (*panel)->activeSelf()) return true;
    return false;
}

void PopupManager::HideAllPanels() {
    if (popupInfo) popupInfo->HideAllPanels();
}

void PopupManager::setAction(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (!button) return;
    button->gameObject().setActive(true);
    // The buttons are shared by the dialogs: without this, a press would also run the action of
    // the previous dialog.
    button->onClick.removeAllListeners();
    button->onClick.addListener(*this, std::move(action));
}

// For buttons whose work is bound in the scene: what an earlier dialog added is dropped and
// nothing takes its place.
void PopupManager::showOnlySceneAction(const engine::Ref<engine::Button>& button) {
    if (!button) return;
    button->gameObject().setActive(true);
    button->onClick.removeAllListeners();
}

void PopupManager::rebuildLayout() {
    if (popupInfo) scene().system<engine::LayoutRebuilder>().rebuildAll();
}

void PopupManager::displayPopupInfo(const std::string& pDescription, bool isUnhappy) {
    // Every dialog comes through here, also one that replaces a shown one: the back
    // action is the new dialog's to declare, never the one it replaced.
    backAction_ = nullptr;
    // With the popup already up, only the back action has been reset: the cat does not move and
    // pDescription is not spoken. Otherwise the text wins over the mood, and isUnhappy counts only
    // when the text is empty.
    if (!popupInfo || isPopupShown()) return;
    show(popupBG, true);
    popupInfo->gameObject().setActive(true);
    CatAvatar* theCat = cat();
    if (!theCat) return;
    theCat->MoveToLeftBottomCorner(true);
    if (!pDescription.empty())
        theCat->Speak(pDescription, -1);
    else if (isUnhappy)
        theCat->beBadOnce();
}

// The title is spoken by the cat, while the label is written in the panel. labelText is among the
// panels HideAll hides, so it is turned on again here.
void PopupManager::displayLabelAndText(const std::string& title, const std::string& label) {
    if (!popupInfo) return;
    if (popupInfo->labelTextContent) {
        popupInfo->labelTextContent->gameObject().setActive(true);
        popupInfo->labelTextContent->text = label;
    }
    displayPopupInfo(title, false);
    show(popupInfo->labelText, true);
}

void PopupManager::displayLabelAndTextWithLink(const std::string& title, const std::string& label,
                                               const std::string& link, const std::string& linkLabel) {
    // The link goes between double quotes inside the tag, so it must not contain one itself.
    displayLabelAndText(title, label + "<link=\"" + link + "\"><u>" + linkLabel + "</u></link>");
}

namespace {
// The achievements and the leaderboard send the cat away while they show: a
// popup closed over them (the cloud's answers close one on their own) keeps
// it away, or it would sit over their rows and page arrows.
bool catAwayScreenShown(const ScreensManager& s) {
    return ScreensManager::isShown(s.achievScreen) || ScreensManager::isShown(s.scoreMenu);
}
}  // namespace

// The order of the tests decides when several screens are shown at once. Quick options over a
// level, for example, send the cat to the centre and leave the level as it is; the level resumes
// only in the last branch.
void PopupManager::closePopup() {
    backAction_ = nullptr;
    show(popupBG, false);
    if (popupInfo) popupInfo->gameObject().setActive(false);
    ScreensManager* s = screens();
    CatAvatar* theCat = cat();
    if (s && catAwayScreenShown(*s)) {
        if (theCat) theCat->Disappear();
    } else if (s && s->isQuickOptionsShown()) {
        if (theCat) theCat->MoveToCenterOption();
    } else if (s && ScreensManager::isShown(s->storyMenu)) {
        // The board is hidden first, so it does not stay up behind the story menu.
        if (ScreensGameLink* game = level()) game->hide();
        s->displayStoryMenu(true);
    } else if (!s || !s->isLevelViewShown()) {
        if (theCat) theCat->MoveToLeftBottomCorner(false);
    } else {
        ScreensGameLink* game = level();
        if (theCat && game) theCat->MoveToLeftTopCornerGame(game->boardCatCorner(), false);
        // A level that is over waits paused for its way out; closing its
        // popup must not let it be played, or left, a second time.
        if (game && !game->isLevelOver()) game->resume();
    }
}

// Unlike closePopup, this neither resumes a level nor brings the story menu back. The cat is still
// placed over the title, the quick options and the screens that send it away; elsewhere it stays
// as it is.
void PopupManager::closePopupWithoutShowingCat() {
    backAction_ = nullptr;
    show(popupBG, false);
    if (popupInfo) {
        popupInfo->gameObject().setActive(false);
        const bool signIn = ScreensManager::isShown(popupInfo->connexionPanel) ||
                            ScreensManager::isShown(popupInfo->connexionModule) ||
                            ScreensManager::isShown(popupInfo->registrationModule) ||
                            ScreensManager::isShown(popupInfo->connexionConfirm);
        if (signIn)
            for (auto* panel : {&popupInfo->connexionPanel, &popupInfo->connexionModule,
                                &popupInfo->registrationModule, &popupInfo->connexionConfirm})
                show(*panel, false);
    }
    ScreensManager* s = screens();
    CatAvatar* theCat = cat();
    if (!s || !theCat) return;
    // The title may be shown under the quick options; then the options decide where the cat goes.
    if (s->isTitleShown() && !s->isQuickOptionsShown())
        theCat->MoveToLeftBottomCorner(false);
    else if (catAwayScreenShown(*s))
        theCat->Disappear();
    else if (s->isQuickOptionsShown())
        theCat->MoveToCenterOption();
}

void PopupManager::closeOptionPopup() {
    // closePopup places the cat by the screens shown at that moment, so the option menu has to be
    // displayed before it.
    if (ScreensManager* s = screens()) s->DisplayOptionMenu();
    closePopup();
    if (popupInfo) {
        show(popupInfo->teamPanel, false);
        show(popupInfo->supportPanel, false);
    }
}

void PopupManager::Back() {
    if (!isPopupShown()) return;
    if (backAction_) {
        // The copy keeps the action alive while it runs: closing the popup sets backAction_ to
        // null, which would otherwise destroy the function in the middle of its own call.
        auto action = backAction_;
        action();
        return;
    }
    // A dialog that declared nothing: over a level that goes on, the level
    // resumes; anywhere else the popup closes.
    ScreensManager* s = screens();
    ScreensGameLink* game = level();
    if (s && s->isLevelViewShown() && game && !game->isLevelOver())
        ResumeGame();
    else
        closePopup();
}

// ---- pause ----

void PopupManager::displayPause() {
    if (!popupInfo) return;
    // Also drops the actions an earlier dialog added to OK, No and Cancel.
    popupInfo->HideAll();
    show(popupInfo->pauseModule, true);
    displayPopupInfo(text("pause_title"), false);
    PlayerInfo* player = profile();
    engine::Button* restart = popupInfo->restartButton();
    if (player && player->isRandomPro) {
        // Restart can be pressed while randomTurn is below 4: at 3 it still works, at 4 it does
        // not.
        if (restart) restart->interactable = player->randomTurn < 4;
        if (popupInfo->restartText) popupInfo->restartText->text = text("start_new_game");
        if (popupInfo->quitText) popupInfo->quitText->text = text("give_up");
    } else {
        // A madness pause may have left Restart unusable; classic play can always restart.
        if (restart) restart->interactable = true;
        if (popupInfo->restartText) popupInfo->restartText->text = text("pause_restart");
        if (popupInfo->quitText) popupInfo->quitText->text = text("pause_quit");
    }
    setAction(popupInfo->buttonCancel, [this] { ResumeGame(); });
    // Declared after displayPopupInfo, which clears it. Back and Cancel do the same thing here.
    backAction_ = [this] { ResumeGame(); };
    rebuildLayout();
}

void PopupManager::ResumeGame() {
    ScreensGameLink* game = level();
    // A level that is over stays paused, though its board is shown again and the cat returns to
    // its corner.
    if (game && !game->isLevelOver()) game->resume();
    if (game) {
        game->setBoardShown(true);
        if (CatAvatar* theCat = cat()) theCat->MoveToLeftTopCornerGame(game->boardCatCorner(), false);
    }
    if (ScreensManager* s = screens(); s && s->TopUI) s->TopUI->DisplayGameUI();
    // Over a level still being played, this calls resume a second time, so resume has to accept a
    // level that is already running.
    closePopup();
}

void PopupManager::QuitGame() {
    PlayerInfo* player = profile();
    ScreensManager* s = screens();
    ScreensGameLink* game = level();
    if (player && player->isRandomPro) {
        // The score is sent only for a training run, and before the madness menu replaces the
        // level.
        if (player->isRandomProTraining && game) game->trySendmadnessScore(player->randomPoints);
        if (s) s->DisplayMadnessMenu(false);
    } else if (s) {
        // True only for a story level; without a game it is false.
        s->DisplayHome(game && game->IsStory());
    }
    // Closed last, so the cat is placed for the screen just opened and not for the level being
    // left.
    closePopup();
}

void PopupManager::RestartGame() {
    // Resuming first closes the popup and brings the board back, so the restart acts on a visible,
    // running level.
    ResumeGame();
    if (ScreensGameLink* game = level()) game->Restart();
    // The pause text was spoken with no time limit and would otherwise stay up in the restarted
    // level.
    if (CatAvatar* theCat = cat()) theCat->hideBubble();
    startRoutine(waitAndBeAppyOnce());
}

engine::Routine PopupManager::waitAndBeAppyOnce() {
    co_await engine::waitSeconds(0.5);
    // The cat is looked up after the wait, as it may have gone in that half second.
    if (CatAvatar* theCat = cat()) theCat->BeHappyOnce();
}

void PopupManager::giveUp() {
    if (ScreensManager* s = screens()) s->GiveUp();
}

// ---- victory ----

void PopupManager::displayWinPopup(bool isContinuingRandomPro) {
    if (!popupInfo) return;
    popupInfo->HideAll();
    PlayerInfo* player = profile();
    ScreensGameLink* game = level();
    const bool madness = player && player->isRandomPro;
    std::string words;
    bool unhappy = false;
    // Madness has no words, so the empty text lets the cat's mood through: unhappy when the time
    // is at or below 0 and randomTurn is below 2.
    if (!madness)
        words = text("congratulation");
    else
        unhappy = game && game->timeFromStart() <= 0 && player->randomTurn < 2;
    displayPopupInfo(words, unhappy);
    show(popupInfo->shareModule, true);
    const bool training = player && player->isRandomProTraining;
    // Three layouts: a run that does not go on has OK alone; training that goes on has OK to leave
    // and Next to continue; any other run that goes on has Next alone, which closes the win like
    // OK elsewhere.
    if (!isContinuingRandomPro) {
        setAction(popupInfo->buttonOk, [this] { CloseWinPopup(); });
        if (popupInfo->buttonNext) popupInfo->buttonNext->gameObject().setActive(false);
    } else if (training) {
        setAction(popupInfo->buttonOk, [this] { CloseWinPopup(); });
        setAction(popupInfo->buttonNext, [this] { CloseWinPopupAndContinueTraining(); });
    } else {
        if (popupInfo->buttonOk) popupInfo->buttonOk->gameObject().setActive(false);
        setAction(popupInfo->buttonNext, [this] { CloseWinPopup(); });
    }
    // The back key leaves the won level as the primary button does.
    backAction_ = [this] { CloseWinPopup(); };
    rebuildLayout();
}

void PopupManager::CloseWinPopup() {
    // One way out per win: a second press (or the back key) within the
    // 0.5 s before the level is left does nothing.
    if (winQuitPending_) return;
    closePopup();
    leaveWonLevelAfter(0.5f);
}

// Shares its guard with CloseWinPopup, so when both buttons are pressed only the first counts.
void PopupManager::CloseWinPopupAndContinueTraining() {
    if (winQuitPending_) return;
    // Set before the wait begins, so it is in place when quitLevel runs 0.5 s later.
    if (PlayerInfo* player = profile()) player->continueTraining = true;
    closePopup();
    leaveWonLevelAfter(0.5f);
}

void PopupManager::leaveWonLevelAfter(float delay) {
    // Raised at once and not inside the routine, so a second press in the same frame already meets
    // it.
    winQuitPending_ = true;
    startRoutine(quitWonLevel(delay));
}

engine::Routine PopupManager::quitWonLevel(float delay) {
    co_await engine::waitSeconds(delay);
    // Lowered whether or not a screens manager is left, or no later win could be closed.
    winQuitPending_ = false;
    if (ScreensManager* s = screens()) s->quitLevel(true, false);
}

// ---- fish box and chests ----

void PopupManager::displaySardineChest() { startRoutine(displayFishBoxPopup()); }

engine::Routine PopupManager::displayFishBoxPopup() {
    co_await engine::endOfFrame();
    // Tested after the wait, since the popup may have gone by the end of the frame.
    if (!popupInfo) co_return;
    popupInfo->HideAll();
    show(popupInfo->fishboxModule, true);
    displayPopupInfo(text("better_next_time"), false);
    // A source set on this object takes precedence over the shared one, so the draw can be
    // controlled from outside.
    engine::RandomSource& rng = random ? *random : DataContext::current().randomSource();
    const bool big = rng.range(0, 2) == 1;
    show(bigFish, big);
    show(littleFish, !big);
    // The food is granted as the box is shown, not on OK, so leaving with the back key loses
    // nothing. The big fish gives AddFood(1, 1), the little one AddFood(0, 5).
    if (PlayerInfo* player = profile()) {
        if (big)
            player->AddFood(1, 1);
        else
            player->AddFood(0, 5);
    }
    setAction(popupInfo->buttonOk, [this] { closePopupWithoutShowingCat(); });
    backAction_ = [this] { closePopupWithoutShowingCat(); };
    rebuildLayout();
}

void PopupManager::displayChestScreen(int pChestType, const std::string& pTitle, int pQuantity) {
    if (!popupInfo) return;
    popupInfo->HideAll();
    displayPopupInfo(pTitle, false);
    show(popupInfo->chestWonUI, true);
    if (chestWon) {
        chestWon->Init(pChestType, pQuantity);
        // An earlier reward may have left the chest picture hidden.
        if (!chestWon->isChestImageShown()) chestWon->showChestImage();
    }
    // OK runs just what the scene bound to it, whereas the back key only closes the popup.
    showOnlySceneAction(popupInfo->buttonOk);
    backAction_ = [this] { closePopup(); };
    rebuildLayout();
}

bool PopupManager::displayRewardScreen(const CustomisationSO::CommonItemClass& item, const std::string& pTitle) {
    // The panel both shows and grants the item, so without it nothing is given; false tells the
    // caller so.
    if (!popupInfo || !chestWon) {
        engine::Log::error("the reward '" + item.name + "' has no panel to be shown and granted in");
        return false;
    }
    popupInfo->HideAll();
    displayPopupInfo(pTitle, false);
    show(popupInfo->chestWonUI, true);
    // The item is granted here, before any button is pressed. The result is passed on, as Init may
    // refuse.
    const bool granted = chestWon->Init(item);
    showOnlySceneAction(popupInfo->buttonOk);
    backAction_ = [this] { closePopup(); };
    rebuildLayout();
    return granted;
}

void PopupManager::DisplayChestsOnQuickOption() {
    ScreensManager* s = screens();
    if (s) {
        // Through the chest tab, so the tab group agrees with the page shown.
        s->DisplayChests();
        if (s->quickOptions) s->quickOptions->DisplayChestContent();
    }
    // Closed after the chest page is up, so the cat is placed for that page.
    closePopup();
    startRoutine(OpenFirstChest(0.5f));
}

engine::Routine PopupManager::OpenFirstChest(float delay) {
    co_await engine::waitSeconds(delay);
    ScreensManager* s = screens();
    // The options are looked up after the delay, since they may have closed or gone meanwhile.
    if (!s || !s->quickOptions) co_return;
    Options& options = *s->quickOptions;
    // An optional hook: the tabs and the listing below are handled with or without it.
    if (options.touchFirstChest) options.touchFirstChest();
    options.makeTabsInteractable();
    options.clearCustomisationListing();
}

void PopupManager::displayScreenShot() {
    if (screenshortAnimator) screenshortAnimator->setTrigger("display");
}

// ---- dialogs of the catalogue ----

void PopupManager::displayTicketinformation() {
    if (!popupInfo) return;
    popupInfo->HideAll();
    // The cat speaks the heading; the explanation itself goes into the label.
    displayLabelAndText(text("how_to_ticket"), text("ticket_information"));
    setAction(popupInfo->buttonCancel, [this] { closePopup(); });
    backAction_ = [this] { closePopup(); };
    rebuildLayout();
}

void PopupManager::displayPopupInfoNotif(const std::string& notif) {
    if (!popupInfo) return;
    popupInfo->HideAll();
    displayPopupInfo(notif, false);
    ScreensManager* s = screens();
    std::function<void()> close;
    // The way to close is chosen when the notice opens, not when OK is pressed, and the back key
    // shares it.
    if (s && s->isQuickOptionsShown())
        close = [this] { closePopupWithoutShowingCat(); };
    else
        close = [this] { closePopup(); };
    setAction(popupInfo->buttonOk, close);
    backAction_ = close;
    rebuildLayout();
}

void PopupManager::displayPopupConfirmErasePainting() {
    // Gives way to a dialog already shown, because HideAll would wipe that dialog's panels and
    // actions.
    if (!popupInfo || isPopupShown()) return;
    popupInfo->HideAll();
    displayPopupInfo(text("erase_painting"), false);
    setAction(popupInfo->buttonOk, [this] {
        ScreensManager* s = screens();
        if (s && s->levelSelectionMenu) s->levelSelectionMenu->RestartCurrentPainting();
        // The erased painting must survive a restart of the game.
        DataContext::current().save();
        closePopup();
    });
    // No and the back key both leave the painting as it is.
    setAction(popupInfo->buttonNo, [this] { closePopup(); });
    backAction_ = [this] { closePopup(); };
    rebuildLayout();
}

void PopupManager::displayPopupHypothese() {
    // As with erasing, a shown dialog is not replaced, and neither callback runs.
    if (!popupInfo || isPopupShown()) return;
    popupInfo->HideAll();
    displayPopupInfo(text("apply_hypo"), false);
    // Both answers close the popup once the board has taken them (the
    // board closes it itself when it can).
    setAction(popupInfo->buttonOk, [this] {
        if (acceptHypothese) acceptHypothese();
        // A second close would place the cat and resume the level again, so it is skipped when the
        // callback has already closed the popup.
        if (isPopupShown()) closePopup();
    });
    auto cancel = [this] {
        if (cancelHypothese) cancelHypothese();
        if (isPopupShown()) closePopup();
    };
    setAction(popupInfo->buttonNo, cancel);
    // The back key counts as No: the board is told of the refusal instead of the popup just
    // vanishing.
    backAction_ = cancel;
    rebuildLayout();
}
