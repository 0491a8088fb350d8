// The game in a real window on an X server of the test's own, played with
// that server's mouse: every press, move and release goes through the X
// server and SDL's event queue into the game, as a person's hand would. A
// returning player goes from the launch screen to the title, the basic
// gallery and its first painting's level, paints a stroke, and the window's
// frame shows the board as the board holds it. A new player plays the
// tutorial's two levels and a painting dragged into view on the wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/BoardUI.h"
#include "board/Game.h"
#include "board/PaintThumbnail.h"
#include "board/Slot.h"
#include "board/Number.h"
#include "board/pencilToggleManager.h"
#include "cat/CatAvatar.h"
#include "screens/PopupManager.h"
#include "data/PlayerInfo.h"
#include "platform/app/GameLoop.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiRaycast.h"
#include "platform/window/SdlBackend.h"
#include "madness/QuilmaniaScreen.h"
#include "platform/ui/Scrollbar.h"
#include "screens/LevelSelection.h"
#include "screens/Painting.h"
#include "screens/ScreensManager.h"
#include "support/EnvironmentOverride.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"
#include "support/ScreenSight.h"
#include "support/VirtualDisplay.h"
#include "support/MadnessDriver.h"
#include "support/XMouseDriver.h"

using zarnikel::testing::EnvironmentOverride;
using zarnikel::testing::TestGame;
using zarnikel::testing::VirtualDisplay;
using zarnikel::testing::XMouseDriver;

namespace {

std::string describe(engine::Vec2 p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ")";
    return out.str();
}

bool isAtOrBelow(const engine::GameObject* hit, const engine::GameObject& object) {
    for (const engine::GameObject* o = hit; o; o = o->parent())
        if (o == &object) return true;
    return false;
}

// Plays the game in its window with the X server's mouse, running the real
// frame loop (input polled from the window, one step, the frame drawn) until
// each event has come through. Frames are not paced: game time runs on the
// scene's clock as fast as the machine draws.
class WindowPlayer {
public:
    WindowPlayer(TestGame& game, engine::SdlBackend& window, XMouseDriver& mouse)
        : t_(game), window_(window), mouse_(mouse), loop_(game.scene, window) {}

    engine::GameLoop& loop() { return loop_; }

    // Frames until `done` holds, at most `timeout` seconds of game time.
    bool frameUntil(const std::function<bool()>& done, double timeout) {
        const double end = t_.scene.time().time + timeout;
        while (!done()) {
            if (t_.scene.time().time >= end) return false;
            loop_.frame();
        }
        return true;
    }
    void framesFor(double seconds) {
        frameUntil([] { return false; }, seconds);
    }

    // Waits until the object can be clicked where it stands (active, usable
    // when it is a widget, no screen sliding, its centre on the screen and
    // top-most there, still since the last frame), then clicks its centre
    // with the mouse. A mouse cannot leave the window: what lies off the
    // screen cannot be clicked, however the ray cast would find it.
    ::testing::AssertionResult clickOn(engine::GameObject* object, double timeout = 6) {
        if (!object) return ::testing::AssertionFailure() << "nothing to click";
        std::optional<engine::Vec2> last;
        const bool ready = frameUntil(
            [&] {
                engine::Canvas::forceUpdateCanvases(t_.scene);
                const engine::Vec2 at = screenCenter(*object);
                const bool still = last && std::abs(last->x - at.x) < 0.5f && std::abs(last->y - at.y) < 0.5f;
                last = at;
                const auto* widget = object->getComponent<engine::Selectable>();
                const engine::ScreenInfo& screen = t_.scene.screen();
                const bool onScreen = at.x >= 0 && at.y >= 0 && at.x < static_cast<float>(screen.width) &&
                                      at.y < static_cast<float>(screen.height);
                return still && onScreen && object->activeInHierarchy() && (!widget || widget->isUsable()) &&
                       !t_.shown(t_.game->screens->inputMask.get()) &&
                       isAtOrBelow(engine::topMostUI(t_.scene, at), *object);
            },
            timeout);
        if (!ready) {
            const engine::GameObject* top = last ? engine::topMostUI(t_.scene, *last) : nullptr;
            return ::testing::AssertionFailure() << "'" << object->name() << "' never became clickable (active "
                                                 << object->activeInHierarchy() << ", top-most '"
                                                 << (top ? top->name() : std::string("nothing")) << "')";
        }
        const engine::Vec2 at = *last;
        if (auto r = pointerTo(at); !r) return r;
        if (auto r = press(); !r) return r;
        return release();
    }

    // Press at the first point, through the others, release at the last,
    // held still there `hold` seconds first (a drag that ends without a fling).
    ::testing::AssertionResult stroke(const std::vector<engine::Vec2>& points, double hold = 0) {
        if (points.empty()) return ::testing::AssertionFailure() << "an empty stroke";
        if (auto r = pointerTo(points.front()); !r) return r;
        if (auto r = press(); !r) return r;
        for (std::size_t i = 1; i < points.size(); ++i)
            if (auto r = pointerTo(points[i]); !r) return r;
        if (hold > 0) framesFor(hold);
        return release();
    }

private:
    // The X pointer onto the screen point's pixel, then frames until the
    // game reads the pointer where that pixel lies on its screen.
    ::testing::AssertionResult pointerTo(engine::Vec2 screen) {
        const engine::ScreenMapping mapping = window_.screenMapping();
        const engine::Vec2 corner = window_.windowPosition();
        const engine::Vec2 inWindow = mapping.screenToWindow(screen);
        const int x = static_cast<int>(std::floor(inWindow.x)), y = static_cast<int>(std::floor(inWindow.y));
        const engine::Vec2 expected =
            mapping.windowToScreen({static_cast<float>(x), static_cast<float>(y)});
        mouse_.moveTo(static_cast<int>(corner.x) + x, static_cast<int>(corner.y) + y);
        const engine::Input& input = t_.scene.input();
        const bool arrived = frameUntil(
            [&] {
                const engine::Vec2 p = input.mousePosition();
                return std::abs(p.x - expected.x) < 0.01f && std::abs(p.y - expected.y) < 0.01f;
            },
            kEventTimeout);
        if (arrived) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the pointer sent to window pixel (" << x << ", " << y << ") for screen "
                                             << describe(screen) << " reached the game at "
                                             << describe(input.mousePosition()) << ", not " << describe(expected);
    }
    ::testing::AssertionResult press() {
        mouse_.pressLeft();
        if (frameUntil([&] { return t_.scene.input().getMouseButton(); }, kEventTimeout))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the button press never reached the game";
    }
    ::testing::AssertionResult release() {
        mouse_.releaseLeft();
        if (frameUntil([&] { return !t_.scene.input().getMouseButton(); }, kEventTimeout))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the button release never reached the game";
    }

    static constexpr double kEventTimeout = 2;

    TestGame& t_;
    engine::SdlBackend& window_;
    XMouseDriver& mouse_;
    engine::GameLoop loop_;
};

engine::GameObject* objectOf(const engine::Ref<engine::Button>& button) {
    return button ? &button->gameObject() : nullptr;
}
engine::GameObject* objectOf(engine::Button* button) { return button ? &button->gameObject() : nullptr; }

engine::GameObject* pencilOf(TestGame& t, int index) {
    BoardUI* ui = t.game->board->boardUI.get();
    if (!ui || index < 0 || index >= static_cast<int>(ui->listOfTogglePencils.size())) return nullptr;
    pencilToggleManager* pencil = ui->listOfTogglePencils[static_cast<std::size_t>(index)].get();
    return pencil ? &pencil->gameObject() : nullptr;
}

int channelGap(engine::Color32 a, engine::Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

std::string describe(engine::Color32 c) {
    std::ostringstream out;
    out << "rgb(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
    return out.str();
}

}  // namespace

TEST(RealMouseWindow, AReturningPlayerClicksIntoALevelAndTheWindowShowsTheStrokeAsTheBoardHoldsIt) {
    VirtualDisplay display("1280x1024x24");
    ASSERT_TRUE(display.running()) << "the window test needs its own X server: " << display.error();
    EnvironmentOverride environment;
    environment.useDisplay(display.name());

    std::string whyNot;
    const std::unique_ptr<XMouseDriver> mouse = XMouseDriver::open(display.name(), whyNot);
    ASSERT_TRUE(mouse) << whyNot;

    TempFolder folder;
    {
        TestGame first(folder.path());
        first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
        first.game->saves->Save();
    }
    TestGame t(folder.path());
    const std::unique_ptr<engine::SdlBackend> window = engine::SdlBackend::create(t.scene.screen(), whyNot);
    ASSERT_TRUE(window) << "no window on " << display.name() << ": " << whyNot;
    window->attach(t.scene);
    WindowPlayer player(t, *window, *mouse);

    // Launch screen -> title -> basic gallery -> painting 1's first level.
    ASSERT_TRUE(player.clickOn(objectOf(t.game->widgets.launchButton)));
    ASSERT_TRUE(player.frameUntil([&] { return t.shown(t.game->titleMenu()); }, 3)) << "no title";
    ASSERT_TRUE(player.clickOn(objectOf(t.game->widgets.basicGallery)));
    ASSERT_TRUE(player.frameUntil([&] { return t.shown(&t.game->levelSelection->gameObject()); }, 3))
        << "no level selection";
    ASSERT_TRUE(player.clickOn(objectOf(t.levelTile(1, 0))));
    ASSERT_TRUE(player.frameUntil([&] { return t.levelShown() && t.game->board->getSlot(4, 4); }, 3))
        << "the level did not start";
    EXPECT_EQ(t.game->screens->currentPaintingStruct.id, 1);

    // Colour 1 in hand, a stroke over four cells of line 1, by their centres.
    constexpr int kColour = 1, kLine = 1, kFirst = 0, kLast = 3;
    ASSERT_TRUE(player.clickOn(pencilOf(t, kColour)));
    ASSERT_TRUE(player.frameUntil([&] { return t.game->game->currentColorIndex == kColour; }, 1))
        << "the pencil click did not take colour " << kColour;
    std::vector<engine::Vec2> path;
    for (int column = kFirst; column <= kLast; ++column) path.push_back(t.cellCenter(kLine, column));
    ASSERT_TRUE(player.stroke(path));
    player.framesFor(1);  // the painted cells' punch settles

    // The board holds the stroke, and only the stroke.
    Board& board = *t.game->board;
    const LevelStructClass& level = t.game->game->currentLevelStruct;
    const int columns = level.numberOfColumns;
    const int lines = static_cast<int>(level.slots.size()) / columns;
    ASSERT_GT(lines, kLine);
    ASSERT_GT(columns, kLast + 1) << "an unpainted cell closes the stroke's line";
    for (int line = 0; line < lines; ++line)
        for (int column = 0; column < columns; ++column) {
            const bool painted = line == kLine && column >= kFirst && column <= kLast;
            EXPECT_EQ(board.getSlot(line, column)->currentColorIndex, painted ? kColour : -1)
                << "cell " << line << ", " << column;
        }

    // The frame shows it: painted cells in their colour at their centre, the others not in it.
    const std::optional<engine::Texture2D> shot = window->captureScreen();
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width(), 1080);
    ASSERT_EQ(shot->height(), 1920);
    const engine::Color32 paint = engine::Color32::from(board.getSlot(kLine, kFirst)->spriteColor);
    constexpr int kTolerance = 40;
    for (int line = 0; line < lines; ++line)
        for (int column = 0; column < columns; ++column) {
            Slot& slot = *board.getSlot(line, column);
            const engine::Vec2 centre = t.cellCenter(line, column);
            const engine::Color32 seen =
                shot->getPixel32(static_cast<int>(std::lround(centre.x)), static_cast<int>(std::lround(centre.y)));
            if (slot.currentColorIndex == kColour)
                EXPECT_LE(channelGap(seen, engine::Color32::from(slot.spriteColor)), kTolerance)
                    << "painted cell " << line << ", " << column << " at " << describe(centre) << " shows "
                    << describe(seen) << ", painted " << describe(engine::Color32::from(slot.spriteColor));
            else
                EXPECT_GT(channelGap(seen, paint), kTolerance)
                    << "unpainted cell " << line << ", " << column << " at " << describe(centre) << " shows "
                    << describe(seen) << ", the stroke's colour";
        }
}

namespace {

// Paints the level's solution with the mouse, line by line: each run of one
// colour is a pencil click and a stroke over its cells.
::testing::AssertionResult solveWithTheMouse(TestGame& t, WindowPlayer& player) {
    const LevelStructClass& level = t.game->game->currentLevelStruct;
    const int columns = level.numberOfColumns;
    const int lines = static_cast<int>(level.slots.size()) / columns;
    for (int line = 0; line < lines; ++line)
        for (int start = 0; start < columns;) {
            const char colour = level.slots[static_cast<std::size_t>(line * columns + start)];
            int end = start;
            while (end + 1 < columns && level.slots[static_cast<std::size_t>(line * columns + end + 1)] == colour) ++end;
            if (t.game->game->currentColorIndex != colour - '0') {
                if (auto r = player.clickOn(pencilOf(t, colour - '0')); !r) return r;
                player.framesFor(0.1);
            }
            std::vector<engine::Vec2> path;
            for (int column = start; column <= end; ++column) path.push_back(t.cellCenter(line, column));
            if (auto r = player.stroke(path); !r) return r;
            start = end + 1;
        }
    return ::testing::AssertionSuccess();
}

// On the captured frame, every clue to read shows its digit: the pixels of
// its square are not all the plate's.
::testing::AssertionResult cluesOnTheFrame(TestGame& t, const engine::Texture2D& shot) {
    for (const Number* clue : zarnikel::testing::cluesToRead(*t.game->board)) {
        const engine::Rect r = zarnikel::testing::digitSquare(*clue);
        const engine::Color32 digit = engine::Color32::from(clue->numberImageColor);
        bool seen = false;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height) && !seen; ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width) && !seen; ++x)
                seen = channelGap(shot.getPixel32(x, y), digit) <= 40;
        if (!seen)
            return ::testing::AssertionFailure() << "the clue " << clue->getNumber() << " shows no digit in its colour "
                                                 << describe(digit);
    }
    return ::testing::AssertionSuccess();
}

// A chosen pencil tints the bands at the screen's ends, not the whole
// screen: beside the board, at its middle height, and in the cat's corner
// away from the cat, the frame keeps the background, not the pencil's colour.
::testing::AssertionResult colourOnlyInTheBands(TestGame& t, const engine::Texture2D& shot, engine::Color32 pencil) {
    const LevelStructClass& level = t.game->game->currentLevelStruct;
    const int lines = static_cast<int>(level.slots.size()) / level.numberOfColumns;
    const engine::Rect corner = t.game->board->boardUI->catBaground->transform().worldRect();
    const engine::Vec2 points[] = {{3, t.cellCenter(lines / 2, 0).y},
                                   {corner.x + corner.width - 6, corner.y + corner.height - 6}};
    for (const engine::Vec2 p : points) {
        const engine::Color32 seen = shot.getPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
        if (channelGap(seen, pencil) <= 40)
            return ::testing::AssertionFailure() << "the pencil's colour " << describe(pencil) << " at "
                                                 << describe(p) << ": " << describe(seen);
    }
    return ::testing::AssertionSuccess();
}

// The first level of a painting of the wall, the wall dragged with the
// mouse until that painting is on the screen, then a click on its tile.
::testing::AssertionResult openFromTheWall(TestGame& t, WindowPlayer& player, int paintingId) {
    const engine::ScreenInfo& screen = t.scene.screen();
    const float w = static_cast<float>(screen.width), y = static_cast<float>(screen.height) / 2;
    for (int drag = 0; drag < 8; ++drag) {
        engine::Button* tile = t.levelTile(paintingId, 0);
        if (!tile) return ::testing::AssertionFailure() << "painting " << paintingId << " is not on the wall";
        engine::Canvas::forceUpdateCanvases(t.scene);
        const engine::Rect r = tile->transform().worldRect();
        if (r.x >= 0 && r.x + r.width <= w) return player.clickOn(&tile->gameObject());
        // Its middle towards the screen's, at most 60 % of the screen a drag.
        const float shift = std::clamp(w / 2 - (r.x + r.width / 2), -0.6f * w, 0.6f * w);
        const float from = shift < 0 ? 0.8f * w : 0.2f * w;
        std::vector<engine::Vec2> path;
        for (int i = 0; i <= 8; ++i) path.push_back({from + shift * static_cast<float>(i) / 8, y});
        if (auto moved = player.stroke(path, 0.4); !moved) return moved;
        player.framesFor(0.8);
    }
    return ::testing::AssertionFailure() << "painting " << paintingId << " never came onto the screen";
}

}  // namespace

TEST(RealMouseWindow, ANewPlayerPlaysTheTutorialsTwoLevelsThenAPaintingOfTheWallSeeingEveryClueAndTheWinsWords) {
    VirtualDisplay display("1280x1024x24");
    ASSERT_TRUE(display.running()) << "the window test needs its own X server: " << display.error();
    EnvironmentOverride environment;
    environment.set("DISPLAY", display.name().c_str());
    environment.set("WAYLAND_DISPLAY", nullptr);
    environment.set("SDL_VIDEODRIVER", "x11");
    std::string whyNot;
    const std::unique_ptr<XMouseDriver> mouse = XMouseDriver::open(display.name(), whyNot);
    ASSERT_TRUE(mouse) << whyNot;
    TestGame t;
    const std::unique_ptr<engine::SdlBackend> window = engine::SdlBackend::create(t.scene.screen(), whyNot);
    ASSERT_TRUE(window) << "no window on " << display.name() << ": " << whyNot;
    window->attach(t.scene);
    WindowPlayer player(t, *window, *mouse);

    ASSERT_TRUE(player.clickOn(objectOf(t.game->widgets.launchButton)));
    // The tutorial's two levels, then a 10 x 10 painting chosen on the wall.
    constexpr int kWallPainting = 15;
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        if (level == 2) {
            ASSERT_TRUE(player.frameUntil([&] { return t.shown(&t.game->levelSelection->gameObject()); }, 6))
                << "no wall after the tutorial";
            player.framesFor(2);  // the wall's tutorial words
            if (BubbleTextUI* bubble = t.game->cat->bubbleTxt.get(); bubble && bubble->isShown())
                ASSERT_TRUE(player.clickOn(&bubble->gameObject()));
            ASSERT_TRUE(openFromTheWall(t, player, kWallPainting));
        }
        ASSERT_TRUE(player.frameUntil([&] { return t.levelShown() && t.game->board->getSlot(4, 4); }, 6));
        player.framesFor(1);
        if (level == 2) {
            ASSERT_EQ(t.game->screens->currentPaintingStruct.id, kWallPainting);
            ASSERT_EQ(t.game->game->currentLevelStruct.slots.size(), 100u) << "a 10 x 10 board";
        }
        // The tutorial's words keep the level paused until the player taps them away.
        for (int i = 0; i < 4 && t.game->game->pause; ++i) {
            BubbleTextUI* bubble = t.game->cat->bubbleTxt.get();
            if (!bubble || !bubble->isShown()) break;
            ASSERT_TRUE(player.clickOn(&bubble->gameObject()));
            player.framesFor(0.5);
        }
        engine::Canvas::forceUpdateCanvases(t.scene);
        EXPECT_TRUE(zarnikel::testing::everyClueLaidOut(*t.game->board));
        const std::optional<engine::Texture2D> start = window->captureScreen();
        ASSERT_TRUE(start);
        EXPECT_TRUE(cluesOnTheFrame(t, *start));

        // The second colour's pencil in hand, its colour where it belongs.
        ASSERT_TRUE(player.clickOn(pencilOf(t, 1)));
        player.framesFor(1.5);  // the colour's wave has spread
        const std::optional<engine::Texture2D> tinted = window->captureScreen();
        ASSERT_TRUE(tinted);
        EXPECT_TRUE(colourOnlyInTheBands(t, *tinted, engine::Color32::from(t.game->game->currentLevelStruct.colors[1])));

        ASSERT_TRUE(solveWithTheMouse(t, player));
        ASSERT_TRUE(player.frameUntil([&] { return t.popupShown(); }, 4)) << "no win";
        player.framesFor(0.5);
        EXPECT_TRUE(zarnikel::testing::popupSpeaks(t.scene, *t.game->popups->popupInfo, *t.game->cat));
        const int painting = t.game->screens->currentPaintingStruct.id;
        ASSERT_TRUE(player.clickOn(objectOf(t.game->widgets.popupOk)));
        // The tutorial's next level at once, then level selection.
        ASSERT_TRUE(player.frameUntil(
            [&] { return !t.levelShown() || t.game->screens->currentPaintingStruct.id != painting; }, 4));
        player.framesFor(0.5);
    }
}

TEST(RealMouseWindow, AMouseDragAcrossTheModeCarouselSnapsItToTheMadnessPage) {
    VirtualDisplay display("1280x1024x24");
    ASSERT_TRUE(display.running()) << "the window test needs its own X server: " << display.error();
    EnvironmentOverride environment;
    environment.useDisplay(display.name());
    std::string whyNot;
    const std::unique_ptr<XMouseDriver> mouse = XMouseDriver::open(display.name(), whyNot);
    ASSERT_TRUE(mouse) << whyNot;
    TempFolder folder;
    zarnikel::testing::makeMadnessPlayer(folder.path(), 0);
    TestGame t(folder.path());
    const std::unique_ptr<engine::SdlBackend> window = engine::SdlBackend::create(t.scene.screen(), whyNot);
    ASSERT_TRUE(window) << "no window on " << display.name() << ": " << whyNot;
    window->attach(t.scene);
    WindowPlayer player(t, *window, *mouse);

    ASSERT_TRUE(player.clickOn(objectOf(t.game->widgets.launchButton)));
    ASSERT_TRUE(player.frameUntil([&] { return t.shown(t.game->titleMenu()); }, 3)) << "no title";
    ASSERT_TRUE(player.clickOn(objectOf(t.game->widgets.playButton)));
    QuilmaniaScreen* carousel = zarnikel::testing::modeCarousel(t);
    ASSERT_NE(carousel, nullptr);
    ASSERT_TRUE(player.frameUntil([&] { return t.shown(t.game->screens->playMenu.get()); }, 3));
    player.framesFor(1.5);  // slid in and settled on the first page
    EXPECT_EQ(carousel->ActualIndex, 0);

    // The left button held down across two fifths of the carousel, then let go.
    engine::Canvas::forceUpdateCanvases(t.scene);
    const engine::Rect view = carousel->transform().worldRect();
    std::vector<engine::Vec2> path;
    for (int i = 0; i <= 8; ++i) path.push_back({view.x + view.width * (0.75f - 0.05f * i), view.y + view.height * 0.15f});
    ASSERT_TRUE(player.stroke(path));
    ASSERT_TRUE(player.frameUntil([&] { return carousel->ActualIndex == 1 && !carousel->needToLerp; }, 3))
        << "the carousel stands on page " << carousel->ActualIndex << " at " << carousel->QuilmaniaScrollBar->value();
    EXPECT_NEAR(carousel->QuilmaniaScrollBar->value(), 1, 0.001);
    ASSERT_TRUE(player.clickOn(t.game->screens->playMenu->find("Madness")));
    EXPECT_TRUE(player.frameUntil([&] { return t.shown(t.game->screens->madnessMenu.get()); }, 3));
}
