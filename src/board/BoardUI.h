#pragma once

#include <array>
#include <memory>
#include <vector>

#include "board/BoardDisplay.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/tween/Tween.h"

class Board;
class BoxGroupNumberUI;
class SlotBoxUI;
class pencilToggleManager;
namespace engine {
class GridLayoutGroup;
class Image;
class Label;
class Sprite;
}  // namespace engine

// The board widget: the cells in 5 x 5 blocks and the clues in boxes beside
// and above them, in one grid sized from the main canvas; also the colour
// pencils and the coins label the board shows.
//
// The grid has one column for the line boxes and one per band of five
// columns, one row for the column boxes and one per band of five lines. Its
// children, in order: the cat's corner, the column boxes, then per line band
// its line box and its blocks; a hidden child leaves no hole.
class BoardUI : public engine::Component, public BoardDisplay {
public:
    // The sizes the layout was designed for; every other size takes the
    // style (margin, small-board shrink) of the nearest of them.
    struct LayoutStyle {
        Constants_quilmar::LEVEL_SIZE size = Constants_quilmar::SIZE_5X5;
        int lineBands = 1;    // bands of five lines
        int columnBands = 1;  // bands of five columns
        float divisor = 1.7f;  // d
        float margin = 80;     // c
        int gridColumns = 2;   // b
    };
    static LayoutStyle layoutStyleFor(int lines, int columns);

    static constexpr int MAX_BANDS = 3;
    static constexpr int BLOCKS = MAX_BANDS * MAX_BANDS;
    // Block k < 6 covers line band k / 2 and column band k mod 2; blocks 6 to
    // 8 cover column band 2 of line bands 0 to 2 (boards 15 columns wide).
    static int lineBandOfBlock(int k) { return k < 6 ? k / 2 : k - 6; }
    static int columnBandOfBlock(int k) { return k < 6 ? k % 2 : 2; }

    engine::Ref<engine::Image> catBaground;
    engine::Tween catBagroundTween;
    engine::Ref<BoxGroupNumberUI> columnBox1, columnBox2, columnBox3;
    engine::Ref<BoxGroupNumberUI> lineBox1, lineBox2, lineBox3;
    std::array<engine::Ref<SlotBoxUI>, BLOCKS> slotBoxes;
    std::array<std::shared_ptr<engine::Sprite>, 4> gridSprites;
    std::shared_ptr<engine::Sprite> basicGridSprite;
    engine::Ref<engine::GridLayoutGroup> gridLayout;
    bool hasFirstInit = false;
    // The main canvas (ScreensManager::canvasUI), whose rectangle sizes the board.
    engine::Ref<engine::GameObject> canvasUI;

    // The pencils: the scene's first one and copies of it from the pool.
    engine::Ref<pencilToggleManager> FirstTogglePencil;
    engine::Prefab pencilTemplate;
    std::vector<engine::Ref<pencilToggleManager>> listOfTogglePencils;
    engine::Ref<pencilToggleManager> erasertoggle;
    engine::Ref<engine::Label> coinsPill;
    // The board whose pencils these are.
    engine::Ref<Board> board;

    // The block size of the last layout.
    float blockSize() const { return lastBlockSize; }
    const LayoutStyle& lastStyle() const { return style; }

    // ---- BoardDisplay ----
    void DisplayGrid(Constants_quilmar::LEVEL_SIZE size, const NumberLists& lineNumbers,
                     const NumberLists& columnNumbers, const SlotGrid& slots, int numberOfColors,
                     const ErrorMarkers& lineErrors, const ErrorMarkers& columnErrors) override;
    void setBoardUIShown(bool shown) override;
    engine::Vec3 catBagroundPosition() const override;
    void UpdatePencilButtons(const std::vector<engine::Color>& palette) override;
    void switchPencilOn(int index) override;
    void clearPencils() override;
    void setCoinsPillText(const std::string& text) override;

    void ShowPaintingGrid(bool on);
    void ChangeSlotBoxGrid(int k, bool on);
    void ChangeBackgroundColor(engine::Color colour);
    void FirstInit();
    void InitSlotBoxes(int k, bool visible, float size, const SlotGrid& slots);
    void ChangeGridSize(float size);
    static void ChangeBoxScale(engine::Transform& transform, float scale, bool isX);
    void DisplayBlindMode() {}

private:
    std::array<BoxGroupNumberUI*, MAX_BANDS> lineBoxes() const;
    std::array<BoxGroupNumberUI*, MAX_BANDS> columnBoxes() const;
    bool paintingGridShown() const;

    LayoutStyle style;
    float lastBlockSize = 0;
};
