/*
 * Judges a laid-out scene by its rectangles: whether clues, popup, cat and bubble are visible,
 * stay on the screen and keep clear of each other. Small helpers supply the rectangles and the two
 * comparisons, inside and overlapping, on which the larger checks are built. Those checks stop at
 * the first problem and return a failure that names the part and its position. The popup and cat
 * checks update the canvases first, while the clue check reads the layout as it stands.
 */
#include "support/ScreenSight.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

#include "board/Board.h"
#include "board/BoardUI.h"
#include "board/BoxGroupNumberUI.h"
#include "board/SlotBoxUI.h"
#include "board/Number.h"
#include "cat/CatAvatar.h"
#include "platform/texture/Texture2D.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRaycast.h"
#include "screens/LocalizedLabel.h"
#include "screens/PopupInfo.h"

namespace zarnikel::testing {

// The largest centred square in the image's rectangle, so spare room in a wide or tall image does
// not count as overlap. An image of 40 by 24 at (0, 0) gives a side of 24 and the square (8, 0,
// 24, 24).
engine::Rect digitSquare(const Number& clue) {
    const engine::Rect r = clue.numberImage->transform().worldRect();
    const float side = std::min(r.width, r.height);
    return {r.x + (r.width - side) / 2, r.y + (r.height - side) / 2, side, side};
}

// Here eps makes the test more lenient: the rectangles must cut into each other by more than eps
// on both axes. With eps 0, shared edges do not count. With 0.5, spans 0 to 10 and 9.8 to 20 pass
// as separate, since 10 is not above 10.3.
bool rectsOverlap(const engine::Rect& a, const engine::Rect& b, float eps) {
    return a.x + a.width > b.x + eps && b.x + b.width > a.x + eps && a.y + a.height > b.y + eps &&
           b.y + b.height > a.y + eps;
}

// Here eps lets the inner rectangle stick out by up to that much on each side; with 0, touching
// the edge still counts as inside.
bool rectInside(const engine::Rect& inner, const engine::Rect& outer, float eps) {
    return inner.x >= outer.x - eps && inner.y >= outer.y - eps &&
           inner.x + inner.width <= outer.x + outer.width + eps &&
           inner.y + inner.height <= outer.y + outer.height + eps;
}

// Collects the line clues first, then the column clues, leaving out empty references and clues
// whose number is 0. The failure messages of everyClueLaidOut number clues by their place in this
// list. The pointers stay the board's.
std::vector<const Number*> cluesToRead(const Board& board) {
    std::vector<const Number*> clues;
    for (const NumberLists* lists : {&board.lineArrayListNumbers, &board.columnArrayListNumbers})
        for (const auto& list : *lists)
            for (const auto& ref : list)
                if (const Number* clue = ref.get(); clue && clue->getNumber() != 0) clues.push_back(clue);
    return clues;
}

namespace {

// Climbs from the clue's parent and returns the nearest box, or null when no ancestor has one.
const BoxGroupNumberUI* boxOf(const Number& clue) {
    for (const engine::GameObject* o = clue.gameObject().parent(); o; o = o->parent())
        if (const auto* box = o->getComponent<BoxGroupNumberUI>()) return box;
    return nullptr;
}

std::string describe(const engine::Rect& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
    return out.str();
}

}  // namespace

::testing::AssertionResult everyClueLaidOut(const Board& board) {
    // No canvas update happens here, so the caller has to have laid the board out before asking.
    const std::vector<const Number*> clues = cluesToRead(board);
    // Without this, a board with no clues would pass, as the loop below would have nothing to
    // check.
    if (clues.empty()) return ::testing::AssertionFailure() << "the board has no clue to read";
    std::vector<engine::Rect> squares;
    for (std::size_t k = 0; k < clues.size(); ++k) {
        const Number& clue = *clues[k];
        if (!clue.gameObject().activeInHierarchy() || !clue.isImageShown())
            return ::testing::AssertionFailure() << "clue " << k << " (" << clue.getNumber() << ") is not shown";
        const BoxGroupNumberUI* box = boxOf(clue);
        if (!box) return ::testing::AssertionFailure() << "clue " << k << " stands in no clue box";
        const engine::Rect square = digitSquare(clue);
        // A collapsed clue could still lie inside its box, so its size is checked before its
        // place.
        if (square.width < 1) return ::testing::AssertionFailure() << "clue " << k << " has no size";
        const engine::Rect plate = box->transform().worldRect();
        if (!rectInside(square, plate))
            return ::testing::AssertionFailure() << "clue " << k << " at " << describe(square) << " is outside its box "
                                                 << describe(plate);
        // Compares with the earlier squares only, which covers each pair once: the third clue is
        // checked against the first two. Clues from different boxes are compared too.
        for (std::size_t j = 0; j < squares.size(); ++j)
            if (rectsOverlap(square, squares[j]))
                return ::testing::AssertionFailure() << "clues " << j << " and " << k << " overlap at "
                                                     << describe(square);
        squares.push_back(square);
    }
    return ::testing::AssertionSuccess();
}

// Looks at every second pixel in both directions and returns the number of samples that differ, so
// a 100 by 100 area gives at most 2500.
int pixelsChanged(const engine::Texture2D& a, const engine::Texture2D& b, const engine::Rect& r) {
    int changed = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); y += 2)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); x += 2) {
            const engine::Color32 p = a.getPixel32(x, y), q = b.getPixel32(x, y);
            // The differences of the three channels are summed and alpha is ignored. A change of
            // 20 in each gives 60 and does not count; 21, 20 and 20 give 61 and do.
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++changed;
        }
    return changed;
}

engine::Rect screenRect(engine::Scene& scene) {
    return {0, 0, static_cast<float>(scene.screen().width), static_cast<float>(scene.screen().height)};
}

// Prefers the holder's rectangle and falls back to the cat's own when no holder is set.
engine::Rect catRect(const CatAvatar& cat) {
    const engine::GameObject* holder = cat.rectTransformParent.get();
    return holder ? holder->transform().worldRect() : cat.transform().worldRect();
}

// Without a bubble this is an empty rectangle at the origin, which would pass as being on the
// screen, so callers check for the bubble first.
engine::Rect bubbleRect(const CatAvatar& cat) {
    return cat.bubbleTxt ? cat.bubbleTxt->transform().worldRect() : engine::Rect{};
}

namespace {

// The hit object itself counts, then each of its ancestors; a null hit gives false.
bool isAtOrBelow(const engine::GameObject* hit, const engine::GameObject& object) {
    for (const engine::GameObject* o = hit; o; o = o->parent())
        if (o == &object) return true;
    return false;
}

}  // namespace

::testing::AssertionResult popupSpeaks(engine::Scene& scene, const PopupInfo& popup, const CatAvatar& cat) {
    // Brings the layout up to date first, because everything below reads world rectangles.
    engine::Canvas::forceUpdateCanvases(scene);
    const engine::GameObject& panel = popup.gameObject();
    if (!panel.activeInHierarchy()) return ::testing::AssertionFailure() << "no popup";
    const engine::Rect screen = screenRect(scene);
    const engine::Rect box = panel.transform().worldRect();
    const engine::Vec2 middle = box.center(), expected = screen.center();
    // Allows one unit of drift on each axis, enough for rounding when the sizes are odd.
    if (std::abs(middle.x - expected.x) > 1 || std::abs(middle.y - expected.y) > 1)
        return ::testing::AssertionFailure() << "the panel " << describe(box) << " is not in the middle of the screen";
    if (!rectInside(box, screen)) return ::testing::AssertionFailure() << "the panel leaves the screen";
    const BubbleTextUI* bubble = cat.bubbleTxt.get();
    // The order guards the reads: the text is only looked at once the bubble and its label are
    // known to exist.
    if (!bubble || !bubble->isShown() || !bubble->txt || bubble->txt->text.empty())
        return ::testing::AssertionFailure() << "the cat says nothing";
    const engine::Rect words = bubbleRect(cat), body = catRect(cat);
    if (!rectInside(words, screen)) return ::testing::AssertionFailure() << "the bubble " << describe(words) << " leaves the screen";
    if (!rectInside(body, screen)) return ::testing::AssertionFailure() << "the cat " << describe(body) << " leaves the screen";
    // Tests a single point, the bubble's centre. A hit on a child of the bubble, such as its
    // label, counts as the bubble.
    if (!isAtOrBelow(engine::topMostUI(scene, words.center()), bubble->gameObject()))
        return ::testing::AssertionFailure() << "the bubble is drawn under something else";
    // Only the panel's own buttons matter here; catClearOfTheLevel looks at the controls of the
    // whole scene.
    for (const engine::Button* button : panel.getComponentsInChildren<engine::Button>()) {
        const engine::Rect r = button->transform().worldRect();
        if (rectsOverlap(r, words) || rectsOverlap(r, body))
            return ::testing::AssertionFailure() << "the cat " << describe(body) << " or its bubble " << describe(words)
                                                 << " stands over the button '" << button->gameObject().name() << "' "
                                                 << describe(r);
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult catClearOfTheLevel(engine::Scene& scene, const Board& board, const CatAvatar& cat) {
    engine::Canvas::forceUpdateCanvases(scene);
    const engine::Rect body = catRect(cat);
    // A cat without width would slip through the comparisons below, so it fails here.
    if (body.width < 1) return ::testing::AssertionFailure() << "the cat has no size";
    if (!rectInside(body, screenRect(scene)))
        return ::testing::AssertionFailure() << "the cat " << describe(body) << " leaves the screen";
    const BoardUI* ui = board.boardUI.get();
    if (!ui) return ::testing::AssertionFailure() << "no board widget";
    // Each rectangle travels with its object's name so that a failure can say what was covered.
    std::vector<std::pair<std::string, engine::Rect>> obstacles;
    for (const auto& block : ui->slotBoxes)
        if (block && block->gameObject().activeInHierarchy())
            obstacles.emplace_back(block->gameObject().name(), block->transform().worldRect());
    // Loops over addresses so the widget's box handles are not copied; boxes that are unset or
    // inactive are no obstacle.
    for (const auto* box : {&ui->lineBox1, &ui->lineBox2, &ui->lineBox3, &ui->columnBox1, &ui->columnBox2,
                            &ui->columnBox3})
        if (*box && (*box)->gameObject().activeInHierarchy())
            obstacles.emplace_back((*box)->gameObject().name(), (*box)->transform().worldRect());
    const engine::GameObject* holder = cat.rectTransformParent.get();
    for (engine::GameObject* root : scene.roots())
        for (const engine::Selectable* button : root->getComponentsInChildren<engine::Selectable>()) {
            // Controls that belong to the cat lie over it by nature and would always fail the
            // test. Without a holder nothing is left out.
            if (holder && isAtOrBelow(&button->gameObject(), *holder)) continue;
            obstacles.emplace_back(button->gameObject().name(), button->transform().worldRect());
        }
    std::vector<std::pair<std::string, engine::Rect>> parts{{"the cat", body}};
    // A missing or inactive bubble is no error here: only the cat's body is then compared with the
    // obstacles.
    if (const BubbleTextUI* bubble = cat.bubbleTxt.get(); bubble && bubble->gameObject().activeInHierarchy()) {
        const engine::Rect words = bubbleRect(cat);
        if (!rectInside(words, screenRect(scene)))
            return ::testing::AssertionFailure() << "the bubble " << describe(words) << " leaves the screen";
        parts.emplace_back("its bubble", words);
    }
    for (const auto& [part, rect] : parts)
        for (const auto& [name, r] : obstacles)
            if (rectsOverlap(rect, r, 0.5f))
                return ::testing::AssertionFailure() << part << " " << describe(rect) << " stands over '" << name << "' "
                                                     << describe(r);
    return ::testing::AssertionSuccess();
}

// Walks the tree from root and reports through EXPECT macros, so one run lists each offending part
// instead of stopping at the first. The lambda is held in a std::function so that it can call
// itself by name.
void everyPartOnTheScreenInWords(engine::GameObject& root, const engine::Rect& screen) {
    std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& o) {
        // An inactive object ends its branch: its children are not visited either.
        if (!o.activeInHierarchy()) return;
        if (o.getComponent<engine::Graphic>()) {
            const engine::Rect r = o.transform().worldRect();
            EXPECT_TRUE(rectInside(r, screen))
                << o.name() << " leaves the screen: " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        }
        // A label that still shows its key has not been given its words. Objects lacking either
        // component are passed over.
        if (auto* localized = o.getComponent<LocalizedLabel>())
            if (auto* label = o.getComponent<engine::Label>()) EXPECT_NE(label->text, localized->key) << o.name();
        for (engine::GameObject* child : o.children()) visit(*child);
    };
    visit(root);
}

}  // namespace zarnikel::testing
