#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "board/GamePopups.h"
#include "data/CustomisationSO.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/ChestContentText.h"
#include "screens/PopupCatalogueLinks.h"
#include "screens/PopupInfo.h"

class ChestWon;

namespace engine {
class RandomSource;
}

// Opens and closes the shared popup panel. Every dialog hides all of the
// panel's parts, shows its own, sets its actions on the buttons it shows and
// has the cat say its text from the lower left corner; closing puts the cat
// back where the screen below wants it.
//
// Each dialog also declares what the back key does while it is shown (the
// pause resumes, the win popup acts as its Ok, a confirmation answers No),
// so the back key never resumes a level the dialog holds.
class PopupManager : public engine::Component, public GamePopups {
public:
    static PopupManager* _instance;
    static PopupManager* instance() { return _instance; }

    engine::Ref<engine::GameObject> googlePlayButton;
    engine::Ref<engine::GameObject> IOSButton;
    engine::Ref<engine::GameObject> popupNews;
    engine::Ref<engine::GameObject> newsToggle;
    engine::Ref<PopupInfo> popupInfo;
    engine::Ref<engine::GameObject> popupBG;
    engine::Ref<engine::GameObject> bigFish;
    engine::Ref<engine::GameObject> littleFish;
    engine::Ref<engine::Animator> screenshortAnimator;
    engine::Ref<engine::GameObject> currentPopup;
    bool popupRemoveProgressLevelIsBrimsel = false;
    bool popupRemoveProgressLevelIsBrimselSeason = false;
    engine::Ref<engine::Label> keepOnlineSaveText;
    engine::Ref<engine::Label> keepLocalSaveText;
    engine::Ref<engine::Button> keepOnlineSaveButton;
    engine::Ref<engine::Button> keepLocalSaveButton;
    engine::Ref<engine::Image> chestImage;
    engine::Ref<engine::Label> chestContentDescription;
    engine::Ref<engine::Image> temporaryNews;
    // Puts a picture into the item manager's news picture, which the news popup shows.
    std::function<void(const std::shared_ptr<engine::Sprite>&)> setNewsImage;

    // The chest-won panel's logic (ChestWon); none: the panel shows only the title.
    ChestWon* chestWon = nullptr;
    // Draws the fish box; none: the game's random source.
    engine::RandomSource* random = nullptr;

    // --- The shared protocol.
    void HideAllPanels();
    void displayPopupInfo(const std::string& pDescription, bool isUnhappy);
    void displayLabelAndText(const std::string& title, const std::string& label);
    void displayLabelAndTextWithLink(const std::string& title, const std::string& label, const std::string& link,
                                     const std::string& linkLabel);
    void closePopup() override;
    void closePopupWithoutShowingCat();
    void closeOptionPopup();
    engine::GameObject* getCurrentPopup() const { return currentPopup.get(); }
    bool isPopupShown() const;
    // One of the sign-in panels (sign-in, e-mail, registration, save choice) is open.
    bool isSignInPanelShown() const;
    // The back key while the panel is shown: the dialog's own back action.
    void Back();

    // --- Level play.
    void displayPause() override;
    void ResumeGame();
    void QuitGame() override;
    void RestartGame();
    void giveUp();
    void displayWinPopup(bool isContinuingRandomPro) override;
    void CloseWinPopup();
    void CloseWinPopupAndContinueTraining();
    void displaySardineChest() override;
    void displayChestScreen(int pChestType, const std::string& pTitle, int pQuantity);
    // False when the item could not be granted (no panel, or its save failed and was undone).
    bool displayRewardScreen(const CustomisationSO::CommonItemClass& item, const std::string& pTitle);
    void DisplayChestsOnQuickOption();
    void displayScreenShot();

    // --- Dialogs of the catalogue the screens need.
    void displayPopupInfoNotif(const std::string& notif);
    // A madness run wanted a ticket the player does not have.
    void displayTicketinformation();
    void displayPopupConfirmErasePainting();
    // Whether the changes made in hypothesis mode are kept: Ok keeps them,
    // No (and the back key) throws them away; the board's tools answer.
    void displayPopupHypothese() override;
    std::function<void()> acceptHypothese;     // Board::acceptHypothese
    std::function<void()> cancelHypothese;     // Board::cancelHypothese(false)

    // The support-only dialogs' warning, as the support's instructions quote it.
    static constexpr const char* SUPPORT_WARNING = "Warning : only click OK if you are following Instruction from support";

    // --- The rest of the catalogue (credits, help, confirmations, sign-in
    // panels, support recovery, tutorial pages, chest content, save choice).
    void displayPopupTeam();
    void displayPopupSupp();
    void displayThanks();
    void displayMadnessRules();
    void displayChestContent(int index);
    void initChestModule(int index);
    void displayBackup();
    void displayBrimselForceUpdate();
    void displayPopupConfirmEraseSave();
    void displayPopupConfirmEraseAccount();
    void acceptEraseSave();
    void acceptEraseAccount();
    void displayPopupConfirmCoins();
    void displayPopupConnexionPanel();
    void displayPopupEmailConnexion();
    void displayPopupEmailRegistration();
    void displayPopupResetPanel();
    void displayPopupInfoConnexion();
    void displayReinitOldSave();
    void ReimportSave();
    void displayTutorialStory();
    void displayTutorialResume(int i);
    void displayPopupNewsGoodByeTwitter();
    void displayPopupNews(const std::string& title);
    void displayPopupNewsMadnessTooltip();
    void closePopupNews();
    void lockConnexionConfirmButtons();
    void displayPopupConnexionConfirm(std::int64_t localSardines, std::int64_t onlineSardines);
    void CancelLockConfirmButtons();

    // The sign-in manager's deletions and sign-out; none: they cannot be done.
    PopupAccountLink* account = nullptr;
    // The save manager's restore and the content manager's weekly import.
    PopupSupportLink support;
    // The customisation shop's page the coin confirmation buys from.
    PopupShopLink* shop = nullptr;
    // The chest-content list's catalogue names per rarity; none: drops list their percents only.
    ChestContentText::ItemsOfRarity chestItemsOfRarity;
    // The game server's host for the FAQ link (scheme, host and port).
    std::string serverHost;

    engine::Routine waitAndBeAppyOnce();
    engine::Routine displayFishBoxPopup();
    engine::Routine OpenFirstChest(float delay);

protected:
    void awake() override;
    void onDestroy() override;

private:
    // Shows the button, drops what this manager added to it before, adds the action.
    void setAction(const engine::Ref<engine::Button>& button, std::function<void()> action);
    void showOnlySceneAction(const engine::Ref<engine::Button>& button);
    void rebuildLayout();
    void leaveWonLevelAfter(float delay);
    // The usual dialog: its panel (or none), its words, one button whose action is also the back key's.
    void openWithOneButton(const engine::Ref<engine::GameObject>& panel, const std::string& words,
                           engine::Ref<engine::Button> PopupInfo::*button, std::function<void()> action);
    void confirmErase(const std::string& key, bool wholeAccount);
    void startErase(void (PopupAccountLink::*deletion)(PopupAccountLink::Done));
    void finishErase(bool ok, const std::string& error);
    engine::Routine quitWonLevel(float delay);

    std::function<void()> backAction_;
    bool winQuitPending_ = false;
};
