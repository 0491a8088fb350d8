/*
 * Draws paintings and single levels into textures, one pixel per cell, and shows them in
 * paintedImage. A painting is a grid of tiles, one per level; it can also get a transparent button
 * per tile, laid out by gridLayoutGroup in level order, and a frame round the level being
 * continued. The select and hide methods later find those buttons by child index, so that order
 * has to match levelsStruct. listToRemove holds the buttons until RemoveObjects, and
 * listOfSequence the running tile animations.
 */
#include "board/PaintThumbnail.h"

#include <algorithm>

#include "board/GameScreens.h"
#include "board/PaintingTile.h"
#include "data/ContentManager.h"
#include "data/DataContext.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/texture/Sprite.h"
#include "platform/texture/Texture2D.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"

namespace {

const engine::Color CHECKER_GREY{0.9f, 0.9f, 0.9f, 1};
const engine::Color CHECKER_WHITE{1, 1, 1, 1};

// The division drops a partial last line: 23 slots in 5 columns count as 4 lines. Without columns
// there are 0 lines.
int linesOf(const LevelStructClass& level) {
    return level.numberOfColumns > 0 ? static_cast<int>(level.slots.size() / static_cast<std::size_t>(level.numberOfColumns))
                                     : 0;
}

// The digit of a cell; a missing or damaged one reads as empty.
int digitAt(const std::string& digits, int index) {
    if (index < 0 || index >= static_cast<int>(digits.size())) return PaintThumbnail::EMPTY_DIGIT;
    const int digit = digits[static_cast<std::size_t>(index)] - '0';
    return digit >= 0 && digit <= 9 ? digit : PaintThumbnail::EMPTY_DIGIT;
}

bool isFinished(const PaintingsSO* database, const LevelStructClass& level) {
    // Level ids start at 1 and the database counts from 0, so level 1 is asked for as 0.
    return database && database->hasFinishThisLevel(level.id - 1);
}

}  // namespace

void PaintThumbnail::colorThisPixel(int line, int column, engine::Color color, engine::Texture2D& texture) {
    texture.setPixel(column, line, color);
}

void PaintThumbnail::show(std::shared_ptr<engine::Texture2D> texture) {
    // Pixels written earlier take effect with apply, so all drawing must be done before show.
    // Point filtering keeps cells sharp when the small texture is enlarged.
    texture->apply();
    texture->filterMode = engine::FilterMode::Point;
    texture_ = texture;
    if (engine::Image* image = paintedImage.get()) {
        image->sprite = engine::Sprite::create(texture, engine::Vec2{0.5f, 0.5f});
        image->preserveAspect = true;
    }
}

// Chooses what to draw: the saved game if it belongs to this very painting of the group on screen,
// otherwise the painting with its finished levels only.
void PaintThumbnail::drawTexture(const PaintingStructClass& painting, int levelIdToReveal) {
    const PlayerInfo* profile = DataContext::current().profile;
    const PaintingsSO* shown = screens ? screens->currentPaintingSO() : nullptr;
    if (profile && ContentManager::instance) {
        const ContinueLevelSaveData& stored = profile->continueLevelSaveData;
        const PaintingsSO* group =
            stored.HasAContinueLevel() ? ContentManager::instance->getPaintingSO(stored.continueLevelPaintingGroup) : nullptr;
        // Painting ids start at 1: id 3 is entry 2 of the list. The range test below covers a
        // saved id that doesn't fit the group.
        const int index = stored.continuePaintingId - 1;
        if (group && group == shown && painting.id == stored.continuePaintingId && index >= 0 &&
            index < static_cast<int>(group->listOfPainting.size())) {
            // The -1 matches no level id, so a continued painting has no reveal flash.
            drawTexture(group->listOfPainting[static_cast<std::size_t>(index)], group, true, stored.continueLevelId,
                        true, stored.continueLevelSlots, -1);
            return;
        }
    }
    drawTexture(painting, shown, false, 0, true, "", levelIdToReveal);
}

// Draws the whole painting. Checks come first, so a refused painting leaves the previous picture,
// buttons and frame as they were.
void PaintThumbnail::drawTexture(const PaintingStructClass& painting, const PaintingsSO* database, bool isContinue,
                                 int continueLevelId, bool generateButtons, const std::string& continueSlots,
                                 int levelIdToReveal) {
    const auto& levels = painting.levelsStruct;
    const int tilesPerRow = painting.numberOfColumn;
    // These values are divided by or give the texture its size, so none may be zero.
    if (levels.empty() || tilesPerRow <= 0 || levels.front().numberOfColumns <= 0) {
        engine::Log::error("painting " + std::to_string(painting.id) + " has no levels to draw");
        return;
    }
    const LevelStructClass& first = levels.front();
    // Only full rows are drawn: 7 levels at 3 per row give 2 rows, and the seventh gets no tile.
    const int tileRows = static_cast<int>(levels.size() / static_cast<std::size_t>(tilesPerRow));
    const int tileColumns = first.numberOfColumns;
    const int tileLines = linesOf(first);
    // In 64 bits: a damaged database could ask for a picture past any int.
    const long long width = static_cast<long long>(tilesPerRow) * tileColumns;
    const long long height = static_cast<long long>(tileRows) * tileLines;
    if (width > MAX_TEXTURE_SIDE || height > MAX_TEXTURE_SIDE) {
        engine::Log::error("painting " + std::to_string(painting.id) + " would be a picture of " +
                           std::to_string(width) + " x " + std::to_string(height) + " cells; not drawn");
        return;
    }
    // frameTile reads both fields, so they must hold the new size before it is called.
    numberOfColumns = static_cast<int>(width);
    numberOfLines = static_cast<int>(height);
    auto texture = std::make_shared<engine::Texture2D>(numberOfColumns, numberOfLines);

    if (engine::GridLayoutGroup* grid = gridLayoutGroup.get()) {
        grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = tilesPerRow;
    }
    // This forgets the earlier buttons without destroying them. RemoveObjects has to run before a
    // redraw, or old buttons stay in the grid and shift the child indexes.
    listToRemove.clear();
    PaintingTile* tile = gameObject().getComponent<PaintingTile>();
    int framedRow = -1, framedColumn = -1;

    for (int r = 0; r < tileRows; ++r)
        for (int c = 0; c < tilesPerRow; ++c) {
            const int index = r * tilesPerRow + c;
            const LevelStructClass& level = levels[static_cast<std::size_t>(index)];
            // The level in progress takes its digits from the save; the others use the slots of
            // the database.
            const bool continuing = isContinue && level.id == continueLevelId;
            const std::string& digits = continuing ? continueSlots : level.slots;
            const bool finished = isFinished(database, level);
            if (continuing) {
                framedRow = r;
                framedColumn = c;
            }

            if (generateButtons && gridLayoutGroup) {
                engine::GameObject& button = scene().createObject("LevelTile", &gridLayoutGroup->gameObject());
                auto& image = button.addComponent<engine::Image>();
                const float v = !finished && levels.size() >= 2 ? 1.0f : 0.0f;
                // With alpha 0 the button is unseen but still the click target. The white or black
                // underneath matters once a later step raises only the alpha.
                image.color = {v, v, v, 0};
                auto& click = button.addComponent<engine::Button>();
                click.targetGraphic = &image;
                if (tile) click.onClick.addListener(*this, [tile, index] { tile->ToggleSelection(index); });
                if (level.id == levelIdToReveal) {
                    engine::tween::killTweensOf(image);
                    image.color = {1, 1, 1, 1};
                    // Each loop is one fade, so the cover goes 1 to 0, back to 1 and so on. An odd
                    // count ends it transparent with the picture in view; an even one would leave
                    // it white.
                    engine::tween::fadeTo(image, 0.0f, 0.25f).setLoops(5, engine::LoopType::Yoyo).setDelay(0.25f);
                } else if (!finished) {
                    engine::tween::killTweensOf(image);
                }
                button.transform().localScale = {1, 1, 1};
                listToRemove.emplace_back(&button);
            }

            // Every tile takes the first tile's size; a larger one is cut to it.
            const int levelColumns = std::min<int>(level.numberOfColumns, tileColumns);
            for (int i = 0; i < tileLines; ++i)
                for (int j = 0; j < levelColumns; ++j) {
                    // The step from line to line is the level's own width, not the cut one, or
                    // every line after the first would be read from the wrong place.
                    const int d = digitAt(digits, i * level.numberOfColumns + j);
                    engine::Color color = (r + i + j) % 2 == 1 ? CHECKER_GREY : CHECKER_WHITE;
                    // Only finished or continued levels show colours. A digit beyond the level's
                    // palette keeps the checker, so an unfinished picture isn't given away.
                    if ((finished || continuing) && d != EMPTY_DIGIT && d < static_cast<int>(level.colors.size()))
                        color = level.colors[static_cast<std::size_t>(d)];
                    // Texture rows count from the bottom, levels from the top. With 2 rows of 5
                    // lines, the first line of the second row (r = 1, i = 0) lands at y = 10 - 5 -
                    // 1 = 4.
                    texture->setPixel(c * tileColumns + j, numberOfLines - (r * tileLines + i) - 1, color);
                }
        }
    show(std::move(texture));
    frameTile(framedRow, framedColumn, tileRows, tilesPerRow);
}

// Lays the frame over one tile by anchors, as fractions of the picture's rectangle; a negative row
// hides it.
void PaintThumbnail::frameTile(int row, int column, int tileRows, int tilesPerRow) {
    engine::Image* frame = continueFrame.get();
    const engine::Image* picture = paintedImage.get();
    if (!frame) return;
    if (row < 0 || !picture || numberOfColumns <= 0 || numberOfLines <= 0) {
        frame->gameObject().setActive(false);
        return;
    }
    // The frame lies round the tile, outside its cells: every cell of the
    // level stays in sight. The picture keeps its aspect inside its rectangle.
    const engine::Vec2 area = picture->transform().rectSize();
    // The tighter side sets the scale. A 10 x 10 picture in a 200 x 100 area gets min(20, 10) =
    // 10, so it fills width 0.5 and height 1, with left at 0.25.
    const float scale = std::min(area.x / static_cast<float>(numberOfColumns), area.y / static_cast<float>(numberOfLines));
    const float width = area.x > 0 ? scale * static_cast<float>(numberOfColumns) / area.x : 1;
    const float height = area.y > 0 ? scale * static_cast<float>(numberOfLines) / area.y : 1;
    const float left = (1 - width) / 2, top = 1 - (1 - height) / 2;
    engine::Transform& t = frame->transform();
    // Rows count down from the top, so the lower edge uses row + 1. In the same example with 2
    // tiles per row, column 1 spans x from 0.5 to 0.75.
    t.anchorMin = {left + width * static_cast<float>(column) / static_cast<float>(tilesPerRow),
                   top - height * static_cast<float>(row + 1) / static_cast<float>(tileRows)};
    t.anchorMax = {left + width * static_cast<float>(column + 1) / static_cast<float>(tilesPerRow),
                   top - height * static_cast<float>(row) / static_cast<float>(tileRows)};
    t.setAnchoredPosition({0, 0});
    const PlayerInfo* profile = DataContext::current().profile;
    frame->color = profile ? profile->getCurrentTheme().completionColor : engine::Color{1, 1, 1, 1};
    frame->gameObject().setActive(true);
}

// Draws one level on its own in full colour, finished or not, with no buttons or checker.
void PaintThumbnail::drawTexture(const LevelStructClass& level, bool isRandom) {
    const int columns = level.numberOfColumns;
    const int lines = linesOf(level);
    if (columns > MAX_TEXTURE_SIDE || lines > MAX_TEXTURE_SIDE) {
        engine::Log::error("level " + std::to_string(level.id) + " of " + std::to_string(lines) + " x " +
                           std::to_string(columns) + " cells is not drawn");
        return;
    }
    // A negative column count becomes an empty texture; linesOf already gives 0 lines for it.
    auto texture = std::make_shared<engine::Texture2D>(std::max(columns, 0), lines);
    for (int i = 0; i < lines; ++i)
        for (int j = 0; j < columns; ++j) {
            const int d = digitAt(level.slots, i * columns + j);
            // A digit without a palette colour leaves its pixel unset.
            if (d < static_cast<int>(level.colors.size())) texture->setPixel(j, lines - 1 - i, level.colors[static_cast<std::size_t>(d)]);
        }
    show(texture);
    // The negative row hides the frame before the zero tile counts could be divided by.
    frameTile(-1, -1, 0, 0);
    // This must follow show, which makes the sprite handed over here.
    if (isRandom && screens && paintedImage) screens->addRunPicture(paintedImage->sprite, level);
}

void PaintThumbnail::Display(bool shown) {
    // The grid's own image is switched off whatever is asked; shown affects only the painted
    // picture.
    if (gridLayoutGroup)
        if (auto* gridImage = gridLayoutGroup->gameObject().getComponent<engine::Image>()) gridImage->setEnabled(false);
    if (paintedImage) paintedImage->gameObject().setActive(shown);
}

// Child k is the button of level k. Gives null without a grid, for an index out of range or for a
// child without an image.
engine::Image* PaintThumbnail::tileImage(int index) const {
    if (!gridLayoutGroup) return nullptr;
    const auto& children = gridLayoutGroup->gameObject().children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<std::size_t>(index)]->getComponent<engine::Image>();
}

// Returns the tiles to their unselected look: tweens stopped, covers transparent, and the tile
// pictures of unfinished levels removed. The marker comes on if the painting hasn't been started.
void PaintThumbnail::HideSelectedPainting(const PaintingsSO* database, const PaintingStructClass& painting) {
    PaintingTile* tile = gameObject().getComponent<PaintingTile>();
    if (database && tile && !database->IsPaintingStarted(painting))
        if (engine::GameObject* marker = tile->unknownGo()) marker->setActive(true);
    const int count = gridLayoutGroup ? static_cast<int>(gridLayoutGroup->gameObject().children().size()) : 0;
    for (int k = 0; k < count && database; ++k) {
        engine::Image* image = tileImage(k);
        if (!image) continue;
        engine::tween::killTweensOf(*image);
        image->color = {1, 1, 1, 0};
        // The grid may hold more children than the painting has levels, so the index is checked
        // before the level is read.
        if (k < static_cast<int>(painting.levelsStruct.size()) &&
            !database->hasFinishThisLevel(painting.levelsStruct[static_cast<std::size_t>(k)].id - 1))
            image->sprite = nullptr;
    }
    for (engine::Sequence& sequence : listOfSequence) sequence.kill();
}

// Runs a wave of flashes over the tiles of the selected painting; for another painting it only
// hides the marker.
void PaintThumbnail::DisplaySelectedPainting(const PaintingsSO* database, const PaintingStructClass& painting) {
    PaintingTile* tile = gameObject().getComponent<PaintingTile>();
    if (tile)
        if (engine::GameObject* marker = tile->unknownGo()) marker->setActive(false);
    // This drops the handles without stopping the sequences; HideSelectedPainting is what kills
    // them, so it belongs before this call.
    listOfSequence.clear();
    if (!database || !tile || !tile->isSelectedOnLevelSelection(painting)) return;
    const engine::Color buttonColor = DataContext::current().profile
                                          ? DataContext::current().profile->getCurrentTheme().buttonColor
                                          : engine::Color{1, 1, 1, 1};
    const int count = gridLayoutGroup ? static_cast<int>(gridLayoutGroup->gameObject().children().size()) : 0;
    for (int k = 0; k < count && k < static_cast<int>(painting.levelsStruct.size()); ++k) {
        engine::Image* image = tileImage(k);
        if (!image) continue;
        const bool finished = database->hasFinishThisLevel(painting.levelsStruct[static_cast<std::size_t>(k)].id - 1);
        engine::tween::killTweensOf(*image);
        // Finished tiles rest transparent so their picture shows, unfinished ones opaque under the
        // panel sprite. The resting colour is read before the sequence starts, so the flash can
        // return to it.
        image->color.a = finished ? 0.0f : 1.0f;
        const engine::Color endColor = image->color;
        // Each tile starts 0.1 s after the one before: tile 0 at 0.2 s, tile 1 at 0.3 s. The punch
        // gets the same delay to stay in step with the flash.
        const float delay = (k + 1) * 0.1f + 0.1f;
        engine::Sequence sequence = engine::tween::sequence(*image);
        sequence.appendInterval(delay);
        if (finished) {
            sequence.append(engine::tween::colorTo(*image, engine::Color{1, 1, 1, 1}, 0.1f));
        } else {
            image->sprite = tile->cliquablePanelSprite();
            engine::tween::punchScale(image->transform(), {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1).setDelay(delay);
            sequence.append(engine::tween::colorTo(*image, buttonColor, 0.1f));
        }
        sequence.append(engine::tween::colorTo(*image, endColor, 0.1f));
        listOfSequence.push_back(sequence);
    }
}

void PaintThumbnail::RemoveObjects() {
    // A button that is already gone gives null and is skipped; clearing the list afterwards keeps
    // a second call from destroying anything twice.
    for (const auto& ref : listToRemove)
        if (engine::GameObject* button = ref.get()) engine::destroy(button);
    listToRemove.clear();
}
