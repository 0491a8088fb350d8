/*
 * Looks after the shared popup panel itself: clears its panels and buttons between dialogs, copies
 * stored settings into its toggles and passes the pause actions on to the popup manager. A dialog
 * starts from HideAll and then turns on just the pieces it needs. The pause module's toggles are
 * filled from the same settings when they are enabled.
 */
#include "screens/PopupInfo.h"

#include "cat/CatAvatar.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "platform/tween/Tweens.h"
#include "screens/PopupManager.h"

namespace {

void hide(const engine::Ref<engine::GameObject>& object) {
    if (object) object->setActive(false);
}

void hideButton(const engine::Ref<engine::Button>& button, bool dropAddedActions) {
    if (!button) return;
    button->gameObject().setActive(false);
    if (dropAddedActions) button->onClick.removeAllListeners();
}

// An equal value is not written, so a toggle that already agrees has no reason to run its change
// actions.
void take(const engine::Ref<engine::Toggle>& toggle, bool value) {
    if (toggle && toggle->isOn() != value) toggle->setIsOn(value);
}

}  // namespace

void PopupInfo::awake() {
    for (auto& bubble : littleBubbles) {
        if (!bubble) continue;
        // Any earlier tween is ended first, since the shake below loops without end and two would
        // fight over the position.
        engine::tween::killTweensOf(bubble->transform());
        engine::tween::shakePosition(bubble->transform(), 1, 1, 2, 90, false, true).setLoops(-1);
    }
}

void PopupInfo::onEnable() {
    // blindToggle stands for the whole group: while it is missing or hidden, none of the four
    // toggles is refreshed.
    if (!blindToggle || !blindToggle->gameObject().activeInHierarchy()) return;
    const DataContext& context = DataContext::current();
    if (!context.profile || !context.localInfo) return;
    take(blindToggle, context.profile->colorBlind);
    take(soundToggle, context.localInfo->soundOn);
    take(musicToggle, context.localInfo->musicOn);
    take(recolorToggle, context.localInfo->recolorOn);
}

void PopupInfo::HideAll() {
    HideAllPanels();
    HideAllButtons();
}

void PopupInfo::HideAllPanels() {
    for (auto* panel : {&connexionPanel, &connexionConfirm, &connexionModule, &supportPanel, &resetModule,
                        &registrationModule, &pauseModule, &ruleModule, &chestContentModule, &fishboxModule,
                        &chestWonUI, &teamPanel, &labelText, &shareModule})
        hide(*panel);
}

void PopupInfo::HideAllButtons() {
    // Next keeps what was added to it; the other three lose it.
    hideButton(buttonNext, false);
    hideButton(buttonOk, true);
    hideButton(buttonNo, true);
    hideButton(buttonCancel, true);
}

void PopupInfo::DisplayPopup(const std::string& pDescription) {
    if (CatAvatar::Instance) CatAvatar::Instance->Speak(pDescription, -1);
}

void PopupInfo::ResumeGame() {
    if (PopupManager* popups = PopupManager::instance()) popups->ResumeGame();
}

void PopupInfo::QuitGame() {
    if (PopupManager* popups = PopupManager::instance()) popups->QuitGame();
}

void PopupInfo::RestartGame() {
    if (PopupManager* popups = PopupManager::instance()) popups->RestartGame();
}

// Null when the label is unset or has no parent, or when that parent has no button, so callers
// must test the result.
engine::Button* PopupInfo::restartButton() const {
    if (!restartText || !restartText->gameObject().parent()) return nullptr;
    return restartText->gameObject().parent()->getComponent<engine::Button>();
}

void PausePanel::onEnable() {
    const DataContext& context = DataContext::current();
    // Colour blindness comes from the profile and the other two from the local settings; unless
    // both exist, all three toggles stay as they were.
    if (!context.profile || !context.localInfo) return;
    take(recolorToggle, context.localInfo->recolorOn);
    take(daltonismeToggle, context.profile->colorBlind);
    take(ecoBattery, context.localInfo->batterySaverOn);
}
