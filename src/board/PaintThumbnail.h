#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "screens/SpawnableBehaviour.h"

class GameScreens;
class PaintingsSO;
struct LevelStructClass;
struct PaintingStructClass;

namespace engine {
class GridLayoutGroup;
class Image;
class Texture2D;
}  // namespace engine

// The small pixel picture of a painting or of one level: one texture pixel
// per cell, point-filtered so that every cell stays a sharp square. Finished
// levels show their solution, unfinished ones a light checkerboard, and the
// level in progress all its painted cells, framed round the outside in the
// theme's completion colour. It can lay one invisible button per level tile
// over the picture.
class PaintThumbnail : public SpawnableBehaviour {
public:
    static constexpr int EMPTY_DIGIT = 9;
    // A picture of more cells a side than any painting has is not drawn.
    static constexpr int MAX_TEXTURE_SIDE = 1024;

    int numberOfLines = 0;
    int numberOfColumns = 0;
    engine::Ref<engine::Image> paintedImage;
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
    // The frame drawn round the level in progress (a child of the painted
    // image); none: the level in progress is not framed.
    engine::Ref<engine::Image> continueFrame;
    std::vector<engine::Ref<engine::GameObject>> listToRemove;
    std::vector<engine::Sequence> listOfSequence;
    // The screen switcher: the painting shown and the madness run's pictures.
    GameScreens* screens = nullptr;

    // The thumbnail of a painting tile, with the level in progress when it belongs to it.
    void drawTexture(const PaintingStructClass& painting, int levelIdToReveal);
    void drawTexture(const PaintingStructClass& painting, const PaintingsSO* database, bool isContinue,
                     int continueLevelId, bool generateButtons, const std::string& continueSlots, int levelIdToReveal);
    // One level in its solution colours; a madness level's picture joins the run's pictures.
    void drawTexture(const LevelStructClass& level, bool isRandom);
    void Display(bool show);
    void HideSelectedPainting(const PaintingsSO* database, const PaintingStructClass& painting);
    void DisplaySelectedPainting(const PaintingsSO* database, const PaintingStructClass& painting);
    void RemoveObjects();

    int getLineNumber() const { return numberOfLines; }
    int getHeight() const { return numberOfLines; }
    int getColumnNumber() const { return numberOfColumns; }
    int getWidth() const { return numberOfColumns; }
    static void colorThisPixel(int line, int column, engine::Color color, engine::Texture2D& texture);

    // The texture shown last.
    const std::shared_ptr<engine::Texture2D>& texture() const { return texture_; }

protected:
    void onDisable() override { RemoveObjects(); }

private:
    void show(std::shared_ptr<engine::Texture2D> texture);
    engine::Image* tileImage(int index) const;
    // The frame round tile (row, column) of a picture of tileRows x tilesPerRow tiles, or hidden (row < 0).
    void frameTile(int row, int column, int tileRows, int tilesPerRow);

    std::shared_ptr<engine::Texture2D> texture_;
};
