#include "screens/WinScreenParts.h"

#include <string>

#include "board/Board.h"
#include "board/Game.h"
#include "board/PaintThumbnail.h"
#include "board/PaintingHeatMap.h"
#include "data/PaintingsSO.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/IncrementalText.h"
#include "screens/PopupInfo.h"
#include "screens/ScreensManager.h"
#include "screens/UiBuild.h"
#include "screens/UiSprites.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;


// The stars the painting has earned so far. The victory stores the level's
// time after it shows the win, so the stars are read again each frame; a
// painting of several levels has none until all are done, a madness level none.
class WinStars : public engine::Component {
public:
    engine::Ref<engine::Image> stars;

protected:
    void onEnable() override { refresh(); }
    void lateUpdate() override { refresh(); }

private:
    void refresh() {
        engine::Image* image = stars.get();
        if (!image) return;
        const ScreensManager* switcher = ScreensManager::instance;
        const PaintingsSO* database = switcher ? switcher->currentPaintingSO : nullptr;
        const int count = database && database->IsPaintingFinished(switcher->currentPaintingStruct.id - 1)
                              ? database->getStars(switcher->currentPaintingStruct.id)
                              : 0;
        image->gameObject().setActive(count > 0);
        if (count > 0 && count != shown_) {
            image->sprite = UiSprites::of(scene()).get("ui/stars_" + std::to_string(count));
            shown_ = count;
        }
    }
    int shown_ = 0;
};

}  // namespace

void WinScreenParts::build(UiBuild& ui, PopupInfo& panel, Game& game, Board& board) {
    // Under the painting (in the panel's top middle), above the cat's bubble.
    GameObject& win = ui.rect(panel.gameObject(), "WinScreen", kTop, {0, -215}, {520, 230});
    win.setActive(false);
    board.winObject = &win;

    GameObject& stars = ui.rect(win, "Stars", kTop, {0, 0}, {300, 100});
    auto& starsImage = ui.image(stars, Color::white(), "ui/stars_1");
    starsImage.raycastTarget = false;
    starsImage.preserveAspect = true;
    win.addComponent<WinStars>().stars = &starsImage;
    game.victoryLabel = &stars;

    // The praise's sparkles behind the stars, shown only with the praise.
    GameObject& sparkles = ui.rect(win, "Sparkles", kTop, {0, 10}, {420, 120});
    ui.image(sparkles, Color(1, 0.93f, 0.55f, 0.8f), "ui/glow").raycastTarget = false;
    sparkles.setActive(false);
    sparkles.setAsFirstSibling();
    game.staryParticlesystem = &sparkles;

    // The time and the coins, each with its picture on its left: the picture
    // is the value's child, so that a hidden value (in madness) takes it along.
    auto result = [&ui, &win](const char* name, float x, const char* icon) -> engine::Label& {
        GameObject& row = ui.rect(win, name, kTop, {x, -110}, {230, 64});
        engine::Label& value = ui.label(row, "Value", "", {0, 0.5f}, {64, 0}, {166, 64}, 40);
        ui.image(ui.rect(value.gameObject(), "Icon", {0, 0.5f}, {-64, 0}, {56, 56}), Color::white(), icon).raycastTarget =
            false;
        value.gameObject().setActive(false);
        return value;
    };
    game.finalTimeTxt = &result("Time", -120, "board/bonus/timer");
    game.winCoinsTxt = &result("Coins", 120, "ui/currency/coin");

    game.superlatifText = &ui.label(win, "Praise", "", kCenter, {0, -95}, {500, 50}, 34);
    game.superlatifText->gameObject().setActive(false);

    // The level's picture is the switch between the painting and its heat map.
    if (PaintThumbnail* thumbnail = game.winPaintThumbnail.get()) {
        GameObject& picture = thumbnail->gameObject();
        auto& heat = picture.addComponent<PaintingHeatMap>();
        heat.Painting = thumbnail->paintedImage;
        if (thumbnail->paintedImage) thumbnail->paintedImage->raycastTarget = true;
        auto& tap = picture.addComponent<engine::Button>();
        tap.targetGraphic = thumbnail->paintedImage.get();
        tap.onClick.addPersistentListener(heat, [&heat] { heat.Action(); });
        game.winHeatMap = &heat;
    }

    buildMadnessParts(ui, panel, game, win);
}

void WinScreenParts::buildMadnessParts(UiBuild& ui, PopupInfo& panel, Game& game, GameObject& win) {
    // A run over: under the share button, where the level's picture stands
    // after a won turn (a run over shows none), the end title, the run's
    // points counting up under it.
    engine::Label& over = ui.textKey(win, "MadnessEndTitle", "madness_run_over", kTop, {0, 120}, {520, 56}, 38);
    game.madnessVictoryLabel = &over.gameObject();
    engine::Label& score = ui.label(over.gameObject(), "FinalScore", "0", kTop, {0, -56}, {300, 54}, 48);
    auto& counter = score.gameObject().addComponent<IncrementalText>();
    counter.text = &score;
    game.madnessFinalScore = &counter;
    over.gameObject().setActive(false);

    // The run's points, best and season score in a row under the turn's
    // points, above the level code, each under its caption.
    auto figure = [&ui, &win](const char* name, float x, const char* caption) -> engine::Label& {
        engine::Label& value = ui.label(win, name, "", kTop, {x, -17}, {170, 40}, 34);
        ui.textKey(value.gameObject(), "Caption", caption, kTop, {0, 26}, {170, 26}, 22);
        value.gameObject().setActive(false);
        return value;
    };
    game.randomProText = &figure("RunPoints", -175, "madness_points");
    game.randomProBestText = &figure("Best", 0, "best_score_label");
    game.randomProSeasonText = &figure("SeasonScore", 175, "season_score");

    // A won turn: the turn's points in a bubble under the level's picture,
    // and a card behind the picture.
    GameObject& bubble = ui.rect(win, "MadnessBubble", kTop, {0, 69}, {240, 56});
    engine::Image& bubbleImage = ui.image(bubble, Color::white(), "ui/panel");
    bubbleImage.type = engine::Image::Type::Sliced;
    bubbleImage.raycastTarget = false;
    game.levelmadnessBonusPoint = &ui.label(bubble, "Points", "", kCenter, {0, 0}, {220, 50}, 40);
    bubble.setActive(false);
    game.madnessFakeBubble = &bubble;

    GameObject& card = ui.rect(panel.gameObject(), "MadnessPictureCard", kTop, {0, -14}, {128, 128});
    engine::Image& cardImage = ui.image(card, Color(1, 0.95f, 0.85f, 1), "ui/panel");
    cardImage.type = engine::Image::Type::Sliced;
    cardImage.raycastTarget = false;
    if (game.winPaintThumbnail) card.setSiblingIndex(game.winPaintThumbnail->gameObject().siblingIndex());
    card.setActive(false);
    game.madnessPaintingBackground = &card;
}
