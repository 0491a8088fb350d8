#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/PaintingStructClass.h"
#include "data/PaintingsSO.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

class PaintThumbnail;

// The title screen, the game's home: the level in progress with its
// continue button, or the entry buttons of the painting groups, the week
// label and the overall progression bar. Set up again each time it is shown.
class TitleScreen : public engine::Component {
public:
    engine::Ref<PaintThumbnail> basicContinuePainting;  // the picture on the continue button
    engine::Ref<engine::GameObject> RandomPainting;
    engine::Ref<engine::GameObject> ClassicButtonsGO;
    engine::Ref<engine::GameObject> continueButtonGO;
    engine::Ref<engine::GameObject> StoryButtonGo;
    engine::Ref<engine::Label> weekNumberText;
    PaintingsSO* paintingSo = nullptr;
    engine::Ref<engine::Slider> globaleProgressionSlider;
    engine::Ref<engine::GameObject> adChestButton;
    engine::Ref<engine::GameObject> newShopCat;

    // What the title reaches in other subsystems; each is skipped when unset.
    std::function<void()> updateDezOva;     // ItemManager::updateDezOva
    std::function<void()> updateNews;       // ItemManager::updateNews
    std::function<void()> loadRewardedAd;   // AdManager::LoadrewardedAd
    std::function<std::uint32_t()> dezovaNumber;  // ItemManager::assetVersionNumber

    void UpdateGlobaleProgressionSlider();
    void checkIfAdChestAvailable();
    engine::Routine showStoryButton();
    void hideContinuePainting();
    // A new picture in `RandomPainting` (its PaintThumbnail): one of the first 40 basic paintings.
    void ChangeRandomPainting();

    // Buttons.
    void DisplayBrimselMenu();
    void DisplayShopScreen();
    void DisplayShopCustoScreen();
    void DisplayOption();
    void LaunchContinueLevel();
    void DeleteContinuePainting();

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
};
