#include "madness/MadnessSceneParts.h"

#include "board/Game.h"
#include "board/PaintThumbnail.h"
#include "data/SaveManager.h"
#include "madness/MadnessFinalPainting.h"
#include "madness/MadnessMenuBuild.h"
#include "madness/PersonalizedVictoryPaintingOrganizer.h"
#include "madness/MadnessScreen.h"
#include "online/AuthenticationManager.h"
#include "online/dispatcher.h"
#include "madness/RandomManager.h"
#include "madness/levelCodeSaver.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/tasks/MainThreadQueue.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "screens/UiBuild.h"
#include "screens/UiSprites.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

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

constexpr float DESIGN_SCALE = 760.0f / 1080.0f;

// One square of the victory grid: a light plate until a picture covers it.
engine::Prefab victoryUnitTemplate() {
    engine::Prefab prefab;
    prefab.name = "VictoryUnit";
    prefab.build = [](GameObject& unit) {
        UiBuild ui(unit.scene());
        engine::Image& plate = ui.image(unit, Color(0.9f, 0.9f, 0.92f, 1), "ui/tile");
        plate.type = engine::Image::Type::Sliced;
        plate.raycastTarget = false;
    };
    return prefab;
}

// The picture of one turn on its block.
engine::Prefab microPaintingTemplate() {
    engine::Prefab prefab;
    prefab.name = "MicroPainting";
    prefab.build = [](GameObject& picture) {
        UiBuild ui(picture.scene());
        ui.image(picture, Color::white()).raycastTarget = false;
    };
    return prefab;
}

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

    // The madness menu.
    if (GameObject* menu = screens.madnessMenu.get()) {
        MadnessScreen& screen = MadnessMenuBuild::build(ui, *menu, madness);
        engine::Ref<MadnessScreen> shown = &screen;
        screens.onUpdateSeasonScore = [shown] {
            if (shown) shown->UpdateSeasonScore();
        };
        places.saves.hooks.memoriesChanged = [shown](const std::vector<std::string>& entries) {
            if (shown) shown->memories = entries;
        };
        // The cloud leaderboards read the rank; their answer reaches the menu
        // on the main thread, and none at all leaves the dots.
        screen.askRank = [shown](MadnessRankListener& answer) {
            AuthenticationManager* auth = AuthenticationManager::Instance;
            if (!auth || !shown) return;
            auth->madnessRankListener = &answer;
            auth->getjustMyRankFromMadnessLeaderboard();
        };
        // A blocking rank source's answer comes back through the online services' queue when there is one.
        screen.mainThread = [&scene] {
            if (AuthenticationManager* auth = AuthenticationManager::Instance; auth && auth->Dispatcher)
                return auth->Dispatcher->sender();
            return scene.system<engine::MainThreadQueue>().sender();
        };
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
    // its level code with the heart that keeps the code. The picture sits in
    // the panel's top middle, left of the share button in the top right
    // corner: it pops from its top edge, and at the pop's largest (about a
    // tenth over its size) it still stays clear of the button.
    if (places.popups.popupInfo && !game.winPaintThumbnail) {
        GameObject& picture = ui.rect(places.popups.popupInfo->gameObject(), "WinPicture", kTop, {0, -24}, {180, 180});
        picture.setActive(false);
        picture.addComponent<HiddenWhenPopupCloses>();
        auto& image = ui.image(picture, Color::white());
        image.raycastTarget = false;
        auto& thumbnail = picture.addComponent<PaintThumbnail>();
        thumbnail.paintedImage = &image;
        thumbnail.screens = screens.gameScreens();
        game.winPaintThumbnail = &thumbnail;
    }
    // Over the popup's buttons, under the run's figures: the code with its
    // heart on the right, the name to keep it by above it.
    if (places.popups.popupInfo) {
        GameObject& code = ui.rect(places.popups.popupInfo->gameObject(), "LevelCode", kBottom, {0, 155}, {520, 70});
        code.setActive(false);
        code.addComponent<HiddenWhenPopupCloses>();
        game.levelCodeObject = &code;
        engine::InputField& shown = MadnessMenuBuild::inputField(ui, code, "Code", "level_code_hint", {0, 0.5f}, {20, 0}, {370, 64});
        shown.readOnly = true;
        game.levelCodeText = &shown;
        code.addComponent<ShownWithACode>().code = &shown;
        GameObject& heartObject = ui.rect(code, "Heart", {1, 0.5f}, {-20, 0}, {64, 64});
        engine::Image& heart = ui.image(heartObject, Color::white(), "ui/heart_empty");
        auto& saver = heartObject.addComponent<levelCodeSaver>();
        heartObject.addComponent<engine::Button>().onClick.addPersistentListener([&saver] { saver.saveThatLevel(); });
        saver.HeartImage = &heart;
        saver.emptyHeartSprite = UiSprites::of(scene).get("ui/heart_empty");
        saver.fullHeartSprite = UiSprites::of(scene).get("ui/heart_full");
        saver.aliasInputField = &MadnessMenuBuild::inputField(ui, code, "Alias", "alias_hint", kTop, {0, 70}, {400, 60});
    }

    // The end of a run: the season's victory painting above the win popup,
    // in a view that scrolls when a long run grows the grid downward. The
    // grid's blocks are 250 units of a 1080-wide design, drawn here at the
    // canvas's width of about 760.
    if (places.popups.popupInfo && !game.backgroundQuilmarMadness) {
        GameObject& background =
            ui.rect(places.popups.popupInfo->gameObject(), "BackgroundQuilmarMadness", kTop, {0, 345}, {720, 335});
        background.setActive(false);
        background.addComponent<HiddenWhenPopupCloses>();
        ui.image(background, Color::white(), "ui/panel").type = engine::Image::Type::Sliced;
        GameObject& view = ui.rect(background, "View", kCenter, {0, 0}, {700, 315});
        ui.image(view, Color::white());
        view.addComponent<engine::Mask>().showMaskGraphic = false;
        auto& scroll = view.addComponent<engine::ScrollRect>();
        scroll.horizontal = false;
        scroll.movementType = engine::ScrollRect::MovementType::Clamped;
        GameObject& holder = ui.rect(view, "Content", kTop, {0, 0}, {700, 315});
        scroll.content = &holder;
        GameObject& design = ui.rect(holder, "Design", kTop, {0, -8}, {700, 315});
        design.transform().localScale = {DESIGN_SCALE, DESIGN_SCALE, 1};
        GameObject& grid = ui.rect(design, "VictoryGrid", kTop, {0, 0}, {500, 500});
        auto& organizer = grid.addComponent<PersonalizedVictoryPaintingOrganizer>();
        organizer.unitTemplate = victoryUnitTemplate();
        auto& painting = background.addComponent<MadnessFinalPainting>();
        painting.microPaintingTemplate = microPaintingTemplate();
        painting.slidingArea = &grid;
        painting.personalizedVictoryPaintingOrganizer = &organizer;
        painting.gridHolder = &holder;
        game.backgroundQuilmarMadness = &background;
        engine::Ref<MadnessFinalPainting> shown = &painting;
        madness.onDisplayFinalPainting = [shown] {
            if (shown) shown->show();
        };
    }

    // The save manager's calls into the madness mode.
    places.saves.hooks.updateMadnessSave = [&madness](MadnessSave& save) { madness.captureRun(save); };
    places.saves.hooks.chargeMadnessOnGame = [&madness](MadnessSave& save) { return madness.restoreRun(save); };
    places.saves.hooks.launchRandomProLevels = [&madness](bool fromButton) { madness.launchRandomProLevels(fromButton); };
    return madness;
}
