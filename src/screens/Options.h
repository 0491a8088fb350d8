#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Toggle.h"
#include "screens/PopupChestWonLink.h"

// The quick options panel's tabs: each tab toggle shows its page. The pages'
// contents (the cat customisation, themes, chests and photo) belong to the
// customisation code, which reaches them through the hooks below.
class Options : public engine::Component {
public:
    engine::Ref<engine::Toggle> custoToggle;
    engine::Ref<engine::Toggle> themeToggle;
    engine::Ref<engine::Toggle> chestToggle;
    engine::Ref<engine::Toggle> pictureToggle;
    engine::Ref<engine::GameObject> custoContent;
    engine::Ref<engine::GameObject> themeContent;
    engine::Ref<engine::GameObject> chestUI;
    engine::Ref<engine::GameObject> pictureContent;
    engine::Ref<engine::GameObject> chestWonUI;
    PopupChestWonLink* chestWon = nullptr;  // the won-chest panel's logic

    // QuickCustoCat::routineIsWorking: its item listing runs.
    bool customisationListingRunning = false;
    // The chest page touches its first chest (Chest::Touch); false when it has none.
    std::function<bool()> touchFirstChest;
    // The customisation page lists the player's items; `fromToggle` is the tab's own change.
    std::function<void(bool fromToggle)> listCustomisation;

    void DisplayCustoContent(bool fromToggle);
    void DisplayThemeContent();
    void DisplayChestContent();
    void DisplayWonChest(int chestType);
    void HidePictureContent();
    // The tab toggles become usable again.
    void makeTabsInteractable();

protected:
    void awake() override;

private:
    void showOnly(const engine::Ref<engine::GameObject>& page);
};
