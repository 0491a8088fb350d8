#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/texture/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "screens/IncrementalText.h"

// The bar at the top: coins, madness tickets, magic brushes, experience with
// the player level and its gauge, and the unopened chests, counting toward
// the profile's values. Its menu, game and story parts are switched by the
// screens; a level's experience shows as a gain that counts into the total.
class TopHeader : public engine::Component {
public:
    engine::Ref<engine::Label> stars;
    engine::Ref<engine::Label> painting;
    engine::Ref<IncrementalText> coins;
    engine::Ref<IncrementalText> tickets;
    engine::Ref<IncrementalText> sardinesAdded;
    engine::Ref<IncrementalText> magicBrush;
    engine::Ref<IncrementalText> xpText;
    engine::Ref<engine::Label> levelText;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::GameObject> menuUI;
    engine::Ref<engine::GameObject> gameUI;
    engine::Ref<engine::GameObject> storyUI;
    engine::Ref<engine::Slider> sliderXPBig;
    engine::Ref<IncrementalText> chest1Text;
    engine::Ref<engine::Image> personnalButton;
    std::shared_ptr<engine::Sprite> catImage;
    std::shared_ptr<engine::Sprite> homeImage;
    std::shared_ptr<engine::Sprite> PersonnalCatImage;
    engine::Ref<engine::GameObject> CoinPile;
    engine::Ref<engine::GameObject> BrushButton;
    engine::Ref<engine::GameObject> HypotheseButton;
    engine::Ref<engine::GameObject> RandomProScore;  // carries an IncrementalText
    engine::Tween addSardinesTween;

    static constexpr int MAX_LEVEL_SHOWN = 999;

    void updateTexts(bool direct);
    void updateTextsLight();
    void UpdateConsumableItems();
    void UpdateChests(bool direct);
    void UpdateXpGauge(float min, float max, float value);
    void addSardine(int n);
    void DisplayMenuUI();
    void DisplayGameUI();
    void DisplayStoryUI();
    void HideStoryHeader();
    void ActivateRandomProMode(bool active);
    void UpdateRandomProScore();
    void setPersonnalButtonImage(bool isOnTitleSceen);
    void display();
    void hide();

protected:
    void start() override;
    void onEnable() override { updateTexts(true); }
    void onDisable() override { addSardinesTween.kill(); }
    void update() override;

private:
    engine::Routine refreshAtEndOfFrame();
    engine::Routine countSardinesIn();
    static void show(const engine::Ref<engine::GameObject>& object, bool shown);
};
