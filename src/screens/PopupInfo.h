#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

// The one popup panel every dialog uses: four buttons and the sub-panels a
// dialog shows one of. Each button keeps its scene-bound actions; the popup
// manager adds at most one action of its own, replaced by the next dialog.
class PopupInfo : public engine::Component {
public:
    engine::Ref<engine::Button> buttonOk;
    engine::Ref<engine::Button> buttonNo;
    engine::Ref<engine::Button> buttonCancel;
    engine::Ref<engine::Button> buttonNext;

    engine::Ref<engine::GameObject> connexionPanel;
    engine::Ref<engine::GameObject> connexionConfirm;
    engine::Ref<engine::GameObject> connexionModule;
    engine::Ref<engine::GameObject> supportPanel;
    engine::Ref<engine::GameObject> resetModule;
    engine::Ref<engine::GameObject> registrationModule;
    engine::Ref<engine::GameObject> pauseModule;
    engine::Ref<engine::GameObject> ruleModule;
    engine::Ref<engine::GameObject> chestContentModule;
    engine::Ref<engine::GameObject> fishboxModule;
    engine::Ref<engine::Label> restartText;  // its parent is the restart button
    engine::Ref<engine::Label> quitText;
    engine::Ref<engine::GameObject> chestWonUI;
    engine::Ref<engine::GameObject> teamPanel;
    engine::Ref<engine::GameObject> shareModule;  // the win popup's share button
    engine::Ref<engine::GameObject> labelText;
    engine::Ref<engine::Label> labelTextContent;
    std::vector<engine::Ref<engine::Image>> littleBubbles;
    engine::Ref<engine::Toggle> blindToggle;
    engine::Ref<engine::Toggle> soundToggle;
    engine::Ref<engine::Toggle> musicToggle;
    engine::Ref<engine::Toggle> recolorToggle;

    void HideAll();
    void HideAllPanels();
    void HideAllButtons();
    // The cat says the text with no time limit.
    void DisplayPopup(const std::string& pDescription);
    void ResumeGame();
    void QuitGame();
    void RestartGame();
    // The restart button of the pause module (the parent of restartText).
    engine::Button* restartButton() const;

protected:
    void awake() override;
    void onEnable() override;
};

// The pause module's settings toggles, showing the stored settings.
class PausePanel : public engine::Component {
public:
    engine::Ref<engine::Toggle> recolorToggle;
    engine::Ref<engine::Toggle> daltonismeToggle;
    engine::Ref<engine::Toggle> ecoBattery;

protected:
    void onEnable() override;
};
