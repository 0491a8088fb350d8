/*
 * Steps one button through three views of a painting by swapping the sprite of the image on the
 * thumbnail's grid object. Init must come first: it finds that image and the name label and builds
 * the two heat map sprites that Action shows in turn.
 */
#include "board/ButtonAnalyzeBrimsel.h"

#include "board/Game.h"
#include "board/PaintThumbnail.h"
#include "board/PaintingTile.h"
#include "platform/texture/Sprite.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"

void ButtonAnalyzeBrimsel::Init(PaintThumbnail& thumbnail) {
    currentButtonPainting = &thumbnail;
    if (const PaintingTile* tile = thumbnail.gameObject().getComponent<PaintingTile>()) subtext = tile->nameLabel();
    PaintingAnalysisImage =
        thumbnail.gridLayoutGroup ? thumbnail.gridLayoutGroup->gameObject().getComponent<engine::Image>() : nullptr;

    // The sprites are built once and reused by later calls. Unless exactly two pictures come back,
    // the button hides itself and the sprites stay null, so the next Init asks again.
    if (!HeatMapRefSprite) {
        const auto pictures = Game::instance ? Game::instance->revealFinalPieceOfHitmap()
                                             : std::vector<std::shared_ptr<engine::Texture2D>>{};
        if (pictures.size() == 2) {
            HeatMapRefSprite = engine::Sprite::create(pictures[0], engine::Vec2{0.5f, 0.5f});
            HeatMapFlaggedRefSprite = engine::Sprite::create(pictures[1], engine::Vec2{0.5f, 0.5f});
        } else {
            gameObject().setActive(false);
        }
    }
    initiated = true;
}

// IndexOfAction names the step the next press performs: 0 shows the heat map, 1 the second map,
// and 2 hides the image, brings the label back and returns to 0. The step advances even when the
// image or label is missing.
void ButtonAnalyzeBrimsel::Action() {
    engine::Image* image = PaintingAnalysisImage.get();
    switch (IndexOfAction) {
        case 0:
            if (image) {
                image->setEnabled(true);
                image->sprite = HeatMapRefSprite;
            }
            if (subtext) subtext->setActive(false);
            IndexOfAction = 1;
            break;
        case 1:
            if (image) image->sprite = HeatMapFlaggedRefSprite;
            if (subtext) subtext->setActive(false);
            IndexOfAction = 2;
            break;
        default:
            if (image) image->setEnabled(false);
            if (subtext) subtext->setActive(true);
            IndexOfAction = 0;
            break;
    }
}
