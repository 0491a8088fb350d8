#include "madness/MadnessSceneParts.h"

#include "board/Game.h"
#include "board/PaintThumbnail.h"
#include "data/SaveManager.h"
#include "madness/MadnessSaveButton.h"
#include "madness/RandomManager.h"
#include "madness/levelCodeSaver.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "screens/UiBuild.h"
#include "screens/UiSprites.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {


// A one-line text input on a plain plate, with its hint shown while empty.
engine::InputField& inputField(UiBuild& ui, GameObject& parent, const std::string& name, const std::string& hintKey,
                               Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& o = ui.rect(parent, name, anchor, position, size);
    ui.image(o, Color::white(), "ui/tile").type = engine::Image::Type::Sliced;
    auto& field = o.addComponent<engine::InputField>();
    field.textComponent = &ui.label(o, "Text", "", kCenter, {0, 0}, {size.x - 20, size.y - 10}, 30);
    field.placeholder = &ui.textKey(o, "Hint", hintKey, kCenter, {0, 0}, {size.x - 20, size.y - 10}, 28);
    field.placeholder->color = Color(0.5f, 0.5f, 0.5f, 1);
    return field;
}

// Parts of the win popup stay with the win: when the panel closes they hide,
// so the next popup (a pause) does not show them.
class HiddenWhenPopupCloses : public engine::Component {
protected:
    void onDisable() override { gameObject().setActive(false); }
};

// The win popup offers a level code only for a level the code replays
// exactly; the other levels have none, and the field stays hidden.
class ShownWithACode : public engine::Component {
public:
    engine::Ref<engine::InputField> code;

protected:
    void onEnable() override { hideWithoutACode(); }
    // The code may be written after the field is shown.
    void lateUpdate() override { hideWithoutACode(); }

private:
    void hideWithoutACode() {
        if (!code || code->text().empty()) gameObject().setActive(false);
    }
};

}  // namespace

RandomManager& MadnessSceneParts::build(const Places& places) {
    UiBuild& ui = places.ui;
    engine::Scene& scene = ui.scene();
    Game& game = places.game;
    ScreensManager& screens = places.screens;

    auto& madness = scene.createObject("RandomManager", &places.managers).addComponent<RandomManager>();
    madness.game = &game;
    madness.random = places.random;
    game.neighbours.madness = &madness;

    // The waiting screen while a level is made, over the screens and under the popups.
    GameObject& waiting = ui.stretch(places.canvas, "DiceWaitingScreen");
    ui.image(waiting, Color(0.12f, 0.13f, 0.2f, 1));
    waiting.setActive(false);
    if (places.popups.popupBG) waiting.setSiblingIndex(places.popups.popupBG->siblingIndex());
    madness.diceWaitingScreen = &waiting;
    engine::Label& generating = ui.textKey(waiting, "GeneratingText", "generating", kCenter, {0, 120}, {700, 90}, 44);
    generating.color = Color::white();
    madness.generatingText = &generating.gameObject();
    madness.GeneratingText = &generating;
    engine::Button& goBack = ui.iconButton(waiting, "GoBackButton", "back", kBottom, {0, 260}, {120, 120},
                                           [&madness] { madness.goBack(false); });
    madness.gobackButton = &goBack.gameObject();

    // The madness menu's play button, resume button and level-code input.
    if (GameObject* menu = screens.madnessMenu.get()) {
        engine::Button& play = ui.button(*menu, "MadnessPro", "menu_play", kCenter, {0, 300}, {480, 110},
                                         [&madness] { madness.LaunchMadnessLevelFromMainButton(); });
        madness.GoButton = play.gameObject().getComponent<engine::Image>();
        engine::Label& price = ui.label(play.gameObject(), "Price", "", {1, 0.5f}, {-40, 0}, {80, 60}, 30);
        madness.madnesspriceText = &price;
        engine::Button& resume = ui.button(*menu, "ResumeButton", "resume_run", kCenter, {0, 170}, {480, 110},
                                           [] {
                                               if (SaveManager::Instance) SaveManager::Instance->chargeMadnessSaveButton();
                                           });
        resume.gameObject().setActive(false);
        menu->addComponent<MadnessSaveButton>().ChargeMadnessSaveButton = &resume.gameObject();
        madness.SeedInputField = &inputField(ui, *menu, "SeedInputField", "level_code_hint", kCenter, {0, -20}, {480, 90});
        ui.button(*menu, "PlayCodeButton", "play_code", kCenter, {0, -130}, {480, 100}, [&madness] { madness.launchSeed(); });
    }

    // The level view's turn widgets: the counter over the board, then the turn's start button.
    GameObject& levelView = game.gameObject();
    GameObject& charging = ui.stretch(levelView, "RandomProChargingScreen");
    ui.image(charging, Color(0, 0, 0, 0.35f));
    charging.setActive(false);
    game.randomProChargingScreenNumbers = &charging;
    GameObject& counter = ui.rect(levelView, "RandomProCounter", kCenter, {0, 0}, {420, 420});
    ui.image(counter, Color::white(), "ui/spot");
    counter.setActive(false);
    game.randomProCounter = &counter;
    game.randomProCounterText = &ui.label(counter, "Count", "", kCenter, {0, 0}, {400, 400}, 180);
    engine::Button& start = ui.button(levelView, "RandomProStartButton", "madness_go", kCenter, {0, -300}, {420, 120},
                                      [&game] { game.startRandomProLevel(); });
    start.gameObject().setActive(false);
    game.randomProStartButton = &start.gameObject();
    engine::Label& timer = ui.label(levelView, "MadnessTimer", "", kTop, {0, -170}, {300, 70}, 48);
    timer.gameObject().setActive(false);
    game.MadnessTimerTxt = &timer;

    // The win popup's picture of the level (a madness run keeps each one) and
    // its level code with the heart that keeps the code.
    if (places.popups.popupInfo && !game.winPaintThumbnail) {
        GameObject& picture = ui.rect(places.popups.popupInfo->gameObject(), "WinPicture", kTop, {0, 150}, {260, 260});
        picture.setActive(false);
        picture.addComponent<HiddenWhenPopupCloses>();
        auto& image = ui.image(picture, Color::white());
        image.raycastTarget = false;
        auto& thumbnail = picture.addComponent<PaintThumbnail>();
        thumbnail.paintedImage = &image;
        thumbnail.screens = screens.gameScreens();
        game.winPaintThumbnail = &thumbnail;
    }
    if (places.popups.popupInfo) {
        GameObject& code = ui.rect(places.popups.popupInfo->gameObject(), "LevelCode", kBottom, {0, 160}, {520, 90});
        code.setActive(false);
        code.addComponent<HiddenWhenPopupCloses>();
        game.levelCodeObject = &code;
        engine::InputField& shown = inputField(ui, code, "Code", "level_code_hint", {0, 0.5f}, {210, 0}, {400, 80});
        shown.readOnly = true;
        game.levelCodeText = &shown;
        code.addComponent<ShownWithACode>().code = &shown;
        GameObject& heartObject = ui.rect(code, "Heart", {1, 0.5f}, {-40, 0}, {80, 80});
        engine::Image& heart = ui.image(heartObject, Color::white(), "ui/heart_empty");
        auto& saver = heartObject.addComponent<levelCodeSaver>();
        heartObject.addComponent<engine::Button>().onClick.addPersistentListener([&saver] { saver.saveThatLevel(); });
        saver.HeartImage = &heart;
        saver.emptyHeartSprite = UiSprites::of(scene).get("ui/heart_empty");
        saver.fullHeartSprite = UiSprites::of(scene).get("ui/heart_full");
        saver.aliasInputField = &inputField(ui, code, "Alias", "alias_hint", kTop, {0, 90}, {400, 80});
    }

    // The save manager's calls into the madness mode.
    places.saves.hooks.updateMadnessSave = [&madness](MadnessSave& save) { madness.captureRun(save); };
    places.saves.hooks.chargeMadnessOnGame = [&madness](MadnessSave& save) { return madness.restoreRun(save); };
    places.saves.hooks.launchRandomProLevels = [&madness](bool fromButton) { madness.launchRandomProLevels(fromButton); };
    return madness;
}
