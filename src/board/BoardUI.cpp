/*
 * Fits a puzzle board to the screen and keeps the set of colour pencils that goes with it.
 * DisplayGrid drives the layout: it derives a style from the numbers of lines and columns, hands
 * each shown clue box its band, works out one block size from the canvas, then sizes clues, blocks
 * and grid from it before forcing a rebuild. The style and block size stay stored for later
 * queries. On the pencil side, UpdatePencilButtons fills listOfTogglePencils, switchPencilOn looks
 * pencils up there by position, and clearPencils empties it, returning the copies to BoardPool.
 */
#include "board/BoardUI.h"

#include <algorithm>
#include <cmath>

#include "board/Board.h"
#include "board/BoardPool.h"
#include "board/BoxGroupNumberUI.h"
#include "board/Number.h"
#include "board/SlotBoxUI.h"
#include "board/pencilToggleManager.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Toggle.h"

namespace {

constexpr float BOX_SQUEEZE = 0.7f;
// Undoes the squeeze of the box around the clue: 0.7 x 1.4 = 0.98, so a clue drawn at this scale
// keeps nearly its true proportions. Lines are squeezed in x, columns in y.
const engine::Vec3 LINE_CLUE_SCALE{1.4f, 1, 1};
const engine::Vec3 COLUMN_CLUE_SCALE{1, 1.4f, 1};

// Rounds up to whole bands of five, so 11 cells take 3 bands. The clamp gives an empty board one
// band and keeps larger boards within the three boxes and nine blocks there are.
int bandsOf(int cells) { return std::clamp((cells + 4) / 5, 1, BoardUI::MAX_BANDS); }

// Each clue takes, along its holder, the place that makes it as large as a
// cell once the box is squeezed, or less when a line's clues would not fit:
// a holder is one block long.
void sizeClues(const NumberLists& lists, float blockSize, bool forLines) {
    const float cell = blockSize / 5;
    for (const auto& list : lists) {
        if (list.empty()) continue;
        // With a block of 100 the cell is 20 and the wanted length 28.6. Three clues may have it
        // (33.3 each would fit), but four get 25 each, so that together they fill the holder
        // exactly.
        const float length = std::min(cell / BOX_SQUEEZE, blockSize / static_cast<float>(list.size()));
        for (const auto& ref : list) {
            Number* number = ref.get();
            if (!number) continue;
            auto* element = number->gameObject().getComponent<engine::LayoutElement>();
            if (!element) element = &number->gameObject().addComponent<engine::LayoutElement>();
            (forLines ? element->preferredWidth : element->preferredHeight) = length;
            // A pooled clue may have stood in the other kind of holder: the
            // length it had there would stretch this holder across.
            (forLines ? element->preferredHeight : element->preferredWidth) = -1;
        }
    }
}

}  // namespace

// Only the size and margin come from the nearest designed board; bands, divisor and grid columns
// follow the real counts. A 15 x 15 board thus borrows the margin of 15 x 10 but still gets three
// column bands and four grid columns.
BoardUI::LayoutStyle BoardUI::layoutStyleFor(int lines, int columns) {
    struct Designed {
        Constants_quilmar::LEVEL_SIZE size;
        int lines, columns;
        float margin;
    };
    static constexpr Designed designed[] = {
        {Constants_quilmar::SIZE_5X5, 5, 5, 80},
        {Constants_quilmar::SIZE_5X10, 10, 5, 120},
        {Constants_quilmar::SIZE_10X10, 10, 10, 80},
        {Constants_quilmar::SIZE_15X10, 15, 10, 80},
    };
    // Nearest in bands; of two equally near, the one closer in width (the
    // width bounds the block size most), then the larger.
    const Designed* nearest = &designed[0];
    int best = -1, bestWidth = 0;
    for (const Designed& d : designed) {
        const int dl = (d.lines - lines) / 5, dc = (d.columns - columns) / 5;
        const int distance = dl * dl + dc * dc;
        // For 5 lines by 10 columns, 5 x 5 and 10 x 10 are both one band away; 10 x 10 wins
        // because its width matches. The <= lets a later entry win a full tie, so the table must
        // stay ordered from small to large.
        if (best < 0 || distance < best || (distance == best && dc * dc <= bestWidth)) {
            best = distance;
            bestWidth = dc * dc;
            nearest = &d;
        }
    }
    LayoutStyle style;
    style.size = nearest->size;
    style.lineBands = bandsOf(lines);
    style.columnBands = bandsOf(columns);
    // One row of column boxes squeezed to 0.7, one column of line boxes the same.
    style.divisor = static_cast<float>(style.lineBands) + BOX_SQUEEZE;
    style.gridColumns = style.columnBands + 1;
    style.margin = nearest->margin;
    return style;
}

std::array<BoxGroupNumberUI*, BoardUI::MAX_BANDS> BoardUI::lineBoxes() const {
    return {lineBox1.get(), lineBox2.get(), lineBox3.get()};
}

std::array<BoxGroupNumberUI*, BoardUI::MAX_BANDS> BoardUI::columnBoxes() const {
    return {columnBox1.get(), columnBox2.get(), columnBox3.get()};
}

bool BoardUI::paintingGridShown() const {
    const Board* owner = board.get();
    return owner && owner->playServices.profile && owner->playServices.profile->showPaintingGrid();
}

// Makes the clue holders that the boxes' Init fills later, so it has to come before the first
// Init. DisplayGrid sees to that through hasFirstInit.
void BoardUI::FirstInit() {
    for (BoxGroupNumberUI* box : lineBoxes())
        if (box) box->FirstInit();
    for (BoxGroupNumberUI* box : columnBoxes())
        if (box) box->FirstInit();
    hasFirstInit = true;
}

void BoardUI::DisplayGrid(Constants_quilmar::LEVEL_SIZE, const NumberLists& lineNumbers,
                          const NumberLists& columnNumbers, const SlotGrid& slots, int numberOfColors,
                          const ErrorMarkers& lineErrors, const ErrorMarkers& columnErrors) {
    if (!hasFirstInit) FirstInit();

    const auto lines = lineBoxes();
    const auto columns = columnBoxes();
    // Band 0 is left alone because every style has at least one band each way. The others are
    // hidden first, since a smaller board may follow a larger one.
    for (int band = 1; band < MAX_BANDS; ++band) {
        if (lines[band]) lines[band]->gameObject().setActive(false);
        if (columns[band]) columns[band]->gameObject().setActive(false);
    }
    // The scale is assigned, not multiplied, so showing one board after another doesn't squeeze
    // the boxes further.
    for (BoxGroupNumberUI* box : lines)
        if (box) ChangeBoxScale(box->transform(), BOX_SQUEEZE, true);
    for (BoxGroupNumberUI* box : columns)
        if (box) ChangeBoxScale(box->transform(), BOX_SQUEEZE, false);
    for (const auto& list : lineNumbers)
        for (const auto& number : list)
            if (number) number->initScale = LINE_CLUE_SCALE;
    for (const auto& list : columnNumbers)
        for (const auto& number : list)
            if (number) number->initScale = COLUMN_CLUE_SCALE;

    // The layout is taken from the board itself, so that every cell it has is shown.
    const int lineCount = static_cast<int>(slots.size());
    // The width is read from the first line alone, so all lines must be equally long. With no
    // lines both counts are 0 and the style falls back to one band each way.
    const int columnCount = slots.empty() ? 0 : static_cast<int>(slots.front().size());
    style = layoutStyleFor(lineCount, columnCount);

    for (int band = 0; band < style.lineBands; ++band) {
        if (!lines[band]) continue;
        lines[band]->gameObject().setActive(true);
        lines[band]->Init(lineNumbers, band, numberOfColors, lineErrors);
    }
    for (int band = 0; band < style.columnBands; ++band) {
        if (!columns[band]) continue;
        columns[band]->gameObject().setActive(true);
        columns[band]->Init(columnNumbers, band, numberOfColors, columnErrors);
    }

    engine::Vec2 area{static_cast<float>(scene().screen().width), static_cast<float>(scene().screen().height)};
    if (engine::GameObject* canvas = canvasUI.get()) area = canvas->transform().rectSize();
    // The smaller of the two fits wins. On a 1080 x 1920 canvas a 10 x 10 board gets min(1920 /
    // 2.7 - 80, 1080 / 2.7 - 15) = min(631, 385) = 385. The 0.3 is the part of a column that the
    // squeezed line boxes don't use.
    float s = std::min(area.y / style.divisor - style.margin,
                       area.x / (static_cast<float>(style.gridColumns) - 0.3f) - 15);
    const engine::ScreenInfo& screen = scene().screen();
    // Applies to boards styled as 5 x 5 on screens at least 0.7 times as wide as high, such as
    // 3:4; 1080 x 1920 is too narrow and keeps the full size. It must precede the next line, as
    // everything below uses the reduced value.
    if (style.size == Constants_quilmar::SIZE_5X5 &&
        static_cast<float>(screen.height) * 0.7f <= static_cast<float>(screen.width))
        s *= 0.9f;
    lastBlockSize = s;
    sizeClues(lineNumbers, s, true);
    sizeClues(columnNumbers, s, false);

    for (int k = 0; k < BLOCKS; ++k) {
        // Goes through all nine blocks, not just those needed, so that blocks left from a larger
        // board get hidden. A board of two by two bands shows blocks 0 to 3.
        const bool shown = lineBandOfBlock(k) < style.lineBands && columnBandOfBlock(k) < style.columnBands;
        InitSlotBoxes(k, shown, s / 5, slots);
    }

    // Laid out now, so the widget is shown for it (the board shows it next anyway).
    gameObject().setActive(true);
    if (engine::GridLayoutGroup* grid = gridLayout.get()) {
        grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = style.gridColumns;
        ChangeGridSize(s);
        // Counts the box column and box row as full blocks, because the grid's cells are all the
        // same size and the squeeze is only a scale on the boxes.
        grid->transform().sizeDelta = {s * static_cast<float>(style.gridColumns),
                                       s * static_cast<float>(style.lineBands + 1)};
        engine::LayoutRebuilder::forceRebuildLayoutImmediate(grid->gameObject());
        const engine::Vec2 anchored = grid->transform().anchoredPosition();
        // Shifts left by half of the 0.3 block that the squeeze frees in the line boxes' column. x
        // is set outright, so repeated layouts don't drift, while y keeps its value.
        grid->transform().setAnchoredPosition({-0.15f * s, anchored.y});
    }
}

void BoardUI::InitSlotBoxes(int k, bool visible, float size, const SlotGrid& slots) {
    SlotBoxUI* block = k >= 0 && k < BLOCKS ? slotBoxes[k].get() : nullptr;
    if (!block) return;
    // A hidden block is neither resized nor given slots, so what it held before stays until it is
    // shown again.
    if (!visible) {
        block->gameObject().setActive(false);
        return;
    }
    block->gameObject().setActive(true);
    ChangeSlotBoxGrid(k, paintingGridShown());
    block->UpdateGridSize(size);
    block->InitSlots(slots);
}

void BoardUI::ChangeGridSize(float size) {
    if (engine::GridLayoutGroup* grid = gridLayout.get()) grid->cellSize = {size, size};
}

void BoardUI::ChangeSlotBoxGrid(int k, bool on) {
    SlotBoxUI* block = k >= 0 && k < BLOCKS ? slotBoxes[k].get() : nullptr;
    if (!block) return;
    // Four pictures serve nine blocks in turn: block 4 takes picture 0 again, block 7 picture 3
    // and block 8 picture 0.
    if (auto* image = block->gameObject().getComponent<engine::Image>())
        image->sprite = on ? gridSprites[static_cast<std::size_t>(k % 4)] : basicGridSprite;
}

void BoardUI::ShowPaintingGrid(bool on) {
    for (int k = 0; k < BLOCKS; ++k) ChangeSlotBoxGrid(k, on);
}

void BoardUI::ChangeBoxScale(engine::Transform& transform, float scale, bool isX) {
    (isX ? transform.localScale.x : transform.localScale.y) = scale;
}

void BoardUI::ChangeBackgroundColor(engine::Color colour) {
    engine::Image* corner = catBaground.get();
    if (!corner) return;
    corner->color = colour;
    // A tween still running from an earlier call would go on pulling the corner towards its old
    // colour.
    catBagroundTween.kill();
    catBagroundTween = engine::tween::colorTo(*corner, colour, 1);
}

void BoardUI::setBoardUIShown(bool shown) { gameObject().setActive(shown); }

engine::Vec3 BoardUI::catBagroundPosition() const {
    const engine::Image* corner = catBaground.get();
    return corner ? corner->transform().position() : transform().position();
}

// ---------------------------------------------------------------- pencils

void BoardUI::UpdatePencilButtons(const std::vector<engine::Color>& palette) {
    // Returns the previous board's copies before new ones are taken, so the pool can supply them
    // again and the list starts empty.
    if (!listOfTogglePencils.empty()) clearPencils();
    pencilToggleManager* first = FirstTogglePencil.get();
    if (!first) return;
    engine::GameObject* parent = first->gameObject().parent();
    for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
        pencilToggleManager* pencil = first;
        if (i > 0) {
            engine::GameObject& copy = BoardPool::take(scene(), pencilTemplate, false);
            copy.setParent(parent, false);
            pencil = copy.getComponent<pencilToggleManager>();
            if (!pencil) {
                BoardPool::give(&copy);
                continue;
            }
            // Copies join the first pencil's toggle group, so that they act as one set with it.
            if (engine::Toggle* toggle = pencil->toggle())
                if (engine::Toggle* firstToggle = first->toggle()) toggle->setGroup(firstToggle->group());
        }
        listOfTogglePencils.emplace_back(pencil);
        pencil->gameObject().setActive(true);
        pencil->board = board;
        pencil->Init(i, palette[i]);
        // Keeps the pencils in palette order at the front of the parent, ahead of its other
        // children.
        pencil->gameObject().setSiblingIndex(i);
    }
}

void BoardUI::switchPencilOn(int index) {
    if (index < 0 || index >= static_cast<int>(listOfTogglePencils.size())) return;
    pencilToggleManager* pencil = listOfTogglePencils[index].get();
    if (!pencil) return;
    engine::Toggle* toggle = pencil->toggle();
    // A toggle that is already on wouldn't change and so would send no notice; the colour is then
    // selected directly. The same path serves a pencil without a toggle.
    if (toggle && !toggle->isOn())
        toggle->setIsOn(true);  // its notice selects the colour
    else
        pencil->switchPencil(true);
}

void BoardUI::clearPencils() {
    // The first pencil belongs to the scene and must stay out of the pool: UpdatePencilButtons
    // takes the parent and toggle group for the copies from it.
    for (const auto& ref : listOfTogglePencils)
        if (pencilToggleManager* pencil = ref.get(); pencil && pencil != FirstTogglePencil.get())
            BoardPool::give(&pencil->gameObject());
    listOfTogglePencils.clear();
}

void BoardUI::setCoinsPillText(const std::string& text) {
    if (engine::Label* label = coinsPill.get()) label->text = text;
}
