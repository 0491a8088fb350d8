/*
 * Drives a launched game through touches on the level screen and checks what the player would see
 * change. The fixture brings a fresh game to its first level before each test; tests that need to
 * play first tap the tutorial bubbles away, because the game is paused until then. After that they
 * send clicks, presses or touch points, run the scene for some frames, and read the result back
 * from the board, the pencils and the scene tree. Simulated time must pass between an action and
 * its check wherever the effect takes frames to appear or vanish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/BoardUI.h"
#include "board/Game.h"
#include "board/Number.h"
#include "board/Slot.h"
#include "board/pencilToggleManager.h"
#include "cat/CatAvatar.h"
#include "data/ContentManager.h"
#include "data/TextDataSO.h"
#include "platform/texture/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/TextMeasure.h"
#include "platform/ui/Toggle.h"
#include "screens/BubbleTextUI.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

using namespace zarnikel::testing;

namespace {

// The place the layout gives a clue, without the clue's own scale (a punch, a tick).
engine::Rect placeOf(const Number& clue) {
    // Transform.position() is the pivot's place, which scaling leaves alone, so the unscaled
    // rectangle can be rebuilt around it.
    const engine::Transform& t = clue.transform();
    const engine::Rect drawn = t.worldRect();
    const engine::Vec3 scale = t.localScale;
    // A clue scaled to zero has no size to divide back. The empty rectangle returned here is what
    // the guide test recognises and skips.
    if (scale.x == 0 || scale.y == 0) return {};
    // For example, a clue drawn 90 wide at scale 1.5 has a place 60 wide; with pivot 0.5 its left
    // edge lies 30 before the position.
    const float width = drawn.width / std::abs(scale.x), height = drawn.height / std::abs(scale.y);
    const engine::Vec3 at = t.position();
    return {at.x - t.pivot.x * width, at.y - t.pivot.y * height, width, height};
}

// Each edge may overshoot by the slack, so rounding in the layout does not fail a rectangle that
// fits exactly.
bool inside(const engine::Rect& outer, const engine::Rect& inner, float slack = 0.5f) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// A new player's first level, its tutorial texts put away so that it can be played.
class LevelTouches : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests can count on a shown
    // level.
    void SetUp() override {
        ASSERT_TRUE(t.launchToTitle());
        t.runFor(1.5);
        ASSERT_TRUE(t.levelShown());
    }
    // Tries three bubbles at most, so a tutorial that never ends fails below instead of looping
    // forever. A fatal assertion in here leaves only this helper, not the test that called it.
    void putTutorialAway() {
        // As a player does: a tap on each text's bubble.
        for (int i = 0; i < 3 && game().pause; ++i) {
            ASSERT_TRUE(t.click(t.game->cat->bubbleTxt->gameObject().getComponent<engine::Button>()))
                << "the bubble takes the tap";
            // Lets the game act on the tap before the loop reads the pause flag again.
            t.runFor(0.5);
        }
        ASSERT_FALSE(game().pause);
        ASSERT_EQ(paintedCells(), 0) << "the taps on the bubbles paint nothing";
    }
    Game& game() { return *t.game->game; }
    Board& board() { return *t.game->board; }

    // The paint drops on show.
    std::vector<engine::GameObject*> drops() {
        std::vector<engine::GameObject*> shown;
        for (engine::GameObject* child : game().gameObject().children())
            if (child->name() == "paintdrop" && child->activeSelf()) shown.push_back(child);
        return shown;
    }
    int paintedCells() {
        int painted = 0;
        // Empty places in the board's rows are passed over, and a colour index of -1 marks a cell
        // without paint.
        for (const auto& row : board().slotBoard)
            for (const auto& cell : row)
                if (cell && cell->currentColorIndex != -1) ++painted;
        return painted;
    }
    // A shown clue of that colour.
    Number* clueOf(int colour) {
        // Searches the row clues first, then the column clues. A clue whose number is 0 does not
        // count as shown; the result is null when the colour has no other.
        for (const NumberLists* lists : {&board().lineArrayListNumbers, &board().columnArrayListNumbers})
            for (const auto& list : *lists)
                if (Number* clue = list[static_cast<std::size_t>(colour)].get(); clue && clue->getNumber() != 0)
                    return clue;
        return nullptr;
    }
    // A point of the level where the pointer meets no UI at all.
    engine::Vec2 emptyBackground() {
        // Tries heights from 1850 down to 125 in steps of 25, the middle of the screen before its
        // sides, and takes the first point where the raycast hits nothing.
        auto& events = t.scene.system<engine::EventSystem>();
        for (float y = 1850; y > 100; y -= 25)
            for (float x : {540.f, 980.f, 100.f})
                if (events.raycastAll({x, y}).empty()) return {x, y};
        // Fatal assertions work only in functions returning void, so this records a failure and
        // returns the origin.
        ADD_FAILURE() << "no empty background on the level screen";
        return {};
    }

    // gtest builds a new fixture for each test, so no test sees the paint or settings of another.
    TestGame t;
};

}  // namespace

TEST_F(LevelTouches, TappingAClueSelectsItsColoursPencilAndPaintsNothing) {
    putTutorialAway();
    // Starting from pencil 0 makes the later change to 1 provable as the work of the tap.
    ASSERT_TRUE(t.selectColor(0));
    Number* clue = clueOf(1);
    ASSERT_NE(clue, nullptr);
    EXPECT_TRUE(click(t.scene, clue->gameObject())) << "the clue is a tap target of its own";
    t.runFor(0.3);
    EXPECT_EQ(game().currentColorIndex, 1);
    const auto& pencils = board().boardUI->listOfTogglePencils;
    EXPECT_TRUE(pencils[1]->toggle()->isOn());
    EXPECT_FALSE(pencils[0]->toggle()->isOn());
    EXPECT_EQ(paintedCells(), 0);
    EXPECT_TRUE(drops().empty()) << "a tap on a clue is no tap on the background";
}

TEST_F(LevelTouches, PaintDropsShowWherePaintGoesAndReturnToThePool) {
    putTutorialAway();
    ASSERT_TRUE(t.selectColor(1));
    const engine::Color red = board().palette()[1];

    // A cell painted by a tap: one drop on it, none more for the release over the board.
    const engine::Vec2 cell = t.cellCenter(0, 0);
    pressAt(t.scene, cell);
    releaseAt(t.scene, cell);
    // One painted cell rules out that the release painted a second time.
    ASSERT_EQ(paintedCells(), 1);
    std::vector<engine::GameObject*> shown = drops();
    ASSERT_EQ(shown.size(), 1u);
    engine::GameObject& drop = *shown.front();
    EXPECT_NEAR(drop.transform().position().x, cell.x, 1);
    EXPECT_NEAR(drop.transform().position().y, cell.y, 1);
    const auto* splash = drop.getComponent<engine::Image>();
    ASSERT_NE(splash, nullptr);
    ASSERT_TRUE(splash->sprite);
    EXPECT_EQ(splash->sprite->name(), "board/paint_drop");
    // The drop is the pencil's colour lightened by 0.1 and capped at 1: a red of 0.5 gives 0.6,
    // one of 0.95 gives 1.
    EXPECT_NEAR(splash->color.r, std::min(1.f, red.r + 0.1f), 1e-4);
    EXPECT_NEAR(splash->color.a, 0.9f, 1e-4);
    // A drop lies over the board, so it must not catch the pointer meant for what is below it.
    EXPECT_FALSE(splash->raycastTarget);
    // Longer than a drop stays up. drops() counts active objects only, so a drop put back in the
    // pool no longer appears.
    t.runFor(0.4);
    EXPECT_TRUE(drops().empty());

    // A release on the empty background: a drop there, from the pool.
    const engine::Vec2 away = emptyBackground();
    pressAt(t.scene, away);
    releaseAt(t.scene, away);
    shown = drops();
    ASSERT_EQ(shown.size(), 1u);
    // Comparing addresses works because the pool keeps the object alive while it is hidden; the
    // drop reference relies on that too.
    EXPECT_EQ(shown.front(), &drop) << "the drop that went back is the one used again";
    EXPECT_NEAR(drop.transform().position().x, away.x, 1);
    EXPECT_NEAR(drop.transform().position().y, away.y, 1);
    EXPECT_EQ(paintedCells(), 1);
    // The second drop has to be gone before the eraser is tried, or it would be counted as the
    // eraser's.
    t.runFor(0.4);

    // The eraser spills nothing.
    ASSERT_TRUE(click(t.scene, board().boardUI->erasertoggle->gameObject()));
    pressAt(t.scene, away);
    releaseAt(t.scene, away);
    EXPECT_TRUE(drops().empty());
}

TEST_F(LevelTouches, ColourBlindGuidesRunAlongTheCluesOfTheirColour) {
    game().ToggleBlindMode(true);
    t.frames(2);
    const int colours = static_cast<int>(board().palette().size());
    ASSERT_GE(colours, 2);
    // Starting values beyond any real position, so the first colour passes the order checks at the
    // end of the loop.
    float lastX = -1e9f, lastY = 1e9f;
    // There are four guides in each direction whatever the palette holds. With three colours,
    // guides 0 to 2 must be active and guide 3 hidden.
    for (int c = 0; c < 4; ++c) {
        engine::GameObject* vertical = board().verticalDaltonienObjects[static_cast<std::size_t>(c)].get();
        engine::GameObject* horizontal = board().horizontalDaltonienObjects[static_cast<std::size_t>(c)].get();
        ASSERT_TRUE(vertical && horizontal);
        EXPECT_EQ(vertical->activeSelf(), c < colours) << c;
        EXPECT_EQ(horizontal->activeSelf(), c < colours) << c;
        if (c >= colours) continue;
        const engine::Rect down = vertical->transform().worldRect();
        const engine::Rect along = horizontal->transform().worldRect();
        EXPECT_LE(down.width, 8) << "thin marks";
        EXPECT_LE(along.height, 8);
        // Each guide meets every shown clue of its colour at the clue's edge and spans them all.
        for (const auto& list : board().lineArrayListNumbers) {
            const engine::Rect clue = placeOf(*list[static_cast<std::size_t>(c)]);
            if (clue.width <= 0) continue;
            // A vertical guide is centred on the clue's left edge, and its height must reach
            // across the middle of the clue.
            EXPECT_NEAR(down.center().x, clue.x, 1) << "colour " << c;
            EXPECT_TRUE(down.y <= clue.center().y && clue.center().y <= down.y + down.height) << "colour " << c;
        }
        for (const auto& list : board().columnArrayListNumbers) {
            const engine::Rect clue = placeOf(*list[static_cast<std::size_t>(c)]);
            if (clue.height <= 0) continue;
            EXPECT_NEAR(along.center().y, clue.y, 1) << "colour " << c;
            EXPECT_TRUE(along.x <= clue.center().x && clue.center().x <= along.x + along.width) << "colour " << c;
        }
        // Vertical guides advance towards larger x and horizontal ones towards smaller y as the
        // colour index grows.
        EXPECT_GT(down.center().x, lastX) << "one guide per colour, in palette order";
        EXPECT_LT(along.center().y, lastY);
        lastX = down.center().x;
        lastY = along.center().y;
        for (engine::GameObject* guide : {vertical, horizontal}) {
            ASSERT_FALSE(guide->children().empty());
            const auto* symbol = guide->children().front()->getComponent<engine::Image>();
            ASSERT_TRUE(symbol && symbol->sprite);
            EXPECT_EQ(symbol->sprite->name(), "board/colorblind/symbol_" + std::to_string(c));
            EXPECT_TRUE(guide->children().front()->activeInHierarchy());
            EXPECT_TRUE(inside({0, 0, 1080, 1920}, guide->children().front()->transform().worldRect()))
                << "the symbol of colour " << c << " is on the screen";
        }
    }
    game().ToggleBlindMode(false);
    t.frames(1);
    for (const auto& guide : board().verticalDaltonienObjects) EXPECT_FALSE(guide->activeSelf());
    for (const auto& guide : board().horizontalDaltonienObjects) EXPECT_FALSE(guide->activeSelf());
}

TEST_F(LevelTouches, TheCatsBubbleHoldsEveryTextInEveryLanguage) {
    BubbleTextUI& bubble = *t.game->cat->bubbleTxt;
    engine::Label& text = *bubble.txt;
    const engine::Rect screen{0, 0, 1080, 1920};
    // The lambda below captures this by reference, so clearing it later drops the screen check
    // while the other checks stay.
    bool onScreen = true;
    auto fits = [&](const std::string& what) {
        const engine::Rect box = bubble.transform().worldRect();
        const engine::Rect words = text.transform().worldRect();
        // The height the text needs once wrapped at the label's present width, to compare with the
        // height the label really got.
        const engine::Vec2 needed = engine::preferredTextSize(text, text.transform().rectSize().x);
        EXPECT_GT(needed.y, 0) << "the fonts measure text";
        EXPECT_GE(words.height + 0.5f, needed.y) << what;
        EXPECT_TRUE(inside(box, words)) << what;
        if (onScreen) {
            EXPECT_TRUE(inside(screen, box)) << what;
        }
        // The three rectangles nest: realTxt inside the label, the label inside the bubble.
        EXPECT_TRUE(inside(words, bubble.realTxt->transform().worldRect())) << what;
    };
    // The first tutorial text, as the level shows it.
    ASSERT_TRUE(bubble.isShown());
    ASSERT_FALSE(text.text.empty());
    fits(text.text);

    const auto* content = t.game->content;
    auto everyText = [&](const std::string& where) {
        int texts = 0;
        for (const TextDataSO* table : {content->defaultTextDataSO.get(), content->defaultStoryTextDataSO.get()}) {
            ASSERT_NE(table, nullptr);
            for (const LanguageStructClass& row : table->listOfLanguageStruct)
                for (const std::string* words : {&row.Fr, &row.En, &row.Sp, &row.Ge, &row.Du, &row.No}) {
                    // A language without a translation for this row has nothing to lay out.
                    if (words->empty()) continue;
                    bubble.DisplayText(*words, 0);
                    // The end of the frame's layout pass, at once.
                    engine::LayoutRebuilder::forceRebuildLayoutImmediate(bubble.gameObject());
                    // Names the cat's place, the row and the words, since one test checks over a
                    // thousand texts.
                    fits(where + ", " + row.Name + ": " + *words);
                    ++texts;
                }
        }
        // Keeps the loop from passing on empty tables without having checked anything.
        EXPECT_GT(texts, 1000);
    };
    // The cat in its tutorial corner, then back in the board's corner (where
    // its bubble opens past the top of the screen whatever it says).
    everyText("tutorial");
    putTutorialAway();
    onScreen = false;
    // Gives the cat time to get back to its corner before the texts are measured there.
    t.runFor(1);
    everyText("in play");
}

TEST_F(LevelTouches, TwoFingersSpreadOverTheBoardZoomIt) {
    putTutorialAway();
    engine::GameObject& panel = board().boardUI->gameObject();
    const engine::Vec2 centre = screenCenter(panel);
    // Puts the two fingers level with the centre, half the distance to each side: 200 apart means
    // 100 left and 100 right.
    auto fingers = [&](float apart) {
        t.scene.input().setTouches({{0, {centre.x - apart / 2, centre.y}, engine::TouchPhase::Moved},
                                    {1, {centre.x + apart / 2, centre.y}, engine::TouchPhase::Moved}});
        t.frames(1);
    };
    // The first frame only sets the starting distance; the second gives the zoom, 300 / 200 = 1.5.
    // Without the first call there is nothing to compare with.
    fingers(200);
    fingers(300);
    EXPECT_FLOAT_EQ(panel.transform().localScale.x, 1.5f);
    EXPECT_FLOAT_EQ(panel.transform().localScale.y, 1.5f);
    // Lifting both fingers and running a frame also covers paint that a release might leave.
    t.scene.input().setTouches({});
    t.frames(1);
    EXPECT_EQ(paintedCells(), 0) << "a pinch paints nothing";
}
