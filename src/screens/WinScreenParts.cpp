#include "screens/WinScreenParts.h"

#include <string>

#include "board/Board.h"
#include "board/Game.h"
#include "data/PaintingsSO.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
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

    GameObject& time = ui.rect(win, "Time", kTop, {-120, -110}, {230, 64});
    ui.image(ui.rect(time, "Clock", {0, 0.5f}, {0, 0}, {56, 56}), Color::white(), "board/bonus/timer").raycastTarget =
        false;
    game.finalTimeTxt = &ui.label(time, "Value", "", {0, 0.5f}, {64, 0}, {166, 64}, 40);
    game.finalTimeTxt->gameObject().setActive(false);

    GameObject& coins = ui.rect(win, "Coins", kTop, {120, -110}, {230, 64});
    ui.image(ui.rect(coins, "Coin", {0, 0.5f}, {0, 0}, {56, 56}), Color::white(), "ui/currency/coin").raycastTarget =
        false;
    game.winCoinsTxt = &ui.label(coins, "Value", "", {0, 0.5f}, {64, 0}, {166, 64}, 40);
    game.winCoinsTxt->gameObject().setActive(false);

    game.superlatifText = &ui.label(win, "Praise", "", kCenter, {0, -95}, {500, 50}, 34);
    game.superlatifText->gameObject().setActive(false);
}
