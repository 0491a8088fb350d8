#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "screens/PopupChestWonLink.h"

class QuickCustoCat;
class SaveThisCatButton;

// The quick options panel: the settings tab and the tabs of the cat's
// customisation, themes, chests, feeding and photo. Each tab operation shows
// its page and hides the others. The pages' contents (the cat customisation,
// themes, chests and photo) belong to the customisation code: the
// customisation and theme tabs share its quick customisation panel.
class Options : public engine::Component {
public:
    // Shown only over the menus, and only over a level.
    std::vector<engine::Ref<engine::GameObject>> listOfMenuGameObject;
    std::vector<engine::Ref<engine::GameObject>> listOfGameGameObject;

    // The settings tab's toggles; their change actions are bound in the scene.
    engine::Ref<engine::Toggle> blindToggle;
    engine::Ref<engine::Toggle> soundToggle;
    engine::Ref<engine::Toggle> musicToggle;
    engine::Ref<engine::Toggle> recolorToggle;

    engine::Ref<engine::Toggle> custoToggle;
    engine::Ref<engine::Toggle> themeToggle;
    engine::Ref<engine::Toggle> chestToggle;
    engine::Ref<engine::Toggle> pictureToggle;
    engine::Ref<engine::GameObject> optionUI;
    engine::Ref<engine::GameObject> custoContent;
    engine::Ref<engine::GameObject> chestUI;
    engine::Ref<engine::GameObject> feedCatUI;
    engine::Ref<engine::GameObject> pictureContent;
    engine::Ref<engine::GameObject> chestWonUI;
    PopupChestWonLink* chestWon = nullptr;  // the won-chest panel's logic

    // The panel's message line and its dark backing.
    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::Image> backgroundTextImage;
    engine::Tween backgroundTextImageTween;

    // The customisation and theme tabs' panel (its routineIsWorking: a listing runs).
    engine::Ref<QuickCustoCat> customizationUI;
    // The photo tab's saved looks.
    engine::Ref<SaveThisCatButton> saveCatScript;
    // The chest page touches its first chest (Chest::Touch); false when it has none.
    std::function<bool()> touchFirstChest;

    // --- The settings tab.
    void SetSound(bool pSoundActive);
    void SetMusic(bool pSoundActive);
    void SetRecolorOn(bool pValue);

    // --- The tabs.
    void DisplayOptionContent();
    // Both list on the customisation panel, cats or themes, unless a listing
    // runs, the tab was switched off or its toggle is not usable.
    void DisplayCustoContent(bool isActive);
    void DisplayThemeContent(bool isActive);
    void DisplayChestContent();
    void DisplayFeedCatContent();
    void DisplayWonChest(int chestType);
    void DisplayPictureContent();
    void HidePictureContent();
    // No listing runs any more (one cut short by closing the panel never blocks the next).
    void clearCustomisationListing();
    // The tab toggles become usable again.
    void makeTabsInteractable();

    // The message line shows a text; its backing takes the text's colour,
    // then fades to a dark quarter opacity.
    void DisplayMessage(const std::string& pString);

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    void showOnly(const engine::Ref<engine::GameObject>& page);
    void displayListingTab(bool isActive, bool themes);
    // The click and the cat's words after a settings switch, only where the player sees it.
    void answerSwitch(const engine::Ref<engine::Toggle>& toggle, bool on, const char* onKey, const char* offKey);
};
