/*
 * Builds the game's scene in code: the data managers, the canvas with its screens, the level view,
 * the popups and the cat, joined by pointers, hooks and callbacks. GameScene::build makes the one
 * object that outlives a reload and calls buildAll, which creates its groups inactive, wires them
 * and switches them on in order: content, saves, then the canvas and the other managers. Small
 * follower components correct, at each late update, the sizes and texts that depend on a finished
 * layout. A reload waits for the end of the frame, destroys the other root objects and runs
 * buildAll again.
 */
#include "screens/GameScene.h"

#include <algorithm>
#include <cmath>

#include "board/Board.h"
#include "board/BoardPictures.h"
#include "board/BoardTemplates.h"
#include "board/BoardUI.h"
#include "board/BtHypothese.h"
#include "board/BtMagic.h"
#include "board/Game.h"
#include "board/Number.h"
#include "board/PaintThumbnail.h"
#include "cat/ButtonFeedCatBuild.h"
#include "cat/CatAvatar.h"
#include "cat/CatAvatarPrefab.h"
#include "cat/ChestScreen.h"
#include "cat/ChestScreenBuild.h"
#include "cat/ComplexNewsManager.h"
#include "cat/CustomisationShopScreen.h"
#include "cat/DezOvaStand.h"
#include "cat/FactionManager.h"
#include "cat/ItemManager.h"
#include "cat/NewsPopupsBuild.h"
#include "cat/QuickCustoCat.h"
#include "cat/QuickCustoCatBuild.h"
#include "cat/SaveThisCatButton.h"
#include "cat/ShopScreen.h"
#include "cat/ShopScreenBuild.h"
#include "cat/SimpleStory.h"
#include "cat/StorySceneParts.h"
#include "cat/StoryScreenBuild.h"
#include "online/AuthenticationManager.h"
#include "data/ApplyRemoteConfigSettings.h"
#include "data/BrimselWeekCheck.h"
#include "data/ContentManager.h"
#include "data/DataContext.h"
#include "data/LanguageManager.h"
#include "data/PrepareLevelSelection.h"
#include "data/versionName.h"
#include "madness/MadnessSceneParts.h"
#include "madness/GalleryScoreBuild.h"
#include "madness/ModeCarouselBuild.h"
#include "online/AdManager.h"
#include "online/AnalyticsManager.h"
#include "online/AuthenticationManager.h"
#include "online/AuthenticationScene.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Mask.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "screens/AnchoredPlacement.h"
#include "screens/AppearWithBrushes.h"
#include "screens/BrimselTimeLeft.h"
#include "screens/BubblyButtonsManager.h"
#include "screens/NewsPopupBuild.h"
#include "screens/NewsWithSubText.h"
#include "screens/ButtonDisplayGallery.h"
#include "screens/shareOnSocialMedia.h"
#include "screens/ChestContentText.h"
#include "screens/GallerySelectionScreen.h"
#include "screens/IncrementalText.h"
#include "screens/LaunchManager.h"
#include "screens/LevelSelection.h"
#include "screens/LinkHandler.h"
#include "screens/MenuScreensBuild.h"
#include "screens/RandomClassicHandler.h"
#include "online/AchievementManager.h"
#include "screens/MainCamera.h"
#include "screens/AdsSceneParts.h"
#include "screens/Options.h"
#include "screens/OtherGamesPopup.h"
#include "screens/Painting.h"
#include "screens/GameLevelLink.h"
#include "screens/GamePanelHandler.h"
#include "screens/GameScreensLink.h"
#include "screens/PoolManager.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "screens/SignInPanels.h"
#include "screens/SoundElement.h"
#include "screens/SoundLibrary.h"
#include "screens/SoundManager.h"
#include "screens/ThemeColorImage.h"
#include "screens/TitleScreen.h"
#include "screens/TopHeader.h"
#include "screens/UiBuild.h"
#include "screens/LevelHudParts.h"
#include "screens/WinScreenParts.h"
#include "screens/UiSprites.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

// The level-selection wall's margins for its paintings: the header above
// (the back button beside it at the left edge, clear of a painting in the
// middle), the cat, the scrollbar and the replay button below.
constexpr float kWallAreaTop = 165;
// Tied to the wall built below: the replay group starts 380 above the foot and is 100 high, so it
// ends at 480, and 490 leaves 10 units of air. The top margin works the same way, the header's 150
// plus 15. Move either widget and its margin must follow.
constexpr float kWallAreaBottom = 490;
// The part of the level screen's height each colour band takes, at its top and its foot.
constexpr float kColourBand = 0.22f;

// Re-runs the scene's build at the end of the frame in which the scene asked
// to be loaded again; it is the one object a reload keeps.
class SceneReloader : public engine::Component {
public:
    // Filled once by GameScene::build with a call to GameScene::reload. While it is empty a
    // request still runs its wait, then does nothing.
    std::function<void()> rebuild;
    // Several requests in one frame end in one rebuild: the first starts the routine, and the
    // others find pending_ already true. The caller goes on running to the end of its frame with
    // all its objects still there.
    void request() {
        if (!pending_) startRoutine(reloadAtEndOfFrame());
        pending_ = true;
    }

private:
    // The wait is what lets a screen ask for its own destruction: the rebuild destroys the very
    // objects whose handlers may be on the call stack when request() is called.
    engine::Routine reloadAtEndOfFrame() {
        co_await engine::endOfFrame();
        // Cleared before the rebuild, not after it, so that a request made while the scene is
        // being rebuilt starts a new routine instead of being dropped.
        pending_ = false;
        if (rebuild) rebuild();
    }
    bool pending_ = false;
};

// The cat's seat in a level: the largest square of the board's corner cell
// that lies on the screen and clear of the header and the back button, kept
// equal to the board widget's last layout. The level controller's record of
// the corner's size (the cat's size) is that square's side.
class BoardCornerFollower : public engine::Component {
public:
    // In canvas units. lateUpdate multiplies it by the canvas scale before comparing it with world
    // rectangles, so at a scale of 1.5 it keeps 12 world units free.
    static constexpr float MARGIN = 8;

    // May be called again to replace all four links; buildAll does so once the header and the back
    // button exist. The tutorial seat has its own setter and keeps its value through a second
    // call.
    void link(Game& game, BoardUI& widget, GameObject& seat, std::vector<engine::Ref<GameObject>> keepClear) {
        game_ = &game;
        widget_ = &widget;
        seat_ = &seat;
        keepClear_ = std::move(keepClear);
    }
    void linkTutorialSeat(GameObject& seat) { tutorialSeat_ = &seat; }

protected:
    // Works in world units from start to end: take the corner's rectangle, cut it to the screen,
    // step round each visible obstacle, then fit the largest square into what is left. Only the
    // results written to transforms and to the level controller are divided back into canvas
    // units. It runs late so that it reads the board widget's layout of the same frame.
    void lateUpdate() override {
        Game* game = game_.get();
        BoardUI* widget = widget_.get();
        GameObject* seat = seat_.get();
        const engine::Image* corner = widget ? widget->catBaground.get() : nullptr;
        // A block size of 0 means the board has not been laid out yet; the seat and the recorded
        // size then keep their last values rather than collapse to nothing.
        if (!game || !widget || widget->blockSize() <= 0) return;
        // Without a corner picture or a seat there is no rectangle to measure, so the cat's size
        // falls back to one block of the board.
        if (!corner || !seat) {
            game->boardGridCellWidth = widget->blockSize();
            return;
        }
        engine::Rect free = corner->transform().worldRect();
        const engine::Vec3 scale = seat->transform().parent() ? seat->transform().parent()->lossyScale() : engine::Vec3::one();
        // A scale of 0, as on a parent shrunk away by an animation, is replaced by 1 so that the
        // divisions below stay finite.
        const float unit = scale.x != 0 ? scale.x : 1;
        const float margin = MARGIN * unit;
        const engine::ScreenInfo& screen = scene().screen();
        // The screen less one margin on each side. With a width of 1080 and a margin of 12, x runs
        // from 12 over a width of 1056, and so ends at 1068.
        clip(free, {margin, margin, static_cast<float>(screen.width) - 2 * margin,
                    static_cast<float>(screen.height) - 2 * margin});
        // Each step narrows the result of the one before, so the final rectangle is clear of all
        // the obstacles. The order of the list can change which part is kept. A hidden header or
        // back button takes no room.
        for (const auto& ref : keepClear_)
            if (const GameObject* other = ref.get(); other && other->activeInHierarchy())
                avoid(free, other->transform().worldRect(), margin);
        if (GameObject* tutorial = tutorialSeat_.get()) {
            // The whole free part, for the cat and its bubble during a tutorial text.
            engine::Transform& w = tutorial->transform();
            // With both anchors on one point, sizeDelta is the plain size of the rectangle, which
            // is what the next line assigns. Anchors that stood apart would add the parent's size
            // to it.
            w.anchorMin = w.anchorMax = w.pivot = kCenter;
            w.sizeDelta = {free.width / unit, free.height / (scale.y != 0 ? scale.y : 1)};
            const Vec2 middle = free.center();
            w.setPosition({middle.x, middle.y, 0});
        }
        // The shorter side gives the square: a free part of 300 by 252 seats a cat of 252. If the
        // obstacles leave nothing, the side is 0 and so is the size recorded for the cat.
        const float side = std::max(0.0f, std::min(free.width, free.height));
        engine::Transform& t = seat->transform();
        t.anchorMin = t.anchorMax = t.pivot = kCenter;
        t.sizeDelta = {side / unit, side / (scale.y != 0 ? scale.y : 1)};
        const Vec2 c = free.center();
        t.setPosition({c.x, c.y, 0});
        // Stored in canvas units, the same measure as the fallback from blockSize(), because the
        // cat's scale is computed from it.
        game->boardGridCellWidth = side / unit;
        // The cat already seated takes the seat's size once it has come into
        // view (its appearing scale was taken before this frame's layout).
        CatAvatar* cat = CatAvatar::Instance;
        GameObject* holder = cat ? cat->rectTransformParent.get() : nullptr;
        // Only a cat sitting in this seat is resized; in the menus its holder has another parent
        // and keeps the scale given to it there.
        if (holder && holder->parent() == seat) {
            cat->targetScale = game->boardGridCellWidth / CatAvatar::DRAWING_SIZE;
            engine::Vec3& s = holder->transform().localScale;
            // A scale of 0 means the cat is hidden, and writing here would make it pop into view.
            // A running tween owns the scale until it ends. The new targetScale is stored in both
            // cases.
            if (s.x > 0 && !cat->parentTransformTween.isActive()) s = {cat->targetScale, cat->targetScale, 1};
        }
    }

private:
    // Intersection of two rectangles given by their lower left corner and size. When they do not
    // meet, the width or the height becomes 0 instead of negative, so the later minimum still
    // gives a usable side.
    static void clip(engine::Rect& r, const engine::Rect& bounds) {
        const float left = std::max(r.x, bounds.x), bottom = std::max(r.y, bounds.y);
        const float right = std::min(r.x + r.width, bounds.x + bounds.width);
        const float top = std::min(r.y + r.height, bounds.y + bounds.height);
        r = {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
    }
    // Of the parts of `r` beside the obstacle (below, above, left, right),
    // the one that holds the largest square.
    static void avoid(engine::Rect& r, const engine::Rect& o, float margin) {
        // The obstacle counts as larger by the margin on each side, so a rectangle that merely
        // comes within the margin is cut back too. Touching exactly at the margin is no overlap,
        // which leaves a rectangle already cut here unchanged by the same obstacle.
        const bool overlaps = r.x < o.x + o.width + margin && o.x - margin < r.x + r.width &&
                              r.y < o.y + o.height + margin && o.y - margin < r.y + r.height;
        if (!overlaps) return;
        const float right = r.x + r.width, top = r.y + r.height;
        // Example: r is 300 by 300 at the origin, the obstacle starts at y 260, spans the full
        // width and more, and the margin is 8. Below it remain 300 by 252; the parts above, left
        // and right come out with a side of 0. The result is the part below.
        const engine::Rect parts[] = {
            {r.x, r.y, r.width, std::max(0.0f, o.y - margin - r.y)},
            {r.x, o.y + o.height + margin, r.width, std::max(0.0f, top - (o.y + o.height + margin))},
            {r.x, r.y, std::max(0.0f, o.x - margin - r.x), r.height},
            {o.x + o.width + margin, r.y, std::max(0.0f, right - (o.x + o.width + margin)), r.height},
        };
        // Parts are ranked by their shorter side, not by area: a strip of 600 by 50 loses to a
        // part of 100 by 100, since a square must fit. On a tie the earlier entry stays, so the
        // part below wins over the others.
        const engine::Rect* best = &parts[0];
        for (const engine::Rect& p : parts)
            if (std::min(p.width, p.height) > std::min(best->width, best->height)) best = &p;
        r = *best;
    }

    // Held as references that are tested at each use, because the level view's objects can go away
    // separately; lateUpdate treats a missing one as nothing to do or takes its fallback.
    engine::Ref<Game> game_;
    engine::Ref<BoardUI> widget_;
    engine::Ref<GameObject> seat_, tutorialSeat_;
    std::vector<engine::Ref<GameObject>> keepClear_;
};

// Lays the colour-blind guides along the clues: guide i of the line clues runs
// down the edge of the clues of colour i, guide i of the column clues along
// the foot of theirs, each with colour i's symbol at its outer end, so that a
// player who cannot tell the clues' tints apart still knows whose they are.
class ColorBlindGuidesFollower : public engine::Component {
public:
    // World units, as is the symbol's size: setWorldRect divides by the parent's scale, so the bar
    // stays 4 thick whatever the scale of the canvas.
    static constexpr float THICKNESS = 4;
    static constexpr float SYMBOL = 34;

    void link(Board& board) { board_ = &board; }

protected:
    // The vertical array's length drives both kinds of guide, so the horizontal array must be at
    // least as long. Index c stands for the same colour in both arrays and in each clue list.
    void lateUpdate() override {
        Board* board = board_.get();
        if (!board) return;
        for (std::size_t c = 0; c < board->verticalDaltonienObjects.size(); ++c) {
            place(board->verticalDaltonienObjects[c].get(), board->lineArrayListNumbers, c, true);
            place(board->horizontalDaltonienObjects[c].get(), board->columnArrayListNumbers, c, false);
        }
    }

private:
    // The place the layout gives a clue, whatever its own scale (a ticked clue has shrunk to nothing).
    static engine::Rect placeOf(const Number& clue) {
        // Rebuilds the rectangle from the local position, pivot and size, leaving out the clue's
        // own scale. A clue at (100, 50) with a centred pivot and a size of 40 by 40 gives the
        // corners (80, 30) and (120, 70); the parent then carries both into world space. The
        // minimum and absolute difference keep the result well formed under a mirrored parent.
        const engine::Transform& t = clue.transform();
        const engine::Vec2 size = t.rectSize();
        const engine::Vec3 local = t.localPosition;
        const engine::Vec3 low{local.x - t.pivot.x * size.x, local.y - t.pivot.y * size.y, 0};
        const engine::Vec3 high{low.x + size.x, low.y + size.y, 0};
        const engine::Transform* parent = t.parent();
        const engine::Vec3 a = parent ? parent->transformPoint(low) : low;
        const engine::Vec3 b = parent ? parent->transformPoint(high) : high;
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }

    // Sets size and position from a world rectangle. It relies on the object's anchors lying on
    // one point, so that sizeDelta is its size.
    static void setWorldRect(GameObject& object, engine::Rect r) {
        engine::Transform& t = object.transform();
        const engine::Vec3 scale = t.parent() ? t.parent()->lossyScale() : engine::Vec3::one();
        t.sizeDelta = {r.width / (scale.x != 0 ? scale.x : 1), r.height / (scale.y != 0 ? scale.y : 1)};
        const Vec2 c = r.center();
        // setPosition moves the pivot, not the middle, so the middle is shifted by the pivot's
        // offset: a pivot of 0 gives the left edge, 0.5 the centre and 1 the right edge.
        t.setPosition({c.x + (t.pivot.x - 0.5f) * r.width, c.y + (t.pivot.y - 0.5f) * r.height, 0});
    }

    // Spans from the first list's clue to the last list's clue of one colour, and so relies on the
    // lists' order: lines from top to bottom, columns from left to right. Guides that are switched
    // off are left where they are.
    static void place(GameObject* guide, const NumberLists& lists, std::size_t colour, bool forLines) {
        if (!guide || !guide->activeSelf() || lists.empty()) return;
        const auto clueOf = [&](const std::vector<engine::Ref<Number>>& list) -> const Number* {
            // A list may hold fewer clues than there are guides, as when a level uses fewer
            // colours; the index is then out of range and the guide is not placed.
            return colour < list.size() ? list[colour].get() : nullptr;
        };
        const Number* first = clueOf(lists.front());
        const Number* last = clueOf(lists.back());
        if (!first || !last) return;
        const engine::Rect a = placeOf(*first), b = placeOf(*last);
        engine::Rect bar, symbol;
        if (forLines) {
            const float top = a.y + a.height, bottom = b.y;
            // Example: first clue {200, 600, 30, 30}, last clue {200, 300, 30, 30}. The bar starts
            // at x 198, 4 wide, and runs from y 300 up to 630. The symbol is centred under the
            // last clue at x 198 and y 260, which leaves 6 units between it and the bar.
            bar = {a.x - THICKNESS / 2, bottom, THICKNESS, top - bottom};
            symbol = {b.center().x - SYMBOL / 2, bottom - SYMBOL - 6, SYMBOL, SYMBOL};
        } else {
            const float left = a.x, right = b.x + b.width;
            bar = {left, a.y - THICKNESS / 2, right - left, THICKNESS};
            symbol = {right + 6, b.center().y - SYMBOL / 2, SYMBOL, SYMBOL};
        }
        // Kept on the screen, over the plate's edge when the board leaves no margin.
        if (const engine::Transform* view = guide->transform().parent()) {
            // Only the symbol is pulled back into view; the bar stays on its clues. The clamp
            // needs a view at least as wide and as high as the symbol, otherwise its lower limit
            // would pass its upper one.
            const engine::Rect screen = view->worldRect();
            symbol.x = std::clamp(symbol.x, screen.x, screen.x + screen.width - symbol.width);
            symbol.y = std::clamp(symbol.y, screen.y, screen.y + screen.height - symbol.height);
        }
        // The bar goes before the symbol. The symbol is the bar's child, so moving the bar
        // afterwards would carry the symbol away from the place just given to it.
        setWorldRect(*guide, bar);
        if (GameObject* mark = guide->children().empty() ? nullptr : guide->children().front()) {
            setWorldRect(*mark, symbol);
            // A guide tinted away shows no symbol either.
            const auto* image = guide->getComponent<engine::Image>();
            mark->setActive(!image || image->color.a > 0);
        }
    }

    engine::Ref<Board> board_;
};

// Shows the version label's text once its check has run.
class VersionLabelFollower : public engine::Component {
public:
    engine::Ref<versionName> version;
    engine::Ref<engine::Label> label;

protected:
    // Compares before it writes, so the label is given a new text only when the check's result
    // differs from what it shows. An empty result leaves the label as it was.
    void lateUpdate() override {
        if (version && label && !version->versionNumberText.empty() && label->text != version->versionNumberText)
            label->text = version->versionNumberText;
    }
};

// A screen panel: covers the canvas, hidden until shown.
GameObject& screenPanel(UiBuild& ui, GameObject& parent, const std::string& name, bool slides,
                        const engine::Ref<GameObject>& inputMask, GameObject& canvas) {
    // Hidden before any component is added, like the other groups of this scene: the component's
    // references are then in place by the time the panel is first shown.
    GameObject& panel = ui.stretch(parent, name);
    panel.setActive(false);
    // Panels that do not slide, the shop and the story, get no AppearWithBrushes and so do not use
    // the input mask or the canvas passed in.
    if (slides) {
        auto& slide = panel.addComponent<AppearWithBrushes>();
        slide.inputMask = inputMask;
        slide.canvasUI = &canvas;
    }
    return panel;
}

// A counter label of the header.
IncrementalText& counter(UiBuild& ui, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position) {
    engine::Label& label = ui.label(parent, name, "0", anchor, position, {120, 50}, 30);
    return label.gameObject().addComponent<IncrementalText>();
}

// A counter of the header's menu bar: its picture, then the count, in white
// on the dark bar, so a player tells coins from tickets at a glance.
IncrementalText& headerCounter(UiBuild& ui, GameObject& parent, const std::string& name, const std::string& picture,
                               Vec2 position) {
    // The chip is 150 wide: a 52 wide picture, the count from 60 on, 90 wide. With no picture name
    // the count starts at 0, as for the experience gained, which has no icon.
    GameObject& chip = ui.rect(parent, name + "Chip", kTopLeft, position, {150, 56});
    if (!picture.empty()) ui.image(ui.rect(chip, "Icon", kLeft, {0, 0}, {52, 52}), Color::white(), picture).raycastTarget = false;
    engine::Label& label = ui.label(chip, name, "0", kLeft, {picture.empty() ? 0.f : 60.f, 0}, {90, 50}, 30);
    label.alignment = engine::TextAlignment::Left;
    label.color = Color::white();
    return label.gameObject().addComponent<IncrementalText>();
}

// A tab of the quick options: its outline, filled while its page is the one shown.
engine::Toggle& optionsTab(UiBuild& ui, engine::ToggleGroup& group, const std::string& name, const std::string& key,
                           Vec2 position) {
    // The tab becomes a child of the group's own object, so its position counts from the top left
    // of the tab row.
    GameObject& tab = ui.rect(group.gameObject(), name, kTopLeft, position, {150, 70});
    engine::Image& outline = ui.image(tab, Color::white(), "ui/button_outline");
    outline.type = engine::Image::Type::Sliced;
    auto& toggle = tab.addComponent<engine::Toggle>();
    toggle.targetGraphic = &outline;
    // The filled copy lies over the outline and is the toggle's graphic, the part shown while the
    // toggle is on. It and the word take no taps, so that these reach the outline underneath.
    engine::Image& filled = ui.image(ui.stretch(tab, "Selected"), Color::white(), "ui/button");
    filled.type = engine::Image::Type::Sliced;
    filled.raycastTarget = false;
    toggle.graphic = &filled;
    ui.textKey(tab, "Label", key, kCenter, {0, 0}, {140, 60}, 28).raycastTarget = false;
    toggle.setGroup(&group);
    return toggle;
}

// A small tab of the quick options showing a picture instead of a word.
engine::Toggle& optionsIconTab(UiBuild& ui, engine::ToggleGroup& group, GameObject& panel, const std::string& name,
                               const std::string& picture, Vec2 anchor, Vec2 position) {
    // Unlike optionsTab, this one is a child of the panel, so that it can stand at the panel's
    // foot. It still joins the same group at the end, which keeps one tab on at a time across both
    // rows.
    GameObject& tab = ui.rect(panel, name, anchor, position, {90, 70});
    engine::Image& outline = ui.image(tab, Color::white(), "ui/button_outline");
    outline.type = engine::Image::Type::Sliced;
    auto& toggle = tab.addComponent<engine::Toggle>();
    toggle.targetGraphic = &outline;
    engine::Image& filled = ui.image(ui.stretch(tab, "Selected"), Color::white(), "ui/button");
    filled.type = engine::Image::Type::Sliced;
    filled.raycastTarget = false;
    toggle.graphic = &filled;
    engine::Image& icon = ui.image(ui.rect(tab, "Icon", kCenter, {0, 0}, {56, 56}), Color::white(), picture);
    icon.raycastTarget = false;
    icon.preserveAspect = true;
    toggle.setGroup(&group);
    return toggle;
}

// A page of the quick options in its frame; until its own content fills it,
// it says what it will hold.
engine::GameObject& optionsPage(UiBuild& ui, GameObject& panel, const std::string& name, const std::string& key) {
    // An empty key means that the caller fills the page at once, and no placeholder text is made.
    // The frame lets taps through to whatever is put on the page.
    GameObject& page = ui.rect(panel, name, kCenter, {0, -50}, {480, 800});
    engine::Image& frame = ui.image(page, Color::white(), "ui/frame");
    frame.type = engine::Image::Type::Sliced;
    frame.raycastTarget = false;
    if (!key.empty()) ui.textKey(page, "NothingYet", key, kTop, {0, -90}, {420, 120}, 28).raycastTarget = false;
    return page;
}

// The frame round the level in progress on a painting's picture, `outset`
// units outside its cells; the thumbnail places and shows it.
engine::Image& continueFrame(UiBuild& ui, GameObject& picture, float outset, float pixelsPerUnit) {
    GameObject& object = ui.stretch(picture, "ContinueFrame");
    // On a stretched object sizeDelta is added to the parent's size. An outset of 8 adds 16 in
    // each direction, so round a picture of 120 the frame measures 136.
    object.transform().sizeDelta = {2 * outset, 2 * outset};
    engine::Image& frame = ui.image(object, Color::white(), "ui/frame_empty");
    frame.type = engine::Image::Type::Sliced;
    frame.pixelsPerUnitMultiplier = pixelsPerUnit;
    frame.raycastTarget = false;
    object.setActive(false);
    return frame;
}

// The painting widget of the level-selection wall. Its texts and plates
// keep their own size whatever the size the wall gives the painting.
engine::Prefab paintingTemplate() {
    // The build function runs for each painting made, not here. What it reads from outside, such
    // as ScreensManager::instance, is therefore looked up when the wall is filled. The template is
    // inactive, so a new painting can be given its data before it is shown.
    engine::Prefab prefab;
    prefab.name = "Painting";
    prefab.active = false;
    prefab.build = [](GameObject& object) {
        UiBuild ui(object.scene());
        engine::Transform& t = object.transform();
        t.anchorMin = t.anchorMax = t.pivot = kCenter;
        t.sizeDelta = {120, 120};
        auto& painting = object.addComponent<Painting>();
        // The frame reaches out round the picture, which covers its middle.
        GameObject& frame = ui.stretch(object, "Frame");
        constexpr float kFrameOutset = 12;
        // Twelve units stand out on each side, so a 120 wide painting gets a 144 wide frame. The
        // children are made in drawing order: frame, shadow, picture, level tiles, then the plate
        // with its texts.
        frame.transform().sizeDelta = {2 * kFrameOutset, 2 * kFrameOutset};
        painting.frameImage = &ui.image(frame, Color::white(), "ui/frame_empty");
        painting.frameImage->type = engine::Image::Type::Sliced;
        GameObject& shadow = ui.stretch(object, "Shadow");
        ui.image(shadow, Color(0, 0, 0, 0.2f)).raycastTarget = false;
        painting.shadow = &shadow;
        GameObject& picture = ui.stretch(object, "Thumbnail");
        auto& pictureImage = ui.image(picture, Color::white());
        pictureImage.raycastTarget = false;
        // Centred on the painting and sized by the wall to the picture, so
        // that each level tile lies over its own part of the painting.
        GameObject& tilesObject = ui.rect(object, "LevelTiles", kCenter, {0, 0}, {120, 120});
        auto& grid = tilesObject.addComponent<engine::GridLayoutGroup>();
        grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid.constraintCount = 1;
        auto& thumbnail = object.addComponent<PaintThumbnail>();
        thumbnail.paintedImage = &pictureImage;
        thumbnail.continueFrame = &continueFrame(ui, picture, 8, 1);
        thumbnail.gridLayoutGroup = &grid;
        // The game screens link is set on the manager early in buildAll. Without a manager the
        // thumbnail's pointer keeps its default.
        if (ScreensManager::instance) thumbnail.screens = ScreensManager::instance->gameScreens();
        object.addComponent<PaintingTileLink>().painting = &painting;
        painting.thumbnailImage = &thumbnail;
        GameObject& unknown = ui.stretch(object, "Unknown");
        ui.label(unknown, "Number", "", kCenter, {0, 0}, {60, 40}, 24).raycastTarget = false;
        painting.unknownGo = &unknown;
        // The plate stands on the painting's top edge and grows upwards when
        // the painting is chosen: it never covers the picture. It carries the
        // stars, and the title and time of the chosen painting above them.
        GameObject& plate = ui.rect(object, "NamePlate", kTop, {0, 10}, {155, 70});
        plate.transform().pivot = {0.5f, 0};
        plate.addComponent<AnchoredPlacement>().anchoredPosition = {0, 10};
        painting.nameImage = &ui.image(plate, Color::white(), "Themes/default/label");
        painting.nameImage->raycastTarget = false;
        GameObject& stars = ui.rect(plate, "Stars", kBottom, {0, 20}, {90, 30});
        painting.stars = &ui.image(stars, Color::white(), "ui/stars_1");
        painting.stars->raycastTarget = false;
        // The slot is one less than the number in the picture's name: slot 0 takes ui/stars_1 and
        // slot 2 takes ui/stars_3.
        for (int i = 0; i < 3; ++i)
            painting.starsSprites[static_cast<std::size_t>(i)] =
                UiSprites::of(object.scene()).get("ui/stars_" + std::to_string(i + 1));
        painting.nameText = &ui.label(plate, "Name", "", kTop, {0, -10}, {230, 40}, 22);
        painting.nameText->gameObject().addComponent<AnchoredPlacement>().keepCurrent();
        painting.timeText = &ui.label(plate, "Time", "", kTop, {0, -52}, {230, 30}, 20);
        painting.timeText->gameObject().addComponent<AnchoredPlacement>().keepCurrent();
    };
    return prefab;
}

// One gallery button of the gallery list.
engine::Prefab galleryButtonTemplate() {
    // Each row builds its own buttons from this template; galleryRowTemplate stores it in the row,
    // which makes as many as it needs.
    engine::Prefab prefab;
    prefab.name = "ButtonGallery";
    prefab.build = [](GameObject& object) {
        UiBuild ui(object.scene());
        engine::Transform& t = object.transform();
        t.sizeDelta = {130, 130};
        auto& image = ui.image(object, Color::white(), "ui/tile_clickable");
        auto& button = object.addComponent<engine::Button>();
        button.targetGraphic = &image;
        auto& gallery = object.addComponent<ButtonGallery>();
        GameObject& fill = ui.stretch(object, "Fill");
        gallery.filledImage = &ui.image(fill, Color(1, 1, 1, 0.4f), "ui/gauge_fill");
        gallery.filledImage->type = engine::Image::Type::Filled;
        gallery.filledImage->raycastTarget = false;
        // Two lines for a locked gallery's words, the stars below them.
        gallery.title = &ui.label(object, "Title", "", kCenter, {0, 14}, {124, 60}, 20);
        gallery.starsNumbers = &ui.label(object, "Stars", "", kCenter, {0, -38}, {120, 30}, 20);
        // The reference captured here points to a component on the same object as the button, so
        // both go at the same time.
        button.onClick.addPersistentListener(gallery, [&gallery] { gallery.Action(); });
    };
    return prefab;
}

// One difficulty row of the gallery list.
engine::Prefab galleryRowTemplate() {
    engine::Prefab prefab;
    prefab.name = "DifficultyGroup";
    prefab.build = [](GameObject& object) {
        UiBuild ui(object.scene());
        // The title and the two counts take the top 120 units and the grid the 680 below, which
        // makes 800. Five buttons of 130 with four gaps of 10 need 690, so they fit the width of
        // 700.
        object.transform().sizeDelta = {700, 800};
        auto& row = object.addComponent<DifficultyGroupUI>();
        row.title = &ui.label(object, "Title", "", kTop, {0, -30}, {600, 50}, 34);
        row.paintedNumber = &ui.label(object, "Painted", "", kTop, {-100, -80}, {150, 40}, 26);
        row.starsNumbers = &ui.label(object, "Stars", "", kTop, {100, -80}, {150, 40}, 26);
        GameObject& buttons = ui.rect(object, "Buttons", kTop, {0, -120}, {700, 680});
        auto& grid = buttons.addComponent<engine::GridLayoutGroup>();
        grid.cellSize = {130, 130};
        grid.spacing = {10, 10};
        grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid.constraintCount = 5;
        row.buttonParent = &buttons;
        row.buttonTemplate = galleryButtonTemplate();
    };
    return prefab;
}

}  // namespace

GameScene::GameScene(engine::Scene& s, GameSceneSettings settings) : scene(s), settings_(std::move(settings)) {}

GameScene::~GameScene() = default;

// Both return null until buildAll has made the screens manager, so they can be called on a scene
// that is not finished.
engine::GameObject* GameScene::launchMenu() const { return screens ? screens->launchMenu.get() : nullptr; }
engine::GameObject* GameScene::titleMenu() const { return screens ? screens->titleMenu.get() : nullptr; }

// The order matters: settings and storage first, then the reloader, then buildAll, which uses all
// of them. The returned object must live as long as the scene, since a great many callbacks hold a
// plain pointer to it.
std::unique_ptr<GameScene> GameScene::build(engine::Scene& scene, GameSceneSettings settings) {
    // Only reported: the scene is still built, with its pictures, sounds and built-in content
    // absent.
    if (settings.assetsFolder.empty())
        engine::Log::error("GameScene: no assets folder given; the game has no pictures, sounds or built-in content");
    std::unique_ptr<GameScene> game(new GameScene(scene, std::move(settings)));
    // A caller may lend a storage, which stays the caller's. Otherwise one is made on the
    // platform's data folder and owned here. Either way settings_.storage is non-null from this
    // point on, and buildAll dereferences it without a test.
    if (!game->settings_.storage) {
        game->ownStorage_ = std::make_unique<engine::Storage>(engine::Application::persistentDataPath());
        game->settings_.storage = game->ownStorage_.get();
    }
    GameObject& reloader = scene.createObject("SceneReloader");
    auto& reload = reloader.addComponent<SceneReloader>();
    // A plain pointer to the object, not to the unique_ptr: it remains valid when the caller
    // receives or moves the pointer, because the GameScene itself does not move.
    GameScene* self = game.get();
    reload.rebuild = [self] { self->reload(); };
    game->reloader_ = &reloader;
    game->buildAll();
    return game;
}

// Keeps settings_ and the reloader, and with them the storage and the rebuild callback. Called
// directly it would destroy objects still at work; the way in is SceneReloader::request.
void GameScene::reload() {
    for (GameObject* root : scene.roots())
        if (root != reloader_.get()) engine::destroy(root);
    // The widget pointers lead into the destroyed objects, so they are emptied first. The other
    // members, such as screens or board, are overwritten as buildAll goes along.
    widgets = {};
    buildAll();
}

void GameScene::buildAll() {
    UiBuild ui(scene);
    // Comes before any picture is asked for, since the UI helpers and the templates below load
    // theirs by name from this root.
    UiSprites::of(scene).setAssetsRoot(settings_.assetsFolder / "sprites");
    DataContext& context = DataContext::current();

    // ---- 1. At creation: the content manager's accessor and built-in content,
    // the save manager's file names.
    GameObject& contentRoot = scene.createObject("ContentManager");
    // Inactive until its server, events and item manager are set. Activating it in step 2 starts
    // its own set-up, which may already use them.
    contentRoot.setActive(false);
    content = &contentRoot.addComponent<ContentManager>(settings_.assetsFolder);
    if (settings_.server) content->server = *settings_.server;

    GameObject& savesRoot = scene.createObject("SaveManager");
    savesRoot.setActive(false);
    SaveManager::Services services;
    services.storage = settings_.storage;
    services.keyValueStore = settings_.keyValueStore;
    services.localMonthYear = settings_.localMonthYear;
    // The hooks let the saves reach managers that do not exist yet at this point. Each one looks
    // up its target when it is called and does nothing if the target is missing.
    SaveManagerHooks hooks;
    hooks.loadOwnedDezOvas = [] {
        if (ItemManager* kits = ItemManager::Instance()) kits->loadDezovasFromOwnedFile();
    };
    hooks.analyseConnexionIssue = [](const std::string& text) {
        if (AnalyticsManager* a = AnalyticsManager::Instance()) a->analyseConnexionIssue(text);
    };
    hooks.downloadTextTable = [] {
        if (ContentManager::instance) ContentManager::instance->startTextDownload();
    };
    hooks.allowNextScreen = [] {
        if (ScreensManager::instance && ScreensManager::instance->launchManager)
            ScreensManager::instance->launchManager->AllowNextScreen = true;
    };
    hooks.displayLabelAndText = [](const std::string& label, const std::string& text) {
        if (PopupManager* popups = PopupManager::instance()) {
            // Closes whatever the popup shows before the new message goes up, so the two do not
            // share the panel.
            if (popups->popupInfo) popups->popupInfo->HideAll();
            popups->displayLabelAndText(label, text);
        }
    };
    hooks.catSpeak = [](const std::string& text) {
        if (CatAvatar::Instance) CatAvatar::Instance->Speak(text, 5.0f);
    };
    hooks.changeTheme = [](int themeId, bool mustSave) {
        if (ScreensManager::instance) ScreensManager::instance->changeTheme(themeId, mustSave);
    };
    hooks.dressCat = [](Constants_quilmar::ITEM_TYPE kind, int id) {
        CatAvatar* cat = CatAvatar::Instance;
        if (!cat) return;
        switch (kind) {
            case Constants_quilmar::Boxes: cat->SetCustomisationBox(id); break;
            case Constants_quilmar::Collars: cat->SetCustomisationCollar(id); break;
            case Constants_quilmar::Cats: cat->SetCustomisationCat(id); break;
            case Constants_quilmar::Hats: cat->SetCustomisationHat(id); break;
            case Constants_quilmar::Glasses: cat->SetCustomisationGlasses(id); break;
            default: break;
        }
    };
    saves = &savesRoot.addComponent<SaveManager>(services, std::move(hooks));
    // Made before the saves set up: the profile's load starts the owned kits' loading.
    items = &scene.createObject("ItemManager", &contentRoot).addComponent<ItemManager>(content->server);
    items->storage = &saves->storage();
    items->catalogue = &content->customisationSO;
    items->themes = &content->themesSO;
    // The folder given in the settings wins; an empty path falls back to the one fixed when the
    // program was built.
    items->builtInKits = settings_.builtInKits.empty() ? std::filesystem::path(ZARNIKEL_BUILT_IN_KITS_DIR)
                                                       : settings_.builtInKits;
    content->itemManager = items;
    // An owned kit's piece, once in the catalogue and unlocked: what it changes shows at once.
    items->pieceAdded = [](const CustomisationSO::CommonItemClass& piece) {
        const PlayerInfo* profile = DataContext::current().profile;
        // A theme is applied only when it is the one the profile has selected, and without saving,
        // since the choice is already stored. This covers a player whose chosen theme had not been
        // loaded yet at start. Any other piece makes the cat dress again. The header is refreshed
        // in both cases.
        if (piece.type == Constants_quilmar::Themes) {
            if (profile && piece.id == profile->themeIndex && ScreensManager::instance)
                ScreensManager::instance->changeTheme(piece.id, false);
        } else if (CatAvatar::Instance) {
            CatAvatar::Instance->SetDefaultPlayerCat(false);
        }
        if (ScreensManager::instance && ScreensManager::instance->TopUI) ScreensManager::instance->TopUI->updateTexts(false);
    };

    // These run as soon as the content manager has something to store, even during step 2; saves
    // is already set by then.
    content->events.SaveBasicLevelsSO = [this] { saves->SaveBasicLevelsSO(); };
    content->events.SaveYearLevelsSO = [this] { saves->SaveYearLevelsSO(); };
    content->events.SaveFrescoLevelsSO = [this] { saves->SaveFrescoLevelsSO(); };
    content->events.SaveStoryLevelsSO = [this] { saves->SaveStoryLevelsSO(); };
    content->events.SaveTextSO = [this] { saves->SaveTextSO(); };
    content->events.appendLog = [this](const std::string& marker) { saves->logs += marker; };
    // A group's title button waits while the group downloads.
    auto groupButton = [](Constants_quilmar::PAINTING_GROUP group) -> ButtonDisplayGallery* {
        ScreensManager* s = ScreensManager::instance;
        if (!s) return nullptr;
        switch (group) {
            case Constants_quilmar::BASIC_PAINTING: return s->basicPaintingsButton.get();
            case Constants_quilmar::FRESCO_PAINTING: return s->frescoPaintingsButton.get();
            case Constants_quilmar::BRIMSEL_PAINTING: return s->brimselPaintingsButton.get();
            default: return s->yearPaintingsButton.get();
        }
    };
    content->events.WaitForSynchro = [groupButton](Constants_quilmar::PAINTING_GROUP group) {
        if (ButtonDisplayGallery* button = groupButton(group)) button->WaitForSynchro();
    };
    content->events.SynchroDone = [groupButton](Constants_quilmar::PAINTING_GROUP group) {
        if (ButtonDisplayGallery* button = groupButton(group)) button->SynchroDone();
    };
    content->events.catSpeak = [](const std::string& text, float seconds) {
        if (CatAvatar::Instance) CatAvatar::Instance->Speak(text, seconds);
    };

    // ---- 2. The save manager's set-up: the records every other manager reads.
    contentRoot.setActive(true);
    savesRoot.setActive(true);
    // A stored battery saver is in force from the start: the switch the
    // options screen shows is the frame rate the game runs at.
    if (LocalInfo* local = DataContext::current().localInfo) local->setBatterySaverOn(local->batterySaverOn);

    // ---- 3. The other managers and the interface, wired while inactive.
    GameObject& managers = scene.createObject("Managers");
    // All the managers made below hang under this one inactive object, so that none starts before
    // the canvas and its links are complete. The switch at the end of buildAll wakes them
    // together.
    managers.setActive(false);
    pool = &scene.createObject("PoolManager", &managers).addComponent<PoolManager>();
    sound = &scene.createObject("SoundManager", &managers).addComponent<SoundManager>();
    SoundLibrary::fill(*sound, settings_.assetsFolder);
    sound->random = settings_.random;
    scene.createObject("AnalyticsManager", &managers).addComponent<AnalyticsManager>();
    factions = &scene.createObject("FactionManager", &managers).addComponent<FactionManager>(content->factionSO);
    content->factionManager = factions;
    // The same test is handed to the item manager and the news manager: false until a screens
    // manager exists, so neither takes the title as shown too early.
    items->newsHooks.titleScreenActive = [] { return ScreensManager::instance && ScreensManager::instance->isTitleShown(); };
    news = &scene.createObject("ComplexNewsManager", &managers)
                .addComponent<ComplexNewsManager>(saves->keyValueStore(), content->server);
    news->titleScreenActive = items->newsHooks.titleScreenActive;
    remoteConfig = &scene.createObject("RemoteConfig", &managers)
                        .addComponent<ApplyRemoteConfigSettings>(*settings_.storage, content->server.host());
    // The event's number is stored before the two kit numbers are passed on, so that
    // setRemoteNumbers already finds it. The news target below does the same: first the number,
    // then the update.
    remoteConfig->targets.itemManager = [this](int dezova, int dezova2, int eventId) {
        items->remoteEventID = eventId;
        items->setRemoteNumbers(dezova, dezova2);
    };
    remoteConfig->targets.secondaryNews = [this](int newsId) {
        news->SecondaryNewsID = newsId;
        news->UpdateSecondaryNews();
    };
    remoteConfig->targets.remoteMadnessSeason = [](const std::string& season) {
        if (ScreensManager::instance) ScreensManager::instance->RemoteMadnessSeason(season);
    };
    remoteConfig->targets.remoteVersion = [this](const std::string& remote) {
        // The label is made further down with the title screen. If the answer arrives while the
        // title is hidden, only the number is kept, and the check made when the title shows uses
        // it.
        if (!versionLabel) return;
        versionLabel->remoteVersionNumber = remote;
        // The answer came after the title's check: the label follows it.
        if (versionLabel->gameObject().activeInHierarchy()) versionLabel->checkVersion();
    };
    auto& camera = scene.createObject("MainCamera", &managers).addComponent<MainCamera>();
    screens = &scene.createObject("ScreensManager", &managers).addComponent<ScreensManager>();
    popups = &scene.createObject("PopupManager", &managers).addComponent<PopupManager>();
    popups->random = settings_.random;
    ScreensManager& s = *screens;
    s.mainCamera = &camera;
    // An adapter owned by this object, not by the scene. Others receive a plain pointer to it, so
    // it must stay until they are gone; a reload replaces it while building the new ones.
    screensLink_ = std::make_unique<GameScreensLink>(s);
    s.setGameScreens(screensLink_.get());

    GameObject& canvasObject = scene.createObject("CanvasUI");
    canvasObject.setActive(false);
    canvasObject.addComponent<engine::Canvas>();
    canvasObject.addComponent<engine::CanvasScaler>();
    s.canvasUI = &canvasObject;

    // A transparent image over the whole canvas: drawn as nothing, yet it takes the taps while it
    // is active. It is made early because the panels need a reference to it, and is moved to the
    // front near the end.
    GameObject& inputMask = ui.stretch(canvasObject, "InputMask");
    ui.image(inputMask, Color::clear());
    inputMask.setActive(false);
    s.inputMask = &inputMask;
    const engine::Ref<GameObject> mask(&inputMask);

    GameObject& screensRoot = ui.stretch(canvasObject, "Screens");
    // What shows behind every screen (the camera's own colour is not drawn).
    ui.image(ui.stretch(screensRoot, "Backdrop"), Color::white(), "backgrounds/title").raycastTarget = false;

    // Launch screen.
    GameObject& launchScreen = ui.stretch(screensRoot, "LaunchMenu");
    ui.image(launchScreen, LAUNCH_BACKGROUND);
    ui.textKey(launchScreen, "Title", "game_title", kCenter, {0, 350}, {600, 120}, 60);
    GameObject& launchButtons = ui.stretch(launchScreen, "LaunchButtons");
    widgets.launchButton = &ui.button(launchButtons, "LaunchButton", "launch_button", kCenter, {0, -150}, {360, 110},
                                      [] { ScreensManager::instance->DisplayTitleMenuFromLaunch(); });
    widgets.launchButton->gameObject().setActive(false);
    widgets.skipTutoButton = &ui.button(launchButtons, "SkipTutoButton", "skip_tuto", kCenter, {0, -290}, {300, 80},
                                        [] { ScreensManager::instance->skipFirstTuto(); });
    widgets.skipTutoButton->gameObject().setActive(false);
    // The size does not matter: this object only marks where the cat stands on the launch screen.
    GameObject& launchCatPlace = ui.rect(launchScreen, "OnScreenCat", kBottom, {0, 60}, {10, 10});
    launch = &launchScreen.addComponent<LaunchManager>();
    launch->OnScreenLaunchButton = &launchButtons;
    launch->OnScreenCat = &launchCatPlace;
    s.launchMenu = &launchScreen;
    s.launchManager = launch;
    s.LaunchScreenButton = &widgets.launchButton->gameObject();
    s.SkipTutoButton = &widgets.skipTutoButton->gameObject();

    // Title screen.
    GameObject& titleScreen = screenPanel(ui, screensRoot, "TitleMenu", true, mask, canvasObject);
    ui.image(titleScreen, Color::white(), "backgrounds/title").raycastTarget = false;
    title = &titleScreen.addComponent<TitleScreen>();
    s.titleMenu = &titleScreen;
    GameObject& classic = ui.rect(titleScreen, "ClassicButtons", kCenter, {0, 60}, {600, 700});
    title->ClassicButtonsGO = &classic;
    // These three go through the member at each call, so the title screen needs to know nothing of
    // the item manager.
    title->updateNews = [this] { items->updateNews(); };
    title->updateDezOva = [this] { items->updateDezOva(); };
    title->dezovaNumber = [this] { return static_cast<std::uint32_t>(items->assetVersionNumber); };
    // Makes one gallery button of the title. The button itself gets an empty text; the words are a
    // separate label owned by ButtonDisplayGallery, which can change them and return to the
    // default key. The returned pointer is to a component of the scene, so it stays valid after
    // the lambda ends.
    auto entry = [&](const std::string& name, const std::string& key, float y, std::function<void()> action,
                     bool lockedByLevel, bool lockedByClassic) {
        engine::Button& button = ui.button(classic, name, "", kCenter, {0, y}, {480, 110}, std::move(action));
        auto& display = button.gameObject().addComponent<ButtonDisplayGallery>();
        display.title = &ui.label(button.gameObject(), "Title", key, kCenter, {0, 0}, {460, 90}, 32);
        display.defaultTitleTxt = key;
        display.isLockedByLevel = lockedByLevel;
        display.isLockedByClassicPaintings = lockedByClassic;
        GameObject& mark = ui.rect(button.gameObject(), "NewLevels", kTopRight, {0, 0}, {40, 40});
        ui.image(mark, Color::white(), "ui/dot_notification").raycastTarget = false;
        mark.setActive(false);
        display.newLevelsIndicator = &mark;
        return &display;
    };
    // The basic gallery has no lock. The years and weekly galleries carry the level lock, the
    // fresco gallery the one on classic paintings, and the weekly one also waits for its week's
    // download.
    s.basicPaintingsButton = entry("BasicGallery", "menu_classic", 270, [] { ScreensManager::instance->DisplayBasicGallerySelection(); },
                                   false, false);
    s.yearPaintingsButton = entry("YearsGallery", "menu_years", 140, [] { ScreensManager::instance->DisplayYearsGallerySelection(); },
                                  true, false);
    s.frescoPaintingsButton = entry("FrescoGallery", "menu_fresco", 10,
                                    [] { ScreensManager::instance->DisplayFrescoGallerySelection(); }, false, true);
    s.brimselPaintingsButton = entry("WeeklyGallery", "menu_brimsel", -135, [this] { title->DisplayBrimselMenu(); },
                                     true, false);
    s.brimselPaintingsButton->isLockedByWeekDownload = true;
    widgets.basicGallery = s.basicPaintingsButton->gameObject().getComponent<engine::Button>();
    widgets.yearsGallery = s.yearPaintingsButton->gameObject().getComponent<engine::Button>();
    widgets.frescoGallery = s.frescoPaintingsButton->gameObject().getComponent<engine::Button>();
    widgets.weeklyGallery = s.brimselPaintingsButton->gameObject().getComponent<engine::Button>();
    // The downloads' waits show on their group's entry button (stories on the years one).
    auto entryOf = [](Constants_quilmar::PAINTING_GROUP group) -> ButtonDisplayGallery* {
        ScreensManager* switcher = ScreensManager::instance;
        if (!switcher) return nullptr;
        ScreensManager& s = *switcher;
        // A group without an entry button gives null, and the three events below then do nothing
        // for it.
        switch (group) {
            case Constants_quilmar::BASIC_PAINTING: return s.basicPaintingsButton.get();
            case Constants_quilmar::YEARS_PAINTING: case Constants_quilmar::STORY_PAINTING: return s.yearPaintingsButton.get();
            case Constants_quilmar::FRESCO_PAINTING: return s.frescoPaintingsButton.get();
            case Constants_quilmar::BRIMSEL_PAINTING: return s.brimselPaintingsButton.get();
            default: return nullptr;
        }
    };
    content->events.WaitForSynchro = [entryOf](Constants_quilmar::PAINTING_GROUP group) {
        if (ButtonDisplayGallery* entry = entryOf(group)) entry->WaitForSynchro();
    };
    content->events.SynchroDone = [entryOf](Constants_quilmar::PAINTING_GROUP group) {
        if (ButtonDisplayGallery* entry = entryOf(group)) entry->SynchroDone();
    };
    content->events.SynchroFailed = [entryOf](Constants_quilmar::PAINTING_GROUP group) {
        if (ButtonDisplayGallery* entry = entryOf(group)) entry->SynchroFailed();
    };
    // The weekly button is taller: its title above, the week's line and the
    // countdown below it, all inside the button.
    GameObject& weekly = s.brimselPaintingsButton->gameObject();
    // The three parts fill the 130 units exactly: 6 free at the top, a title of 62, then the
    // week's line of 28 from 34 to 62 above the foot, and the countdown of 28 from 6 to 34. A
    // change to one of these numbers must be balanced in the others.
    weekly.transform().sizeDelta = {480, 130};
    engine::Transform& weeklyTitle = s.brimselPaintingsButton->title->transform();
    weeklyTitle.anchorMin = weeklyTitle.anchorMax = weeklyTitle.pivot = kTop;
    weeklyTitle.sizeDelta = {460, 62};
    weeklyTitle.setAnchoredPosition({0, -6});
    s.brimselTitle = &ui.label(weekly, "WeeklyTitle", "", kBottom, {0, 34}, {440, 28}, 20);
    GameObject& countdown = ui.rect(weekly, "Countdown", kBottom, {0, 6}, {440, 28});
    engine::Label& countdownLabel = ui.label(countdown, "Time", "", kCenter, {0, 0}, {440, 28}, 20);
    auto& timeLeft = countdownLabel.gameObject().addComponent<BrimselTimeLeft>();
    timeLeft.timeLeftTxt = &countdownLabel;
    // The countdown gets the screens manager as its host, an object outside the title, and the
    // week check as a function that returns a new routine each time it is called.
    timeLeft.server = content->server;
    timeLeft.host = screens;
    timeLeft.checkBrimselTimeIfZero = true;
    timeLeft.weekCheck = [this] { return BrimselWeekCheck::checkBrimselWeek(scene, content->server); };
    s.brimselTime = &countdown;
    widgets.playButton = &ui.button(classic, "PlayButton", "menu_play", kCenter, {0, -270}, {480, 110},
                                    [] { ScreensManager::instance->DisplayPlayMenu(); });
    // Covers the same 600 by 700 area as ClassicButtons and starts hidden; shown together, its
    // buttons would lie over the gallery ones.
    GameObject& continueGroup = ui.rect(titleScreen, "ContinueButton", kCenter, {0, 60}, {600, 700});
    continueGroup.setActive(false);
    title->continueButtonGO = &continueGroup;
    widgets.continueButton = &ui.button(continueGroup, "Continue", "continue_level", kCenter, {0, -200}, {420, 110},
                                        [this] { title->LaunchContinueLevel(); });
    widgets.deleteContinueButton = &ui.iconButton(continueGroup, "Delete", "trash", kCenter, {260, -200}, {80, 80},
                                                  [this] { title->DeleteContinuePainting(); });
    GameObject& continuePicture = ui.rect(continueGroup, "Painting", kCenter, {0, 100}, {300, 300});
    auto& continueImage = ui.image(continuePicture, Color::white());
    continueImage.raycastTarget = false;
    auto& continueThumbnail = continuePicture.addComponent<PaintThumbnail>();
    continueThumbnail.paintedImage = &continueImage;
    continueThumbnail.continueFrame = &continueFrame(ui, continuePicture, 8, 1);
    // Taken straight from the link made above, as this thumbnail exists once. The wall's paintings
    // are made later and ask the screens manager for it instead.
    continueThumbnail.screens = screensLink_.get();
    title->basicContinuePainting = &continueThumbnail;
    GameObject& story = ui.rect(titleScreen, "StoryButton", kBottom, {250, 300}, {120, 120});
    // A scale of 0 keeps the button out of sight while its object stays active, ready to be grown
    // into view.
    story.transform().localScale = {0, 0, 1};
    title->StoryButtonGo = &story;
    title->weekNumberText = &ui.label(titleScreen, "Week", "", kTop, {0, -170}, {400, 50}, 30);
    GameObject& progression = ui.rect(titleScreen, "Progression", kTop, {0, -230}, {500, 30});
    ui.image(progression, Color(0.85f, 0.85f, 0.85f, 1)).raycastTarget = false;
    title->globaleProgressionSlider = &progression.addComponent<engine::Slider>();
    // The slider only displays progress; left interactable, a drag on it would change the value
    // shown.
    title->globaleProgressionSlider->interactable = false;
    GameObject& adChest = ui.rect(titleScreen, "AdChest", kBottom, {-250, 300}, {100, 100});
    adChest.setActive(false);
    title->adChestButton = &adChest;
    // Right of the cat, who sits in the lower left corner of the menus.
    widgets.optionsButton = &ui.button(titleScreen, "OptionsButton", "menu_options", kBottom, {-30, 170}, {210, 90},
                                       [this] { title->DisplayOption(); });
    widgets.shopButton = &ui.button(titleScreen, "ShopButton", "menu_shop", kBottom, {200, 170}, {210, 90},
                                    [this] { title->DisplayShopScreen(); });
    otherGames = &OtherGamesPopup::build(ui, canvasObject, titleScreen, content->server);
    GameObject& newShopCat = ui.rect(widgets.shopButton->gameObject(), "NewShopCat", kTopRight, {0, 0}, {40, 40});
    newShopCat.setActive(false);
    title->newShopCat = &newShopCat;
    // The version label, checked against the remote version when the title first shows.
    auto& version = titleScreen.addComponent<versionName>();
    auto& versionFollower = titleScreen.addComponent<VersionLabelFollower>();
    versionFollower.version = &version;
    versionFollower.label = &ui.label(titleScreen, "Version", "", kBottom, {250, 60}, {220, 36}, 22);
    GameObject& versionWarning = ui.textKey(titleScreen, "VersionWarning", "version_outdated", kTop, {0, -278}, {700, 36}, 24).gameObject();
    versionWarning.setActive(false);
    version.WarningMessage = &versionWarning;
    GameObject& smallWarning =
        ui.textKey(titleScreen, "SmallVersionWarning", "version_outdated_small", kBottom, {250, 95}, {220, 30}, 20).gameObject();
    smallWarning.setActive(false);
    version.SmallWarningMessage = &smallWarning;
    versionLabel = &version;

    // Play menu: the mode carousel, classic galleries on its first page and
    // the madness mode on the second; then the madness menu.
    GameObject& playMenu = screenPanel(ui, screensRoot, "PlayMenu", true, mask, canvasObject);
    const ModeCarouselBuild::Pages modes = ModeCarouselBuild::build(ui, playMenu);
    // Its buttons pop in one after another each time the menu shows.
    auto& bubbly = playMenu.addComponent<BubblyButtonsManager>();
    bubbly.random = settings_.random;
    engine::Button& classicGalleries =
        ui.button(BubblyButtonsManager::holder(modes.classic, "ClassicGalleries"), "ClassicGalleries", "menu_classic",
                  kCenter, {0, 100}, {480, 110}, [] { ScreensManager::instance->DisplayBasicGallerySelection(); });
    auto& randomClassic = playMenu.addComponent<RandomClassicHandler>();
    randomClassic.ClassicPaintingsImage = &classicGalleries.gameObject();
    randomClassic.randomClassicButton =
        &ui.iconButton(BubblyButtonsManager::holder(modes.classic, "RandomClassic"), "RandomClassic", "question",
                       kCenter, {245, 100}, {110, 110}, [] { ScreensManager::instance->playRandomClassicLevel(); })
             .gameObject();
    randomClassic.randomClassicButton->setActive(false);
    ui.textKey(modes.madness, "MadnessText", "madness_mode_text", kCenter, {0, 190}, {620, 120}, 28);
    engine::Button& madnessButton =
        ui.button(BubblyButtonsManager::holder(modes.madness, "Madness"), "Madness", "menu_madness", kCenter, {0, 40},
                  {480, 110}, [] { ScreensManager::instance->DisplayMadnessMenu(false); });
    // Each button was placed in a holder of its own on its page, and is registered here. The
    // random button is registered although it is still hidden, so it takes part once it is
    // switched on.
    for (GameObject* button : {&classicGalleries.gameObject(), randomClassic.randomClassicButton.get(),
                               &madnessButton.gameObject()})
        bubbly.popIn(*button);
    s.playMenu = &playMenu;
    s.madnessMenu = &screenPanel(ui, screensRoot, "MadnessMenu", true, mask, canvasObject);

    // Gallery list.
    GameObject& galleryScreen = screenPanel(ui, screensRoot, "GalleryMenu", true, mask, canvasObject);
    auto& galleryScroll = galleryScreen.addComponent<engine::ScrollRect>();
    // Does two jobs: the mask takes its shape from this image, and the image receives the drags
    // between the buttons. It is clear, and the mask's own graphic is switched off, so neither is
    // seen.
    ui.image(galleryScreen, Color::clear());
    // The rows beside the one shown are clipped at the screen's edge until scrolled in.
    galleryScreen.addComponent<engine::Mask>().showMaskGraphic = false;
    GameObject& galleryContent = ui.rect(galleryScreen, "Content", kCenter, {0, 0}, {700, 900});
    // A pivot on the left edge makes the content grow to the right as rows are added, while the
    // size fitter sets its width. One row of 700 with its two margins of 30 takes 760.
    galleryContent.transform().pivot = {0, 0.5f};
    auto& galleryLayout = galleryContent.addComponent<engine::HorizontalLayoutGroup>();
    galleryLayout.childForceExpandWidth = false;
    galleryLayout.childForceExpandHeight = false;
    galleryLayout.spacing = 40;
    // The scroll view holds its content to the screen's edges: a margin
    // each side centres the first and the last row.
    galleryLayout.padding = {30, 30, 0, 0};
    galleryContent.addComponent<engine::ContentSizeFitter>().horizontalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    galleryScroll.content = &galleryContent;
    galleryScroll.vertical = false;
    auto& galleries = galleryScreen.addComponent<GallerySelectionScreen>();
    galleries.rowTemplate = galleryRowTemplate();
    galleries.scrollRect = &galleryScroll;
    galleries.content = &galleryContent;
    s.galleryMenu = &galleries;

    // Level selection.
    GameObject& wall = screenPanel(ui, screensRoot, "LevelSelectionMenu", true, mask, canvasObject);
    ui.image(wall, Color::clear());  // takes the drags of the scroll view
    auto& wallScroll = wall.addComponent<engine::ScrollRect>();
    wallScroll.vertical = false;
    // Anchored at the view's centre line, where a snap brings its target.
    GameObject& wallContent = ui.rect(wall, "Content", kCenter, {0, 0}, {700, 500});
    wallContent.transform().pivot = {0, 0.5f};
    auto& wallLayout = wallContent.addComponent<engine::HorizontalLayoutGroup>();
    wallLayout.childForceExpandWidth = false;
    wallLayout.childForceExpandHeight = false;
    wallLayout.childAlignment = engine::TextAnchor::MiddleLeft;
    wallLayout.spacing = 110;
    // Its side padding, half the view, is set by the wall each time it opens.
    // Where the paintings, their plates and the chosen one's plate fit:
    // below the header and the back button, above the replay button, the
    // scrollbar and the cat.
    GameObject& wallArea = ui.stretch(wall, "PaintingsArea");
    // Example with a view 1280 high: the height is 1280 - 655 = 625 and the centre lies 162.5
    // above the middle. The area then runs from 150 below the middle to 475 above it, which is 490
    // from the foot and 165 from the top.
    wallArea.transform().sizeDelta = {-60, -(kWallAreaBottom + kWallAreaTop)};
    wallArea.transform().setAnchoredPosition({0, (kWallAreaBottom - kWallAreaTop) / 2});
    wallContent.addComponent<engine::ContentSizeFitter>().horizontalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    wallScroll.content = &wallContent;
    GameObject& scrollbarObject = ui.rect(wall, "Scrollbar", kBottom, {110, 260}, {440, 20});
    ui.image(scrollbarObject, Color(0.8f, 0.8f, 0.8f, 1));
    auto& scrollbar = scrollbarObject.addComponent<engine::Scrollbar>();
    GameObject& handle = ui.rect(scrollbarObject, "Handle", kCenter, {0, 0}, {100, 20});
    ui.image(handle, Color(0.4f, 0.4f, 0.4f, 1));
    scrollbar.handleRect = &handle;
    GameObject& selected = ui.rect(wall, "SelectedContent", kBottom, {0, 380}, {400, 100});
    selected.setActive(false);
    widgets.replayButton = &ui.button(selected, "ReplayButton", "replay_painting", kCenter, {0, 0}, {300, 90},
                                      [this] { popups->displayPopupConfirmErasePainting(); });
    auto& victory = ui.rect(wall, "VictoryGFX", kCenter, {0, 0}, {10, 10}).addComponent<engine::ParticleSystem>();
    // Neither starts by itself nor repeats: each play from the level selection gives one run of
    // the effect.
    victory.playOnAwake = false;
    victory.looping = false;
    // Hidden until the wall uses it. Its image is the level selection's paintedImage, and the
    // frame is a stretched child, so it follows whatever size the photo is given.
    GameObject& photo = ui.rect(wall, "PaintedImage", kCenter, {0, 0}, {100, 100});
    photo.setActive(false);
    auto& photoImage = ui.image(photo, Color::white());
    ui.image(ui.stretch(photo, "Frame"), Color::white());
    levelSelection = &wall.addComponent<LevelSelection>();
    wall.addComponent<PrepareLevelSelection>();
    levelSelection->levelButtonTemplate = paintingTemplate();
    levelSelection->content = &wallContent;
    levelSelection->selectedContent = &selected;
    levelSelection->replayButton = &widgets.replayButton->gameObject();
    levelSelection->scrollRect = &wallScroll;
    levelSelection->scrollbarLevels = &scrollbar;
    levelSelection->victoryGFX = &victory;
    levelSelection->backgroundEmptyFrameSprite = UiSprites::of(scene).get("ui/frame_empty");
    levelSelection->cliquablePanelSprite = UiSprites::of(scene).get("ui/tile_clickable");
    levelSelection->paintedImage = &photoImage;
    levelSelection->paintingsArea = &wallArea;
    s.levelSelectionMenu = levelSelection;
    engine::Button& rotate = ui.iconButton(wall, "RotateButton", "restart", kBottom, {250, 380}, {90, 90});
    rotate.gameObject().setActive(false);
    s.rotateButton = &rotate;

    // The other menu screens: plain panels their own subsystems fill.
    s.optionsMenu = &screenPanel(ui, screensRoot, "OptionsMenu", true, mask, canvasObject);
    GameObject& stats = screenPanel(ui, screensRoot, "StatScreen", true, mask, canvasObject);
    s.statScreen = &stats;
    GameObject& statDetails = ui.stretch(stats, "StatDetails");
    statDetails.setActive(false);
    s.statDetails = &statDetails;
    MenuScreensBuild::statScreen(ui, stats, statDetails);
    s.achievScreen = &screenPanel(ui, screensRoot, "AchievementsScreen", true, mask, canvasObject);
    MenuScreensBuild::achievementsScreen(ui, *s.achievScreen);
    s.personnalScreen = &screenPanel(ui, screensRoot, "PersonnalScreen", true, mask, canvasObject);
    MenuScreensBuild::personnalScreen(ui, *s.personnalScreen);
    // Must be built before the kit stands, the quick customisation panel and the coin confirmation
    // below, all of which take parts from it.
    GameObject& shop = screenPanel(ui, screensRoot, "ShopScreen", false, mask, canvasObject);
    s.shopScreen = &shop;
    s.shop = &buildShopScreen(ui, shop, [this] {
        if (popups) popups->displayPopupConfirmCoins();
    });
    items->dezOvaStand = s.shop->dezOvaStand.get();
    items->dezOvaStand_2 = s.shop->dezOvaStand_2.get();
    for (DezOvaStand* kitStand : {s.shop->dezOvaStand.get(), s.shop->dezOvaStand_2.get()}) {
        // With no sign-in manager yet the stand counts the player as not connected, and the save
        // after a purchase is skipped.
        kitStand->isConnected = [] { return AuthenticationManager::Instance && AuthenticationManager::Instance->isConnected; };
        kitStand->trySaveOnlineAfterPurchase = [] {
            if (AuthenticationManager::Instance) AuthenticationManager::Instance->trySaveOnline(true);
        };
    }
    s.storyMenu = &screenPanel(ui, screensRoot, "StoryMenu", false, mask, canvasObject);
    // The reference is copied into the callback below and tested there, so a story screen that has
    // gone away is passed over.
    const engine::Ref<SimpleStory> chat = &buildStoryScreen(ui, *s.storyMenu);
    StorySceneParts::build({ui, managers, s, *title, *chat, *content});
    s.onStoryMenuShown = [chat](bool comeFromGame) {
        if (chat) chat->openChat(comeFromGame);
    };
    s.scoreMenu = &screenPanel(ui, screensRoot, "ScoreMenu", true, mask, canvasObject);
    buildGalleryScore(ui, *s.scoreMenu);

    // The level view: the level controller and its board, under the screens.
    GameObject& levelView = ui.stretch(screensRoot, "Game");
    // The level controller sits on the level view itself, and the board on a child that fills it.
    // Both are made here so that the board's services and the header's buttons can point to them.
    game = &levelView.addComponent<Game>();
    GameObject& boardObject = ui.stretch(levelView, "Board");
    board = &boardObject.addComponent<Board>();
    const BoardPictures boardPictures =
        BoardPictures::load([this](const std::string& name) { return UiSprites::of(scene).get(name); });
    board->usePictures(boardPictures);
    game->numberSprites.assign(boardPictures.digits.begin(), boardPictures.digits.end());
    game->paintDropTemplate = BoardTemplates::paintDrop(boardPictures);
    // The order is the scale: blue, green, yellow, orange, red. The two backgrounds below are a
    // white one at index 0 and a dark blue one at index 1.
    board->HeatMapColors = {{0.29f, 0.56f, 0.89f, 1}, {0.31f, 0.78f, 0.47f, 1}, {0.98f, 0.84f, 0.27f, 1},
                            {0.96f, 0.56f, 0.2f, 1},  {0.89f, 0.25f, 0.25f, 1}};
    board->backgroundColors = {Color::white(), {0.16f, 0.18f, 0.27f, 1}};
    // The controller fills two of the board's services, the level's and the player's data. The
    // cat's service is set later, when the cat has been made, and stays unset if there is none.
    board->services.game = game;
    board->services.sound = sound;
    board->services.playerData = game;
    board->services.screens = screens;
    BoardCornerFollower* catSeatFollower = nullptr;  // linked to the header and back button once they exist
    // A display given in the settings replaces the whole widget. Then there is no BoardUI, no
    // pencil bar, no cat seat and no follower, which is why later code tests catSeatFollower and
    // passes boardUI on as a pointer that may be null.
    if (settings_.boardDisplay) {
        board->services.display = settings_.boardDisplay;
    } else {
        // The board widget with its blocks, clue boxes and pencil bar.
        GameObject& widget = scene.instantiate(BoardTemplates::boardWidget(boardPictures));
        widget.setParent(&levelView, false);
        // A little above the middle: the tallest boards then clear the pencil bar.
        widget.transform().setAnchoredPosition({0, 25});
        // Two fingers (or Ctrl and the wheel) zoom the board.
        widget.addComponent<GamePanelHandler>();
        BoardUI* boardUI = widget.getComponent<BoardUI>();
        boardUI->canvasUI = &canvasObject;
        boardUI->board = board;
        GameObject& pencils = BoardTemplates::buildPencilBar(levelView, *boardUI, boardPictures);
        engine::Transform& bar = pencils.transform();
        bar.anchorMin = {0, 0};
        bar.anchorMax = {1, 0};
        bar.pivot = {0.5f, 0};
        // The bar is anchored across the foot of the screen, so the width is the screen's less 40,
        // 20 free on each side. It stands 16 above the edge and is 130 high, so it ends at 146.
        bar.sizeDelta = {-40, 130};
        bar.setAnchoredPosition({0, 16});
        if (auto* row = pencils.getComponent<engine::HorizontalLayoutGroup>()) {
            row->childAlignment = engine::TextAnchor::MiddleCenter;
            row->childForceExpandWidth = false;
            row->childForceExpandHeight = false;
            row->spacing = 12;
        }
        board->services.display = boardUI;
        board->boardUI = boardUI;
        // The cat sits in the grid's corner cell, as large as the part of it
        // that the header, the back button and the screen's edge leave free.
        GameObject& seat = ui.rect(levelView, "CatSeat", kCenter, {0, 0}, {10, 10});
        game->catBaground = &seat;
        GameObject& tutorialSeat = ui.rect(levelView, "CatTutorialSeat", kCenter, {0, 0}, {10, 10});
        game->catTutorialSeat = &tutorialSeat;
        catSeatFollower = &levelView.addComponent<BoardCornerFollower>();
        // Linked without obstacles for now, since the header and the back button come later; the
        // second link adds them.
        catSeatFollower->link(*game, *boardUI, seat, {});
        catSeatFollower->linkTutorialSeat(tutorialSeat);
    }
    auto backdrop = [&](const char* name, const char* sprite) {
        GameObject& o = ui.stretch(levelView, name);
        // Each new backdrop goes behind the ones made before it. After the four calls the order
        // from the back is Background, MadnessTop, BackgroundBottom, BackgroundTop, and the board
        // follows in front of them.
        o.setAsFirstSibling();
        engine::Image& image = ui.image(o, Color::white(), sprite);
        image.raycastTarget = false;
        return &image;
    };
    // The chosen colour tints a band at each end of the screen, fading out
    // towards the board: behind the header and behind the pencils, never the
    // whole screen.
    auto band = [](engine::Image* image, float bottom, float top) {
        // Anchors as fractions of the height, with no extra size: at 0.22 the foot band runs from
        // 0 to 0.22 and the top band from 0.78 to 1. On a screen 1280 high each takes 281.6 units.
        engine::Transform& t = image->transform();
        t.anchorMin = {0, bottom};
        t.anchorMax = {1, top};
        t.sizeDelta = {0, 0};
        t.setAnchoredPosition({0, 0});
        return image;
    };
    board->backgroundTop = band(backdrop("BackgroundTop", "backgrounds/fade_top"), 1 - kColourBand, 1);
    board->backgroundAndroidIOS = band(backdrop("BackgroundBottom", "backgrounds/fade_bottom"), 0, kColourBand);
    board->madnessTopBackground = {backdrop("MadnessTop", "backgrounds/madness")};
    board->madnessTopBackground.front()->gameObject().setActive(false);
    backdrop("Background", "backgrounds/title");
    // The colour waves spread over the bottom band they colour, behind the
    // board and the pencils, cut at its top.
    GameObject& waves = ui.stretch(levelView, "Waves");
    waves.transform().anchorMax = {1, kColourBand};
    waves.transform().setAnchoredPosition({0, 0});
    waves.addComponent<engine::RectMask2D>();
    // Positions 0 to 3 are the four backdrops, so 4 is just in front of them and behind the board.
    // Adding or removing a backdrop means changing this number.
    waves.setSiblingIndex(4);
    board->waveColorParent = &waves;
    // Above the board widget, so they show over the clue plates.
    for (std::size_t i = 0; i < board->verticalDaltonienObjects.size(); ++i) {
        GameObject& vertical = ui.rect(levelView, "VerticalGuide" + std::to_string(i), kCenter, {0, 0}, {4, 10});
        GameObject& horizontal = ui.rect(levelView, "HorizontalGuide" + std::to_string(i), kCenter, {0, 0}, {10, 4});
        for (GameObject* guide : {&vertical, &horizontal}) {
            ui.image(*guide, Color::white()).raycastTarget = false;
            // Has to be the guide's first child: ColorBlindGuidesFollower takes the front child as
            // the symbol. The sizes given here are only starting values, as the follower sets both
            // rectangles.
            GameObject& symbol = ui.rect(*guide, "Symbol", kCenter, {0, 0}, {34, 34});
            engine::Image& picture = ui.image(symbol, Color::white());
            picture.sprite = boardPictures.colorBlind[i];
            picture.preserveAspect = true;
            picture.raycastTarget = false;
            // The follower skips a guide that is switched off, so these cost nothing until the
            // board turns them on.
            guide->setActive(false);
        }
        board->verticalDaltonienObjects[i] = &vertical;
        board->horizontalDaltonienObjects[i] = &horizontal;
    }
    levelView.addComponent<ColorBlindGuidesFollower>().link(*board);
    game->board = board;
    game->neighbours.screens = screensLink_.get();
    game->neighbours.popups = popups;
    game->neighbours.sound = sound;
    game->neighbours.storage = settings_.storage;
    // As with the screens link, the adapter belongs to this object and the screens manager only
    // points to it.
    levelLink_ = std::make_unique<GameLevelLink>(*game);
    s.game = levelLink_.get();

    // Top header.
    GameObject& headerObject = ui.rect(canvasObject, "TopHeader", kTop, {0, 0}, {760, 150});
    // The anchors run along the top edge, so the width follows the canvas and only the height of
    // 150 is fixed; the 760 passed above is replaced.
    headerObject.transform().anchorMin = {0, 1};
    headerObject.transform().anchorMax = {1, 1};
    headerObject.transform().sizeDelta = {0, 150};
    headerObject.transform().setAnchoredPosition({0, 0});
    headerObject.setActive(false);
    header = &headerObject.addComponent<TopHeader>();
    GameObject& headerBackground = ui.stretch(headerObject, "Background");
    header->background = &ui.image(headerBackground, Color::white(), "Themes/default/header");
    header->background->raycastTarget = false;
    GameObject& menuPart = ui.stretch(headerObject, "MenuUI");
    GameObject& gamePart = ui.stretch(headerObject, "GameUI");
    GameObject& storyPart = ui.stretch(headerObject, "StoryUI");
    header->menuUI = &menuPart;
    header->gameUI = &gamePart;
    header->storyUI = &storyPart;
    // The chips are 150 wide with 10 between them, so the fourth ends at 650. On a canvas 760 wide
    // the cat's button also begins at 650 (760 - 20 - 90), which leaves no room for a fifth in
    // this row.
    header->coins = &headerCounter(ui, menuPart, "Coins", "ui/currency/coin", {20, -12});
    header->coins->sound = SoundManager::INCREMENT_GOLD;
    header->tickets = &headerCounter(ui, menuPart, "Tickets", "ui/currency/ticket", {180, -12});
    header->magicBrush = &headerCounter(ui, menuPart, "MagicBrushes", "ui/currency/brush", {340, -12});
    header->chest1Text = &headerCounter(ui, menuPart, "Chests", "ui/currency/chest", {500, -12});
    header->xpText = &headerCounter(ui, menuPart, "Experience", "ui/currency/sardine", {100, -80});
    header->sardinesAdded = &headerCounter(ui, menuPart, "ExperienceGain", "", {250, -80});
    header->levelText = &ui.label(menuPart, "Level", "1", kTopLeft, {20, -80}, {70, 56}, 34);
    header->levelText->color = Color::white();
    GameObject& gauge = ui.rect(menuPart, "ExperienceGauge", kTopLeft, {400, -90}, {300, 20});
    ui.image(gauge, Color::white(), "ui/gauge_back").raycastTarget = false;
    header->sliderXPBig = &gauge.addComponent<engine::Slider>();
    header->sliderXPBig->interactable = false;
    engine::Button& personnal = ui.iconButton(menuPart, "PersonnalButton", "cat", kTopRight, {-20, -20}, {90, 90},
                                              [] { ScreensManager::instance->DisplayPersonnalScreen(); });
    widgets.personnalButton = &personnal;
    // The icon button keeps its picture in a child named Icon. The name must match, as the result
    // is used without a test. The header gets this image with both pictures, cat and home, so that
    // the one button can show either.
    header->personnalButton = personnal.gameObject().find("Icon")->getComponent<engine::Image>();
    header->catImage = UiSprites::of(scene).get("ui/icons/cat");
    header->homeImage = UiSprites::of(scene).get("ui/icons/home");
    s.personnalScreenButton = &personnal;
    widgets.pauseButton = &ui.iconButton(gamePart, "PauseButton", "pause", kTopRight, {-20, -20}, {90, 90}, [] {
        ScreensManager* screens = ScreensManager::instance;
        if (screens && screens->game) screens->game->Pause();
    });
    header->CoinPile = &ui.rect(gamePart, "CoinPile", kTopLeft, {140, -20}, {120, 50});
    // The tools stand in a row: coins from 140 to 260, brush from 270 to 360, hypothesis from 380
    // to 470, undo from 490 to 580.
    GameObject& magicObject = ui.rect(gamePart, "BrushButton", kTopLeft, {270, -20}, {90, 90});
    auto& magicImage = ui.image(magicObject, Color::white(), "board/tools/brush_off");
    magicObject.addComponent<engine::Toggle>().targetGraphic = &magicImage;
    auto& magic = magicObject.addComponent<BtMagic>();
    magic.BtMagicimage = &magicImage;
    magic.plusSprite = &ui.image(ui.rect(magicObject, "Plus", kTopRight, {0, 0}, {30, 30}), Color::white(), "board/tools/plus");
    magic.label = &ui.label(magicObject, "Count", "", kBottom, {0, -10}, {80, 30}, 22);
    magic.board = board;
    magic.spriteON = boardPictures.brushOn;
    magic.spriteOFF = boardPictures.brushOff;
    magic.madSpriteON = boardPictures.madPencilOn;
    magic.madSpriteOFF = boardPictures.madPencilOff;
    magic.madSnowballON = boardPictures.snowballOn;
    magic.madSnowballOFF = boardPictures.snowballOff;
    magic.magicFishON = boardPictures.fishOn;
    magic.magicFishOFF = boardPictures.fishOff;
    magic.magicStarON = boardPictures.starOn;
    magic.magicStarOFF = boardPictures.starOff;
    magic.spriteUnactiv = boardPictures.toolInactive;
    // The toggle's value is ignored: HandleMagicButton decides by itself what the tap means. The
    // hypothesis toggle below does pass its value on.
    magicObject.getComponent<engine::Toggle>()->onValueChanged.addPersistentListener(
        *game, [this](bool) { game->HandleMagicButton(); });
    game->magicButton = &magic;
    header->BrushButton = &magicObject;
    GameObject& hypothesisObject = ui.rect(gamePart, "HypotheseButton", kTopLeft, {380, -20}, {90, 90});
    auto& hypothesisImage = ui.image(hypothesisObject, Color::white(), "board/tools/hypothesis_off");
    auto& hypothesisToggle = hypothesisObject.addComponent<engine::Toggle>();
    hypothesisToggle.targetGraphic = &hypothesisImage;
    game->hypotheseButton = &hypothesisObject.addComponent<BtHypothese>();
    game->hypotheseButton->spriteOn = boardPictures.hypothesisOn;
    game->hypotheseButton->spriteOff = boardPictures.hypothesisOff;
    hypothesisToggle.onValueChanged.addPersistentListener(*game, [this](bool on) { game->Hypothese(on); });
    header->HypotheseButton = &hypothesisObject;
    widgets.undoButton = &ui.iconButton(gamePart, "UndoButton", "undo", kTopLeft, {490, -20}, {90, 90},
                                        [this] { game->Undo(); });
    game->btUndo = &widgets.undoButton->gameObject();
    IncrementalText& score = counter(ui, gamePart, "RandomProScore", kTop, {0, -20});
    header->RandomProScore = &score.gameObject();
    header->RandomProScore->setActive(false);
    s.TopUI = header;

    // Bottom bar and back button.
    GameObject& bottom = ui.rect(canvasObject, "BottomMenu", kBottom, {0, 0}, {760, 110});
    bottom.setActive(false);
    widgets.quickOptionsButton = &ui.iconButton(bottom, "QuickOptionsButton", "palette", kBottomLeft, {20, 10},
                                                {90, 90}, [] { ScreensManager::instance->ToggleOption(); });
    s.bottomUI = &bottom;
    widgets.backButton = &ui.iconButton(canvasObject, "BackButton", "back", kTopLeft, {10, -160}, {90, 90},
                                        [] { ScreensManager::instance->Back(); });
    widgets.backButton->gameObject().setActive(false);
    s.backButton = &widgets.backButton->gameObject();
    // Second link, now with the header and the back button as obstacles. The follower exists only
    // if the board widget was made here, so boardUI and the seat can be dereferenced.
    if (catSeatFollower)
        catSeatFollower->link(*game, *board->boardUI.get(), *game->catBaground.get(),
                              {&headerObject, &widgets.backButton->gameObject()});
    GameObject& signIn = ui.rect(canvasObject, "ConnexionButton", kTopRight, {-20, -170}, {90, 90});
    signIn.setActive(false);
    s.connexionButton = &signIn;
    // The one manager returned here serves both the level controller and the popups' account
    // dialogs.
    AuthenticationManager& signInManager = buildAuthentication(ui, signIn, *settings_.storage, content->server.host());
    game->neighbours.online = &signInManager;
    popups->account = &signInManager;
    GameObject& analyse = ui.rect(canvasObject, "AnalyseBrimselButton", kBottom, {-250, 380}, {90, 90});
    analyse.setActive(false);
    s.analyseBrimselButton = &analyse;

    // Quick options panel.
    GameObject& optionsObject = ui.rect(canvasObject, "QuickOptions", {0, 0.5f}, {0, -60}, {520, 960});
    optionsObject.setActive(false);
    ui.image(optionsObject, Color::white(), "ui/panel").type = engine::Image::Type::Sliced;
    Options* quickOptions = &optionsObject.addComponent<Options>();
    // The tabs are one group: one of them on, its page the one shown.
    auto& tabs = ui.rect(optionsObject, "Tabs", kTop, {0, 0}, {520, 100}).addComponent<engine::ToggleGroup>();
    // Three tabs of 150 with gaps of 15 and margins of 20 fill the panel's 520 units: they start
    // at 20, 185 and 350, and the last one ends at 500.
    quickOptions->custoToggle = &optionsTab(ui, tabs, "CustoTab", "tab_custo", {20, -15});
    quickOptions->themeToggle = &optionsTab(ui, tabs, "ThemeTab", "tab_theme", {185, -15});
    quickOptions->chestToggle = &optionsTab(ui, tabs, "ChestTab", "tab_chest", {350, -15});
    // The cat's and the theme tab share the customisation page.
    quickOptions->custoContent = &optionsPage(ui, optionsObject, "CustoContent", "");
    // Looks pictures up by name in this scene. The chest page and both chest-won views share it,
    // so none of them needs to know the assets folder.
    const SpriteByName sprites = [this](const std::string& name) { return UiSprites::of(scene).get(name); };
    ChestScreen& chestPage = buildChestPage(ui, optionsObject, sprites);
    chestPage.random = settings_.random;
    chestPage.isChestAdAvailable = [] { return AdManager::isChestAdAvailable(); };
    chestPage.videoChest->onClick.addPersistentListener(chestPage, [] {
        if (AdManager* ads = AdManager::Instance) ads->showRewardedAd();
    });
    chestPage.runningEvent = [this] { return items ? items->assetVersionNumber : 0; };
    for (auto& chest : chestPage.chests) chestPage.prepareWidget(*chest);
    quickOptions->chestUI = &chestPage.gameObject();
    // Tells the caller whether there was a chest to touch: false for an empty list or an empty
    // first slot, true once the touch has been passed on.
    quickOptions->touchFirstChest = [&chestPage] {
        if (chestPage.chests.empty() || !chestPage.chests.front()) return false;
        chestPage.chests.front()->Touch();
        return true;
    };
    quickOptions->pictureContent = &ui.rect(optionsObject, "PictureContent", kCenter, {0, -50}, {480, 800});
    quickOptions->feedCatUI = &buildFeedCatPage(ui, optionsObject);
    for (auto* page : {&quickOptions->chestUI, &quickOptions->pictureContent}) (*page)->setActive(false);
    engine::Toggle& feedTab =
        optionsIconTab(ui, tabs, optionsObject, "FeedTab", "Items/Food/food_sardine", kBottomLeft, {20, 15});
    // A toggle reports being switched off as well; without the test, leaving this tab would open
    // its page again.
    feedTab.onValueChanged.addPersistentListener(*quickOptions, [quickOptions](bool on) {
        if (on) quickOptions->DisplayFeedCatContent();
    });
    quickOptions->pictureToggle =
        &optionsIconTab(ui, tabs, optionsObject, "PhotoTab", "ui/icons/camera", kBottomRight, {-20, 15});
    quickOptions->chestWonUI = &ui.rect(optionsObject, "ChestWon", kCenter, {0, 0}, {400, 400});
    quickOptions->chestWonUI->setActive(false);
    // One of two chest-won views: this one belongs to the quick options, and the popup panel gets
    // its own further down.
    quickOptions->chestWon = &buildChestWon(ui, *quickOptions->chestWonUI, content ? &content->chestSO : nullptr, sprites);
    MenuScreensBuild::quickSettingsTab(ui, optionsObject, *quickOptions, game);
    s.quickOptions = quickOptions;
    QuickCustoCat& quickCusto = buildQuickCustoPanel(ui, *quickOptions->custoContent);
    quickCusto.shop = s.shop;
    quickCusto.duringTransition = [this] { return screens->duringTransitionQuickOption; };
    quickCusto.quickOptionsShown = [this] { return screens->isQuickOptionsShown(); };
    quickCusto.makeTabsInteractable = [quickOptions] { quickOptions->makeTabsInteractable(); };
    // The cat is made later in this method. Reading the member when the message comes, not now, is
    // what makes this work.
    quickCusto.displayMessage = [this](const std::string& text) {
        if (cat) cat->Speak(text, 2);
    };
    quickOptions->customizationUI = &quickCusto;
    quickCustoPanel = &quickCusto;
    savedLooks = &buildSavedLooks(ui, *quickOptions->pictureContent);
    quickOptions->saveCatScript = savedLooks;

    // Runs after the quick options and the board are complete because it is handed both. With a
    // display given in the settings the board widget passed here is null.
    const MenuScreensBuild::OptionsScreenButtons optionButtons =
        MenuScreensBuild::optionsScreen(ui, *s.optionsMenu, *quickOptions, board, board->boardUI.get(), &gauge);
    widgets.redownloadButton = optionButtons.redownload;
    widgets.reimportButton = optionButtons.reimport;
    widgets.supportMailButton = optionButtons.supportMail;
    widgets.supportBackupButton = optionButtons.supportBackup;

    // Popup background, the cat's layer, the popup panel.
    GameObject& popupBG = ui.stretch(canvasObject, "PopupBG");
    ui.image(popupBG, Color(0, 0, 0, 0.5f));
    popupBG.setActive(false);
    popups->popupBG = &popupBG;

    GameObject& catCanvas = ui.stretch(canvasObject, "CatAvatarCanvas");
    GameObject& holder = scene.instantiate(CatAvatarPrefab::make(true));
    holder.setParent(&catCanvas, false);
    cat = CatAvatarPrefab::avatarOf(holder);
    // If the prefab gives no avatar the game runs without a cat: no links are made, and the
    // callbacks that speak through the cat test for it first.
    if (cat) {
        cat->CatAvatarCanvas = &catCanvas;
        cat->neighbours.screens = screens;
        cat->neighbours.customisation = quickCustoPanel;
        cat->neighbours.sound = sound;
        cat->neighbours.level = game;
        board->services.cat = cat;
        cat->neighbours.sprites = [this](const std::string& name) { return UiSprites::of(scene).get(name); };
        cat->random = settings_.random;
        if (cat->bubbleTxt)
            if (auto* bubbleImage = cat->bubbleTxt->gameObject().getComponent<engine::Image>()) {
                bubbleImage->sprite = UiSprites::of(scene).get("cat/bubble");
                bubbleImage->type = engine::Image::Type::Sliced;
            }
        if (cat->bubbleTxt)
            cat->bubbleTxt->isLevelOver = [] {
                // Goes through the screens manager to the level link; with either one missing the
                // level counts as not over.
                ScreensManager* switcher = ScreensManager::instance;
                return switcher && switcher->game && switcher->game->isLevelOver();
            };
    }

    // The panel in the middle of the screen, under the speaking cat: the cat
    // sits in the lower left corner, over the panel's corner, and its bubble
    // opens over the panel's lower middle. The buttons stand right of the
    // cat, below the bubble; the sub-panels keep their lower part free for it.
    GameObject& panel = ui.rect(canvasObject, "PopupInfo", kCenter, {0, 0}, {560, 640});
    panel.setActive(false);
    ui.image(panel, Color::white(), "ui/panel").type = engine::Image::Type::Sliced;
    auto& info = panel.addComponent<PopupInfo>();
    popups->popupInfo = &info;
    // Ok spans -15 ± 90, that is -105 to 75, and the others 85 to 265, inside a half width of 280.
    // No, Cancel and Next share one place, so only one of them may be shown at a time.
    widgets.popupOk = &ui.button(panel, "ButtonOk", "popup_ok", kBottom, {-15, 10}, {180, 85});
    widgets.popupNo = &ui.button(panel, "ButtonNo", "popup_no", kBottom, {175, 10}, {180, 85});
    widgets.popupCancel = &ui.button(panel, "ButtonCancel", "popup_cancel", kBottom, {175, 10}, {180, 85});
    widgets.popupNext = &ui.button(panel, "ButtonNext", "popup_next", kBottom, {175, 10}, {180, 85});
    info.buttonOk = widgets.popupOk;
    info.buttonNo = widgets.popupNo;
    info.buttonCancel = widgets.popupCancel;
    info.buttonNext = widgets.popupNext;
    // Makes a hidden sub-panel 380 high with its middle 110 above the panel's. It covers from 80
    // below the middle to 300 above it, which leaves the lowest 240 of the panel's 640 units to
    // the cat, its bubble and the buttons.
    auto subPanel = [&](const std::string& name) {
        GameObject& sub = ui.rect(panel, name, kCenter, {0, 110}, {520, 380});
        sub.setActive(false);
        return engine::Ref<GameObject>(&sub);
    };
    info.connexionPanel = subPanel("ConnexionPanel");
    GameObject& waiting = ui.rect(*info.connexionPanel, "ConnectWaitingCircle", kCenter, {0, -150}, {90, 90});
    ui.image(waiting, Color::white(), "ui/icons/restart").raycastTarget = false;
    waiting.addComponent<LoadingCircle>();
    waiting.setActive(false);
    widgets.connectWaitingCircle = &waiting;
    info.connexionConfirm = subPanel("ConnexionConfirm");
    info.connexionModule = subPanel("ConnexionModule");
    info.supportPanel = subPanel("SupportPanel");
    info.resetModule = subPanel("ResetModule");
    info.registrationModule = subPanel("RegistrationModule");
    // Called once the sign-in, support, reset and registration sub-panels are set in info, since
    // it receives them through it.
    buildSignInPanels(ui, info);
    info.pauseModule = subPanel("PauseModule");
    info.ruleModule = subPanel("RuleModule");
    info.chestContentModule = subPanel("ChestContentModule");
    info.fishboxModule = subPanel("FishboxModule");
    info.chestWonUI = subPanel("ChestWon");
    popups->chestWon = &buildChestWon(ui, *info.chestWonUI, content ? &content->chestSO : nullptr, sprites);
    info.teamPanel = subPanel("TeamPanel");
    info.labelText = subPanel("LabelText");
    info.labelTextContent = &ui.label(*info.labelText, "Content", "", kCenter, {0, 0}, {500, 360}, 28);
    // Its text may carry a link (a support page): a tap on the link's words opens it.
    info.labelTextContent->raycastTarget = true;
    info.labelTextContent->gameObject().addComponent<LinkHandler>();
    // The button's own text is empty, as on the title's gallery entries: the label beside it is
    // kept in info, so that the pause panel can change its words.
    widgets.pauseRestart = &ui.button(*info.pauseModule, "Restart", "", kCenter, {0, 80}, {360, 100},
                                      [] { PopupInfo* p = PopupManager::instance()->popupInfo.get(); p->RestartGame(); });
    info.restartText = &ui.label(widgets.pauseRestart->gameObject(), "Label", "pause_restart", kCenter, {0, 0}, {340, 90}, 30);
    widgets.pauseQuit = &ui.button(*info.pauseModule, "Quit", "", kCenter, {0, -50}, {360, 100},
                                   [] { PopupInfo* p = PopupManager::instance()->popupInfo.get(); p->QuitGame(); });
    info.quitText = &ui.label(widgets.pauseQuit->gameObject(), "Label", "pause_quit", kCenter, {0, 0}, {340, 90}, 30);
    info.pauseModule->addComponent<PausePanel>();
    GameObject& bigFish = ui.rect(*info.fishboxModule, "BigFish", kCenter, {-100, 0}, {150, 150});
    GameObject& littleFish = ui.rect(*info.fishboxModule, "LittleFish", kCenter, {100, 0}, {150, 150});
    popups->bigFish = &bigFish;
    popups->littleFish = &littleFish;
    // The chest-won and reward dialogs have no action of their own on Ok:
    // the scene's binding closes the popup.
    widgets.popupOk->onClick.addPersistentListener([] {
        PopupManager* p = PopupManager::instance();
        if (p && p->popupInfo && p->popupInfo->chestWonUI && p->popupInfo->chestWonUI->activeSelf()) p->closePopup();
    });

    // The separate news popup: the event's picture, or the madness tooltip's.
    NewsWithSubText& newsPanel = NewsPopupBuild::build(ui, canvasObject);
    popups->popupNews = &newsPanel.gameObject();
    // Without a server the panel keeps its default address; a bare path would lead nowhere.
    if (!content->server.host().empty()) newsPanel.newsPageAddress = content->server.host() + items->newsUri;
    newsPanel.currentPicture = [this] { return items->newsImage; };
    GameObject& tooltip = ui.rect(newsPanel.gameObject(), "MadnessTooltip", kCenter, {0, 0}, {0, 0});
    tooltip.setActive(false);  // only holds the tooltip's picture
    popups->temporaryNews = &ui.image(tooltip, Color::white(), "news/madness_tooltip");
    // Sets both places that hold the picture: the item manager's, which currentPicture reads when
    // asked, and the panel's image, so a panel already open changes at once.
    popups->setNewsImage = [this, &newsPanel](const std::shared_ptr<engine::Sprite>& picture) {
        items->newsImage = picture;
        if (newsPanel.picture) newsPanel.picture->sprite = picture;
    };
    buildNewsPopups(ui, canvasObject, *popups, *items, *news, newsPanel);

    // The speaking cat over the popup panel: a popup's words are the cat's.
    catCanvas.setAsLastSibling();

    // A full-screen black image for fades, on top of everything but the input mask.
    GameObject& fade = ui.stretch(canvasObject, "FadeBackground");
    s.fadeBackground = &ui.image(fade, Color::clear());
    // The mask was the canvas's first child. It has to lie in front of the screens, the popups and
    // the fade to take taps meant for them, so it moves only after these have been made.
    inputMask.setAsLastSibling();

    // The win popup's share: the upper four fifths of the screen, without the buttons.
    widgets.shareButton = &ui.button(panel, "Share", "share_button", kTopRight, {-20, -20}, {160, 70});
    info.shareModule = &widgets.shareButton->gameObject();
    info.shareModule->setActive(false);
    // On the panel, not on the button it hides while it reads the screen.
    auto& share = panel.addComponent<shareOnSocialMedia>();
    share.shareButton = info.shareModule;
    share.OkButton = widgets.popupOk;
    share.isSpecialScene = true;
    share.random = settings_.random;
    share.folder = engine::Application::picturesFolder();
    // Some platforms give no pictures folder; the screenshot then goes to the storage's own root.
    if (share.folder.empty()) share.folder = settings_.storage->root();
    // The share component sits on the panel that contains this button, so the captured reference
    // lasts as long as the button does.
    widgets.shareButton->onClick.addPersistentListener([&share] { share.shareTestScreenshot(); });

    // The catalogue's dialogs: the FAQ's server, the chests' loot, the save choice's two keep buttons.
    if (content) {
        popups->serverHost = content->server.host();
        // The loot list is built from the catalogue that the saves' set-up left in the context.
        // Without one the function stays unset and the dialog has no items to name.
        if (context.catalogue) popups->chestItemsOfRarity = ChestContentText::lootOf(*context.catalogue);
        popups->support.forceImportBrimselLevels = [this](int week) { content->ForceImportBrimselLevels(week, true); };
    }
    popups->support.loadBackUp = [this] {
        if (saves) saves->loadBackUp();
    };
    // The two buttons settle a conflict between the save on the device and the one online. Their
    // labels are made empty and handed to the popups, which can then describe each save.
    popups->keepLocalSaveButton = &ui.button(*info.connexionConfirm, "KeepLocal", "", kCenter, {0, 80}, {460, 100}, [] {
        if (AuthenticationManager::Instance) AuthenticationManager::Instance->chooseLocalSave();
    });
    popups->keepLocalSaveText = &ui.label(popups->keepLocalSaveButton->gameObject(), "Label", "", kCenter, {0, 0}, {440, 90}, 26);
    popups->keepOnlineSaveButton = &ui.button(*info.connexionConfirm, "KeepOnline", "", kCenter, {0, -50}, {460, 100}, [] {
        if (AuthenticationManager::Instance) AuthenticationManager::Instance->chooseOnlineSave();
    });
    popups->keepOnlineSaveText = &ui.label(popups->keepOnlineSaveButton->gameObject(), "Label", "", kCenter, {0, 0}, {440, 90}, 26);
    popups->chestImage = &ui.image(ui.rect(*info.chestContentModule, "ChestImage", kTop, {0, -5}, {90, 90}), Color::white());
    // Each drop's odds and the names of its items: small, to hold every item of the catalogue.
    popups->chestContentDescription = &ui.label(*info.chestContentModule, "Description", "", kTop, {0, -100}, {500, 280}, 17);

    // The coin confirmation buys from the customisation shop's page.
    if (screens->shop && screens->shop->custoShopScreen) popups->shop = screens->shop->custoShopScreen.get();
    popups->acceptHypothese = [this] {
        if (board) board->acceptHypothese();
    };
    popups->cancelHypothese = [this] {
        if (board) board->cancelHypothese(false);
    };

    // The profile's calls out to the screens.
    context.events.chestWon = [](int type, const std::string& titleText, int quantity) {
        if (PopupManager* p = PopupManager::instance()) p->displayChestScreen(type, titleText, quantity);
    };
    // An achievement's reward item: revealed, granted and saved on the reward panel.
    AchievementManager::instance().giveRewardItem = [](const CustomisationSO::CommonItemClass& item,
                                                       const std::string& title) {
        PopupManager* p = PopupManager::instance();
        return p && p->displayRewardScreen(item, title);
    };
    // The flag is ignored, and the lighter refresh of the texts is used for each change of the
    // profile.
    context.events.headerTextsChanged = [](bool) {
        if (ScreensManager::instance && ScreensManager::instance->TopUI) ScreensManager::instance->TopUI->updateTextsLight();
    };
    context.events.headerChestsChanged = [] {
        if (ScreensManager::instance && ScreensManager::instance->TopUI) ScreensManager::instance->TopUI->UpdateChests(false);
    };
    context.events.headerRandomProScoreChanged = [] {
        if (ScreensManager::instance && ScreensManager::instance->TopUI) ScreensManager::instance->TopUI->UpdateRandomProScore();
    };
    // The profile's points of interest for analytics.
    context.events.analyseLevelUp = [](int level) {
        if (AnalyticsManager* a = AnalyticsManager::Instance()) a->analyseLevelUp(level);
    };
    context.events.analyticsTotalGoldOwned = [](int coins) {
        if (AnalyticsManager* a = AnalyticsManager::Instance()) a->analyticsTotalGoldOwned(coins);
    };
    context.events.analyticsTotalPencilOwned = [](int brushes) {
        if (AnalyticsManager* a = AnalyticsManager::Instance()) a->analyticsTotalPencilOwned(brushes);
    };
    context.events.analyseGoldEarnedSinceBegining = [](int coins) {
        if (AnalyticsManager* a = AnalyticsManager::Instance()) a->analyseGoldEarnedSinceBegining(coins);
    };
    context.events.brimselLevelIsDeprecated = [] {
        return AuthenticationManager::Instance && AuthenticationManager::Instance->brimselLevelIsDeprecated;
    };
    context.events.clearBrimselLevelDeprecated = [] {
        if (AuthenticationManager::Instance) AuthenticationManager::Instance->brimselLevelIsDeprecated = false;
    };
    context.events.isStoryLevel = [] {
        ScreensManager* screens = ScreensManager::instance;
        return screens && screens->game && screens->game->IsStory();
    };
    context.currentPaintingDatabase = []() -> PaintingDatabaseView* {
        return ScreensManager::instance ? ScreensManager::instance->currentPaintingSO : nullptr;
    };
    // Starts a new check each time, on the screens manager, so it goes on when the screen that
    // asked for it is hidden.
    s.checkBrimselWeek = [this] {
        if (screens && content) screens->startRoutine(BrimselWeekCheck::checkBrimselWeek(scene, content->server));
    };
    // The component is found once and kept as a plain pointer: it sits on the only root object
    // that reload() spares, so it outlasts this screens manager. Null, if the object is gone,
    // makes a reload request do nothing.
    auto* reloader = reloader_.get() ? reloader_->getComponent<SceneReloader>() : nullptr;
    s.onReloadScene = [reloader] {
        if (reloader) reloader->request();
    };

    // These builders come last because they add to finished parts: the madness mode needs the
    // popups, the level and the saves, the win screen needs the popup panel and the board, and the
    // ads need the title.
    madness = &MadnessSceneParts::build({ui, managers, canvasObject, s, *popups, *game, *saves, settings_.random});
    if (popups->popupInfo) WinScreenParts::build(ui, *popups->popupInfo, *game, *board);
    LevelHudParts::build(ui, *game, game->gameObject());
    const AdsSceneParts::Built adParts = AdsSceneParts::build({ui, managers, canvasObject, titleScreen, *title, settings_.assetsFolder});
    ads = adParts.ads;
    privacy = adParts.privacy;

    // ---- 3 (continued). Set-up in the game's order: the launch gate and the
    // interface, the switcher, the popups, the pool, the sound, the cat.
    canvasObject.setActive(true);
    managers.setActive(true);
    // Only after the activation, so that the cat has had its own set-up before it is told to hide;
    // a screen then calls it in when it wants it.
    if (cat) cat->Disappear();
}
