/*
 * Checks where the layout groups, the size fitter and the rebuild pass put and size objects, and
 * where a label's links lie on screen. Tests reach a layout in three ways: by calling rebuild() on
 * one group, by forcing a rebuild of an object, or by running a frame and letting the scene's
 * LayoutRebuilder do it. Results are read as world rectangles, with y growing upwards, so lists
 * that run down from the top have their offsets subtracted from the top edge. Children often start
 * with odd anchors or positions, which proves that the layout replaced them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "platform/core/Routine.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMeasure.h"

using namespace engine;

namespace {

// The text in what tells apart checks that are made in a loop or several times in one test.
void expectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

// A 500 x 500 grid at the screen's origin with `n` children of assorted anchors.
struct GridScene : UiTestScene {
    GameObject* gridObject = nullptr;
    GridLayoutGroup* grid = nullptr;
    // Keeps the order of creation, so an index still means the same object after siblings are
    // reordered or switched off.
    std::vector<GameObject*> cells;

    // Builds and configures the grid but does not lay it out; a test has to call rebuild() or run
    // a frame before it reads any rectangle.
    explicit GridScene(int n) {
        gridObject = &rect("grid", 0, 0, 500, 500);
        grid = &gridObject->addComponent<GridLayoutGroup>();
        // Cell size plus spacing gives steps of 110 across and 55 down. The cell at column 1, row
        // 1 therefore starts at x = 10 + 110 = 120 and y = 500 - (20 + 55) - 50 = 375.
        grid->cellSize = {100, 50};
        grid->spacing = {10, 5};
        grid->padding.left = 10;
        grid->padding.top = 20;
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 2;
        for (int i = 0; i < n; ++i) {
            GameObject& c = scene.createObject("cell" + std::to_string(i), gridObject);
            // Anchors and pivots differ from child to child, so a grid that relied on either
            // having a fixed value would misplace some of them.
            c.transform().anchorMin = {0.2f * (i % 3), 0};
            c.transform().pivot = {0.5f, 0.25f * (i % 3)};
            cells.push_back(&c);
        }
    }
    // The screen rectangle of the cell at column c, row r (rows from the top).
    Rect cellRect(int c, int r) const { return {10 + 110.f * c, 500 - (20 + 55.f * r) - 50, 100, 50}; }
};

}  // namespace

TEST(UiLayout, GridPlacesChildrenRowByRowFromTheStartCorner) {
    GridScene ui(5);
    ui.grid->rebuild();
    for (int i = 0; i < 5; ++i)
        expectRect(ui.cells[i]->transform().worldRect(), ui.cellRect(i % 2, i / 2), "cell " + std::to_string(i));
    // Anchored from the grid's top-left corner, whatever the child had before.
    EXPECT_EQ(ui.cells[4]->transform().anchorMin, (Vec2{0, 1}));
    // The grid replaces the anchors but keeps the pivot, here (0.5, 0.25), so the position is that
    // of the pivot point. The cell is in row 2, its top 20 + 110 below the grid's top, and the
    // pivot lies another 50 * 0.75 = 37.5 below that: y = -167.5.
    EXPECT_NEAR(ui.cells[4]->transform().anchoredPosition().x, 10 + 50, 1e-3f);
    EXPECT_NEAR(ui.cells[4]->transform().anchoredPosition().y, -(20 + 110) - 50 * (1 - 0.25f), 1e-3f);

    // The order is mirrored within the same block of two columns and three rows, which itself does
    // not move. Cell 0 goes to column 1, row 2, and cell 4 to column 1, row 0.
    ui.grid->startCorner = GridLayoutGroup::Corner::LowerRight;
    ui.grid->rebuild();
    for (int i = 0; i < 5; ++i)
        expectRect(ui.cells[i]->transform().worldRect(), ui.cellRect(1 - i % 2, 2 - i / 2),
                   "mirrored " + std::to_string(i));

    ui.grid->startCorner = GridLayoutGroup::Corner::UpperLeft;
    ui.grid->startAxis = GridLayoutGroup::Axis::Vertical;  // column by column: 3 rows for 5 cells
    ui.grid->rebuild();
    expectRect(ui.cells[2]->transform().worldRect(), ui.cellRect(0, 2), "down first");
    expectRect(ui.cells[3]->transform().worldRect(), ui.cellRect(1, 0), "then across");
}

TEST(UiLayout, GridSkipsInactiveAndIgnoredChildrenAndFollowsSiblingOrder) {
    GridScene ui(4);
    // Neither a switched-off child nor an ignored one leaves an empty slot; the cells after it
    // close up.
    ui.cells[0]->setActive(false);
    ui.cells[1]->addComponent<LayoutElement>().ignoreLayout = true;
    ui.cells[3]->setAsFirstSibling();
    ui.grid->rebuild();
    expectRect(ui.cells[3]->transform().worldRect(), ui.cellRect(0, 0), "moved first");
    expectRect(ui.cells[2]->transform().worldRect(), ui.cellRect(1, 0), "next");

    // Flexible: as many columns as fit the width; centred as a block.
    ui.grid->constraint = GridLayoutGroup::Constraint::Flexible;
    ui.grid->childAlignment = TextAnchor::UpperCenter;
    ui.cells[0]->setActive(true);
    ui.grid->rebuild();  // three cells, up to four columns: one row of three
    // The left padding leaves 490 of the width and the three cells with their gaps take 320. Half
    // of the remaining 170 goes on the left, so the block starts at 10 + 85 = 95.
    const float left = 10 + (500 - 10 - (3 * 100 + 2 * 10)) * 0.5f;
    expectRect(ui.cells[3]->transform().worldRect(), {left, 430, 100, 50}, "flexible 0");
    // Cell 0 is active again and takes the middle slot, so cell 2 is two steps of 110 from the
    // left.
    expectRect(ui.cells[2]->transform().worldRect(), {left + 220, 430, 100, 50}, "flexible 2");
    // Axis 1 is the height: the top padding and a single row, with no spacing below the last row.
    EXPECT_FLOAT_EQ(ui.grid->preferredSize(1), 20 + 50);
}

TEST(UiLayout, LayoutsRebuildAtTheEndOfEveryFrame) {
    GridScene ui(1);
    ui.frame();
    expectRect(ui.cells[0]->transform().worldRect(), ui.cellRect(0, 0), "first frame");
    GameObject& added = ui.scene.createObject("late", ui.gridObject);
    // A position the grid would not choose, so a skipped layout would show.
    added.transform().setAnchoredPosition({333, 333});
    ui.frame();
    expectRect(added.transform().worldRect(), ui.cellRect(1, 0), "added later");
    ui.grid->setEnabled(false);  // a switched-off layout leaves its children alone
    added.transform().setAnchoredPosition({333, 333});
    ui.frame();
    EXPECT_NEAR(added.transform().anchoredPosition().x, 333, 1e-3f);
}

namespace {

// Counts the layout pass's visits.
struct CountingLayout : LayoutController {
    int rebuilds = 0;
    void rebuild() override { ++rebuilds; }
    int passOrder() const override { return 0; }
};

// Adds a cell to the grid at the end of its first frame, after every update.
struct LateAdder : Component {
    GameObject* grid = nullptr;
    GameObject* added = nullptr;
    void start() override { startRoutine(addAtEndOfFrame()); }
    Routine addAtEndOfFrame() {
        // Suspends the routine that start() began, so the new cell appears after this frame's
        // updates.
        co_await endOfFrame();
        added = &scene().createObject("added at the end of the frame", grid);
        added->transform().setAnchoredPosition({333, 333});
    }
};

}  // namespace

// One layout pass a frame, as the frame's last step: what end-of-frame work
// changed is laid out in the same frame, and drawing that frame does not lay
// it out again unless the screen changed meanwhile.
TEST(UiLayout, TheLayoutPassRunsOnceAFrameAfterTheFramesLastWork) {
    // The count goes 1 for drawing before any frame, 2 after the first frame, still 2 when that
    // frame is drawn, 3 when it is drawn at a new screen size, and 4 after the next frame.
    GridScene ui(1);
    auto& counter = ui.gridObject->addComponent<CountingLayout>();
    auto& adder = ui.scene.createObject("adder").addComponent<LateAdder>();
    adder.grid = ui.gridObject;
    auto& layouts = ui.scene.system<LayoutRebuilder>();

    layouts.layOutForDrawing(ui.scene);  // drawn before any frame ran: laid out for it
    EXPECT_EQ(counter.rebuilds, 1);

    ui.frame();
    // Stops the test here if the routine did not run, as the next line follows the pointer.
    ASSERT_NE(adder.added, nullptr);
    expectRect(adder.added->transform().worldRect(), ui.cellRect(1, 0), "added at the end of the frame");
    EXPECT_EQ(counter.rebuilds, 2);
    layouts.layOutForDrawing(ui.scene);
    EXPECT_EQ(counter.rebuilds, 2);

    ui.scene.screen() = {720, 1280};
    layouts.layOutForDrawing(ui.scene);
    EXPECT_EQ(counter.rebuilds, 3);
    // A frame makes its own pass, even though the drawing just before it has already laid out this
    // screen size.
    ui.frame();
    EXPECT_EQ(counter.rebuilds, 4);
}

TEST(UiLayout, VerticalListWithAFitterGrowsWithItsChildren) {
    UiTestScene ui;
    GameObject& list = ui.rect("list", 100, 1000, 300, 10);
    list.transform().pivot = {0, 1};  // grows downwards from its top edge
    // The position refers to the pivot, so after the pivot moves to the top edge it has to be
    // given again: 1000 + 10 = 1010.
    list.transform().setAnchoredPosition({100, 1010});
    auto& group = list.addComponent<VerticalLayoutGroup>();
    group.spacing = 10;
    // Left, right, top, bottom. The rows get 300 - 4 - 6 = 290 of the width and start at x = 104.
    group.padding = {4, 6, 5, 5};
    group.childControlWidth = true;
    // The rows keep their own heights instead of sharing out spare space.
    group.childForceExpandHeight = false;
    auto& fitter = list.addComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    const float heights[] = {100, 50, 30};
    std::vector<GameObject*> rows;
    for (float h : heights) rows.push_back(&ui.rect("row", 0, 0, 40, h, &list));
    LayoutRebuilder::forceRebuildLayoutImmediate(list);

    // Rows of 100 + 50 + 30, two gaps of 10 and a vertical padding of 10 make 210. The top edge
    // stays at 1010.
    expectRect(list.transform().worldRect(), {100, 1010 - 210, 300, 210}, "list");
    expectRect(rows[0]->transform().worldRect(), {104, 1010 - 5 - 100, 290, 100}, "row 0");
    // Row 1 starts 5 + 100 + 10 = 115 below the top, and row 2 another 50 + 10 further down, at
    // 175.
    expectRect(rows[1]->transform().worldRect(), {104, 1010 - 115 - 50, 290, 50}, "row 1");
    expectRect(rows[2]->transform().worldRect(), {104, 1010 - 175 - 30, 290, 30}, "row 2");

    rows[1]->setActive(false);
    LayoutRebuilder::forceRebuildLayoutImmediate(list);
    // The hidden row takes one gap with it: 100 + 30 + 10 + 10 = 150.
    expectRect(list.transform().worldRect(), {100, 1010 - 150, 300, 150}, "shorter list");
}

TEST(UiLayout, AFitterOnALabelTakesItsTextsSizeAndAGroupAboveItFollows) {
    UiTestScene ui;
    GameObject& bubble = ui.rect("bubble", 0, 0, 240, 10);
    auto& group = bubble.addComponent<VerticalLayoutGroup>();
    group.padding = {20, 20, 10, 30};
    bubble.addComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    GameObject& words = ui.rect("words", 0, 0, 200, 10, &bubble);
    auto& label = words.addComponent<Label>();
    label.fontSize = 30;
    auto& fitter = words.addComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    // Lays out the text first and then the bubble around it, checks that the bubble is taller by
    // its vertical padding of 10 + 30, and returns the text's height for comparison.
    auto heightFor = [&](const std::string& text) {
        label.text = text;
        LayoutRebuilder::forceRebuildLayoutImmediate(words);
        LayoutRebuilder::forceRebuildLayoutImmediate(bubble);
        EXPECT_NEAR(words.transform().rectSize().x, 200, 1e-3f) << "only the height is fitted: " << text;
        EXPECT_NEAR(bubble.transform().rectSize().y, words.transform().rectSize().y + 40, 1e-3f) << text;
        return words.transform().rectSize().y;
    };
    const float one = heightFor("Hi");
    // The bounds are wide because the exact line height depends on the font. A failure ends the
    // test, since the later comparisons are multiples of this height.
    ASSERT_GT(one, 20) << "the fonts measure text";
    EXPECT_LT(one, 60);
    const std::string long_ = "A clue tells how many cells of its colour the line holds, and whether they touch.";
    const float many = heightFor(long_);
    EXPECT_GE(many, 3 * one - 1e-3f) << "broken into lines at the label's width";
    // Empty text has no height at all, not the height of one line.
    EXPECT_EQ(heightFor(""), 0);
    // Going back to the short text gives the first height again, so nothing is left over from the
    // long one.
    EXPECT_NEAR(heightFor("Hi"), one, 1e-3f);

    // Both axes fitted: one line as wide as the text.
    fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    label.text = long_;
    LayoutRebuilder::forceRebuildLayoutImmediate(words);
    EXPECT_NEAR(words.transform().rectSize().y, one, 1e-3f);
    // The width 0 passed here sets no limit for wrapping: the size it gives is that of the whole
    // text on one line.
    EXPECT_NEAR(words.transform().rectSize().x, preferredTextSize(label, 0).x, 1e-3f);
    EXPECT_GT(words.transform().rectSize().x, 3 * 200);
}

TEST(UiLayout, HorizontalRowSpreadsSlotsWhenForcedToExpand) {
    UiTestScene ui;
    GameObject& bar = ui.rect("bar", 0, 0, 400, 100);
    auto& group = bar.addComponent<HorizontalLayoutGroup>();
    group.childAlignment = TextAnchor::MiddleCenter;
    GameObject& a = ui.rect("a", 0, 0, 50, 20, &bar);
    GameObject& b = ui.rect("b", 0, 0, 50, 20, &bar);
    group.rebuild();  // two 200-wide slots, each child centred in its own
    // Each slot is 200 wide, so the first child is centred on x = 100 and starts at 75, the second
    // on 300 and starts at 275. Vertically, (100 - 20) / 2 = 40.
    expectRect(a.transform().worldRect(), {75, 40, 50, 20}, "a");
    expectRect(b.transform().worldRect(), {275, 40, 50, 20}, "b");
    group.childForceExpandWidth = false;
    group.rebuild();  // packed and centred as a block
    // Together the children are 100 wide, and (400 - 100) / 2 = 150 is where the block starts.
    expectRect(a.transform().worldRect(), {150, 40, 50, 20}, "packed a");
    expectRect(b.transform().worldRect(), {200, 40, 50, 20}, "packed b");
}

// A rich-text label's links, where the window draws their words: the hit test the popups' links use.
TEST(UiLayout, TheLinkUnderAPointIsTheOneWhoseWordsAreThere) {
    UiTestScene ui;
    GameObject& box = ui.rect("text", 100, 500, 600, 200);
    auto& label = box.addComponent<Label>();
    label.fontSize = 30;
    label.alignment = TextAlignment::TopLeft;
    label.text = "Read <link=\"https://example.org/faq\"><u>the questions</u></link> or <link=mail>write</link>";
    // The areas are in screen coordinates, so the label's place on the canvas has to be settled
    // first.
    Canvas::forceUpdateCanvases(ui.scene);

    const std::vector<TextLinkArea> areas = textLinkAreas(label);
    // Ends the test on a wrong count, because the next lines index both areas.
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0].id, "https://example.org/faq");
    EXPECT_EQ(areas[1].id, "mail");
    const Rect faq = areas[0].area, mail = areas[1].area;
    // Glyph widths depend on the font, so the horizontal checks ask for minimum gaps instead of
    // exact positions.
    EXPECT_GT(faq.x, 100 + 20) << "after \"Read \"";
    EXPECT_GT(mail.x, faq.x + faq.width + 20) << "after \" or \"";
    EXPECT_NEAR(faq.y + faq.height, 700, 1) << "on the first line, at the top of the box";
    EXPECT_GT(faq.width, 100);

    EXPECT_EQ(textLinkAt(label, faq.center()), "https://example.org/faq");
    EXPECT_EQ(textLinkAt(label, mail.center()), "mail");
    EXPECT_EQ(textLinkAt(label, {105, faq.center().y}), std::nullopt) << "on \"Read\"";
    // The middle of the gap between the links, on the same line: plain words beside a link do not
    // belong to it.
    EXPECT_EQ(textLinkAt(label, {(faq.x + faq.width + mail.x) / 2, faq.center().y}), std::nullopt) << "between";
    // Still inside the box, which spans y 500 to 700, but under the single line of text at its
    // top.
    EXPECT_EQ(textLinkAt(label, {faq.center().x, 520}), std::nullopt) << "below the line";

    label.richText = false;
    EXPECT_TRUE(textLinkAreas(label).empty()) << "a plain label shows its tags and has no links";
}
