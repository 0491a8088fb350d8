// The dialogs of the catalogue besides those of level play: each hides the
// panel's parts, shows its own, opens with the cat's words, sets the actions
// of the buttons it uses and its back action, then rebuilds the layout.
#include "cat/CatAvatar.h"
#include "data/ContentManager.h"
#include "data/DataContext.h"
#include "data/GameServer.h"
#include "data/GameServerPaths.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "platform/core/Log.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "screens/SignInPanels.h"
#include "screens/TopHeader.h"
#include "screens/UiSprites.h"

namespace {

std::string text(const std::string& key) { return DataContext::current().text(key); }

// An unset reference is skipped, so a dialog still opens when one of its parts is not wired.
void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// Tests the whole chain of parents: a panel left switched on inside a hidden one does not count as
// shown.
bool shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

void setUsable(const engine::Ref<engine::Button>& button, bool usable) {
    if (button) button->interactable = usable;
}

}  // namespace

// ---- credits, help and plain notices ----

void PopupManager::openWithOneButton(const engine::Ref<engine::GameObject>& panel, const std::string& words,
                                     engine::Ref<engine::Button> PopupInfo::*button, std::function<void()> action) {
    if (!popupInfo) return;
    // HideAll must come first; after the next lines it would hide the panel and the button they
    // switch on.
    popupInfo->HideAll();
    show(panel, true);
    displayPopupInfo(words, false);
    // The button gets a copy of the action and the back key then takes the original by move. In
    // the other order the button would be handed a moved-from function.
    setAction(popupInfo.get()->*button, action);
    backAction_ = std::move(action);
    rebuildLayout();
}

void PopupManager::displayPopupTeam() {
    // popupInfo is tested here as well because its panel is read to build the argument, before
    // openWithOneButton makes its own test.
    if (popupInfo) openWithOneButton(popupInfo->teamPanel, text("credits"), &PopupInfo::buttonCancel, [this] { closeOptionPopup(); });
}

void PopupManager::displayPopupSupp() {
    if (popupInfo) openWithOneButton(popupInfo->supportPanel, text("support"), &PopupInfo::buttonCancel, [this] { closeOptionPopup(); });
}

void PopupManager::displayThanks() {
    if (!popupInfo) return;
    popupInfo->HideAll();
    displayLabelAndText(text("thanks"), text("thanks_text"));
    setAction(popupInfo->buttonCancel, [this] { closeOptionPopup(); });
    backAction_ = [this] { closeOptionPopup(); };
    rebuildLayout();
}

void PopupManager::displayMadnessRules() {
    if (popupInfo) openWithOneButton(popupInfo->ruleModule, text("madness_rules"), &PopupInfo::buttonCancel, [this] { closePopup(); });
}

void PopupManager::displayChestContent(int index) {
    // Filled in before the panel opens, so the layout rebuilt at the end of openWithOneButton is
    // worked out on the new picture and text.
    initChestModule(index);
    if (popupInfo)
        openWithOneButton(popupInfo->chestContentModule, text("what_is_in_the_box"), &PopupInfo::buttonCancel, [this] { closePopup(); });
}

void PopupManager::initChestModule(int index) {
    const ContentManager* content = ContentManager::Instance();
    if (!content) return;
    const ChestSO& chests = content->chestSO;
    // An index outside the list keeps the picture already there: with 3 chests, 0 to 2 change it,
    // while -1 and 3 do not. The size is cast to int so that a negative index is compared as a
    // negative number.
    if (chestImage && index >= 0 && index < static_cast<int>(chests.listOfChests.size()))
        chestImage->sprite = UiSprites::of(scene()).get(chests.listOfChests[static_cast<std::size_t>(index)].closeSprite);
    // Unlike the picture, the text is rebuilt for every index. The lambda lets ChestContentText
    // look up its words through the same text() as the dialogs.
    if (chestContentDescription)
        chestContentDescription->text =
            ChestContentText::build(chests, index, chestItemsOfRarity, [](const std::string& key) { return text(key); });
}

void PopupManager::displayPopupInfoConnexion() {
    // Its button sits on the open connection panel: that popup gives way, or the text would not be said.
    if (isPopupShown()) closePopupWithoutShowingCat();
    // The null panel is skipped by show, so this dialog is only the cat's words and the Ok button.
    openWithOneButton(nullptr, text("info_connectedquilmar"), &PopupInfo::buttonOk, [this] { closePopupWithoutShowingCat(); });
}

void PopupManager::displayPopupNewsGoodByeTwitter() {
    if (!popupInfo) return;
    popupInfo->HideAll();
    // The address is put together at each opening, so a serverHost set later is used the next
    // time.
    displayLabelAndTextWithLink(text("connexion_confirm"), text("twitter_info"), GameServer(serverHost).url(GameServerPaths::FAQ), "FAQ");
    setAction(popupInfo->buttonOk, [this] { closePopup(); });
    backAction_ = [this] { closePopup(); };
    rebuildLayout();
}

// ---- the separate news popup ----

void PopupManager::displayPopupNews(const std::string&) { show(popupNews, true); }

void PopupManager::displayPopupNewsMadnessTooltip() {
    // Without a setter, an image or a sprite the former news picture stays, and the popup opens
    // all the same.
    if (setNewsImage && temporaryNews && temporaryNews->sprite) setNewsImage(temporaryNews->sprite);
    show(popupNews, true);
}

void PopupManager::closePopupNews() { show(popupNews, false); }

// ---- support-only recovery ----

void PopupManager::displayBackup() {
    if (!popupInfo) return;
    popupInfo->HideAll();
    displayPopupInfo(SUPPORT_WARNING, false);
    setAction(popupInfo->buttonCancel, [this] { closePopup(); });
    // The link is looked up when Ok is pressed, not when the dialog opens, so one that is set in
    // between is used.
    setAction(popupInfo->buttonOk, [this] {
        if (support.loadBackUp)
            support.loadBackUp();
        else
            engine::Log::error("displayBackup: no save manager to restore the backup");
    });
    backAction_ = [this] { closePopup(); };
    rebuildLayout();
}

void PopupManager::displayBrimselForceUpdate() {
    if (!popupInfo) return;
    popupInfo->HideAll();
    displayPopupInfo(SUPPORT_WARNING, false);
    setAction(popupInfo->buttonCancel, [this] { closePopup(); });
    // One confirmed press, one import: the dialog closes with it, so the
    // import cannot be started twice over itself.
    setAction(popupInfo->buttonOk, [this] {
        // The settings are read at the press, so the week imported is the current one at that
        // moment.
        const LocalInfo* settings = DataContext::current().localInfo;
        if (support.forceImportBrimselLevels && settings)
            support.forceImportBrimselLevels(settings->currentBrimselWeek);
        else
            engine::Log::error("displayBrimselForceUpdate: no content manager for the weekly import");
        // Reached on both branches: when the import cannot start, the dialog closes too and only
        // the log tells.
        closePopup();
    });
    backAction_ = [this] { closePopup(); };
    rebuildLayout();
}

void PopupManager::displayReinitOldSave() {
    if (!popupInfo) return;
    popupInfo->HideAll();
    displayPopupInfo(text("info_reinitOldSave"), false);
    setAction(popupInfo->buttonOk, [this] {
        ReimportSave();
        // Once done the dialog goes: a second Ok would only import it again.
        closePopup();
    });
    setAction(popupInfo->buttonCancel, [this] { closePopup(); });
    backAction_ = [this] { closePopup(); };
    rebuildLayout();
}

void PopupManager::ReimportSave() {
    SaveManager* saves = SaveManager::Instance;
    if (!saves) {
        engine::Log::error("ReimportSave: no save manager");
        return;
    }
    saves->reimportFirstVersionSave();
    // Comes after the import so that the header takes its texts from the reimported save; with no
    // screens manager or no header it is left out.
    if (ScreensManager* s = ScreensManager::instance; s && s->TopUI) s->TopUI->updateTexts(true);
}

// ---- confirmations ----

void PopupManager::displayPopupConfirmEraseSave() { confirmErase("accept_erase", false); }

void PopupManager::displayPopupConfirmEraseAccount() { confirmErase("accept_erase_account", true); }

void PopupManager::acceptEraseSave() { startErase(&PopupAccountLink::deleteMySave); }

void PopupManager::acceptEraseAccount() { startErase(&PopupAccountLink::deleteMyAccount); }

// Common path of both erasures: the member pointer picks which deletion of the account link runs,
// and finishErase receives the outcome in each case.
void PopupManager::startErase(void (PopupAccountLink::*deletion)(PopupAccountLink::Done)) {
    // The question stays with its buttons gone until the answer comes.
    if (popupInfo) popupInfo->HideAllButtons();
    // An action that does nothing, so the back key cannot close the question while the deletion is
    // under way.
    backAction_ = [] {};
    // A missing link is reported as a failed erasure, otherwise the question would stay on screen
    // with no button to leave it.
    if (!account) {
        finishErase(false, text("erase_unavailable"));
        return;
    }
    // The answer may come after this call has returned, so the callback holds a Ref and tests it
    // rather than relying on a bare this.
    engine::Ref<PopupManager> self(this);
    (account->*deletion)([self](bool ok, const std::string& error) {
        if (self) self->finishErase(ok, error);
    });
}

void PopupManager::confirmErase(const std::string& key, bool wholeAccount) {
    // An open popup is not replaced, so asking again while a question or its deletion is pending
    // changes nothing.
    if (!popupInfo || isPopupShown()) return;
    popupInfo->HideAll();
    displayPopupInfo(text(key), false);
    setAction(popupInfo->buttonOk, [this, wholeAccount] { wholeAccount ? acceptEraseAccount() : acceptEraseSave(); });
    setAction(popupInfo->buttonNo, [this] { closePopup(); });
    backAction_ = [this] { closePopup(); };
    rebuildLayout();
}

void PopupManager::finishErase(bool ok, const std::string& error) {
    // The answer replaces the question; the player reads it and closes it.
    if (isPopupShown()) closePopup();
    if (!ok) engine::Log::error("erase failed: " + error);
    // The plus signs bind tighter than the conditional, so the error is appended to the failure
    // text only.
    displayPopupInfoNotif(ok ? text("erase_done") : text("erase_failed") + " " + error);
}

void PopupManager::displayPopupConfirmCoins() {
    if (!popupInfo || isPopupShown()) return;
    if (!shop) {
        engine::Log::error("displayPopupConfirmCoins: no shop page to buy from");
        return;
    }
    // The price is read before anything is hidden.
    const int price = shop->getCurrentItemPrice();
    popupInfo->HideAll();
    // The price becomes part of the sentence here, so the words keep the amount read at opening.
    displayPopupInfo(DataContext::current().text("use_coins_validation", std::to_string(price)), false);
    // Ok buys once and closes; an item already owned is never paid twice.
    // The panel closes first, so what the purchase makes the cat say (a
    // failed save) is not talked over by the closing.
    setAction(popupInfo->buttonOk, [this] {
        // A second press that arrives after the first has closed the panel stops here and buys
        // nothing.
        if (!isPopupShown()) return;
        closePopup();
        // Both tests are made at the press, since the link and the ownership may have changed
        // while the question was open.
        if (shop && !shop->isSelectedItemOwned()) shop->BuySelectedItem();
    });
    setAction(popupInfo->buttonNo, [this] { closePopup(); });
    backAction_ = [this] { closePopup(); };
    rebuildLayout();
}

// ---- sign-in sub-panels ----

void PopupManager::displayPopupConnexionPanel() {
    // Done before the popupInfo test, so this button is hidden even when no dialog can open.
    show(IOSButton, false);
    if (!popupInfo) return;
    // The choices are prepared while the panel is still to be shown, and the panel is tested first
    // because it is passed by reference.
    if (popupInfo->connexionPanel) showSignInChoiceFor(*popupInfo->connexionPanel);
    openWithOneButton(popupInfo->connexionPanel, text("connexion_show"), &PopupInfo::buttonCancel, [this] { closePopupWithoutShowingCat(); });
}

void PopupManager::displayPopupEmailConnexion() {
    if (!popupInfo) return;
    popupInfo->HideAll();
    show(popupInfo->connexionModule, true);
    // The cat says it; the panel stays as it is.
    if (CatAvatar* cat = CatAvatar::Instance) cat->Speak(text("connexion_show"), -1);
    setAction(popupInfo->buttonCancel, [this] { closePopupWithoutShowingCat(); });
    backAction_ = [this] { closePopupWithoutShowingCat(); };
    rebuildLayout();
}

void PopupManager::displayPopupEmailRegistration() {
    if (!popupInfo) return;
    popupInfo->HideAll();
    show(popupInfo->registrationModule, true);
    setAction(popupInfo->buttonCancel, [this] { closePopupWithoutShowingCat(); });
    backAction_ = [this] { closePopupWithoutShowingCat(); };
    rebuildLayout();
}

void PopupManager::displayPopupResetPanel() {
    if (!popupInfo) return;
    popupInfo->HideAll();
    show(popupInfo->resetModule, true);
    // Takes away the words of the previous panel, as this one has none of its own to replace them.
    if (CatAvatar* cat = CatAvatar::Instance) cat->hideBubble();
    setAction(popupInfo->buttonCancel, [this] { closePopupWithoutShowingCat(); });
    backAction_ = [this] { closePopupWithoutShowingCat(); };
    rebuildLayout();
}

// ---- tutorial pages ----

void PopupManager::displayTutorialStory() { displayTutorialResume(0); }

void PopupManager::displayTutorialResume(int i) {
    // There are three pages, 0 to 2; another number leaves the screen as it is.
    if (!popupInfo || i < 0 || i > 2) return;
    PlayerInfo* player = DataContext::current().profile;
    if (!player) return;
    const auto pages = player->getAllTutorialString();
    const std::string page = text(pages[static_cast<std::size_t>(i)]);
    // Must be read before displayPopupInfo opens the panel, after which a first page could not be
    // told from a turned one.
    const bool turning = isPopupShown();
    popupInfo->HideAll();
    displayPopupInfo(page, false);
    // Over the open panel the cat would keep the last page's words: each Ok turns the page.
    if (turning)
        if (CatAvatar* cat = CatAvatar::Instance) cat->Speak(page, -1);
    // From page 0, Ok leads to 1 and then to 2. The last page adds no action and leaves Ok with
    // the one set in the scene.
    if (i < 2)
        setAction(popupInfo->buttonOk, [this, i] { displayTutorialResume(i + 1); });
    else
        showOnlySceneAction(popupInfo->buttonOk);
    backAction_ = [this] { closePopup(); };
    rebuildLayout();
}

// ---- the save choice after a sign-in ----

void PopupManager::lockConnexionConfirmButtons() {
    if (!popupInfo) return;
    ScreensManager* s = ScreensManager::instance;
    // Worked out before closePopup, which would hide what is being tested.
    const bool asked = shown(popupInfo->connexionPanel) || isPopupShown();
    if (!asked || (s && s->isLaunchScreenShown())) return;
    closePopup();
    displayPopupInfo("", false);
    // Here HideAll follows displayPopupInfo, so the panel is open but emptied before the save
    // choice is switched on.
    popupInfo->HideAll();
    show(popupInfo->connexionPanel, false);
    // Both choices stay unusable until displayPopupConnexionConfirm brings the two amounts, so no
    // save can be picked before they can be compared.
    setUsable(keepLocalSaveButton, false);
    setUsable(keepOnlineSaveButton, false);
    show(popupInfo->connexionConfirm, true);
    // Shared by the button and the back key. With an account link the cancelling is left to it;
    // otherwise the panel is just closed.
    auto cancel = [this] {
        if (account)
            account->CancelConnexion();
        else
            closePopupWithoutShowingCat();
    };
    setAction(popupInfo->buttonCancel, cancel);
    backAction_ = cancel;
    rebuildLayout();
}

void PopupManager::displayPopupConnexionConfirm(std::int64_t localSardines, std::int64_t onlineSardines) {
    // If the choice was closed before the amounts arrived, they are dropped and nothing reopens.
    if (!popupInfo || !shown(popupInfo->connexionConfirm)) return;
    const PlayerInfo* player = DataContext::current().profile;
    auto line = [&](const std::string& key, std::int64_t sardines) {
        // The amount of sardines serves as the experience; without a profile the level reads 0. An
        // amount worth level 12 ends its line with the level label and 12.
        const int level = player ? player->getLevelForXp(sardines, 0) : 0;
        return text(key) + " : " + text("level_label") + " " + std::to_string(level);
    };
    setUsable(keepLocalSaveButton, true);
    setUsable(keepOnlineSaveButton, true);
    if (keepLocalSaveText) keepLocalSaveText->text = line("keep_local_save", localSardines);
    if (keepOnlineSaveText) keepOnlineSaveText->text = line("keep_online_save", onlineSardines);
    rebuildLayout();
}

void PopupManager::CancelLockConfirmButtons() {
    closePopup();
    if (popupInfo) popupInfo->HideAll();
}
