/*
 * Runs the game in a real window on a private X display and checks what an outdated build shows on
 * the title and in the options. A loopback server announces a newer version, a first game leaves a
 * saved profile in a temporary folder, and a second game starts from both. The scene is then
 * advanced and drawn through the window's loop before labels, covering objects and captured pixels
 * are examined. The order matters: display, server routes and saved profile have to exist before
 * the second game and its window are created.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/ApplyRemoteConfigSettings.h"
#include "data/BuiltInContent.h"
#include "data/PlayerInfo.h"
#include "data/versionName.h"
#include "platform/app/GameLoop.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiRaycast.h"
#include "platform/window/SdlBackend.h"
#include "screens/ScreensManager.h"
#include "support/EnvironmentOverride.h"
#include "support/LoopbackServer.h"
#include "support/RealTimeSteps.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/VirtualDisplay.h"

using namespace std::chrono_literals;
using zarnikel::testing::EnvironmentOverride;
using zarnikel::testing::LoopbackReply;
using zarnikel::testing::LoopbackServer;
using zarnikel::testing::TestGame;
using zarnikel::testing::VirtualDisplay;

namespace {

// Collects the names of the rows in the built-in UI text table. A file that cannot be read or
// parsed gives an empty set and no failure here, so the caller must check for that: with no keys,
// the search for raw keys would pass on any screen.
std::set<std::string> uiKeys() {
    std::string error;
    const auto text = BuiltInContent::readFile(std::filesystem::path(ZARNIKEL_ASSETS_DIR) / BuiltInContent::UI_TEXTS);
    std::set<std::string> keys;
    if (!text) return keys;
    if (const auto table = BuiltInContent::readTexts(*text, error))
        for (const LanguageStructClass& row : table->listOfLanguageStruct) keys.insert(row.Name);
    return keys;
}

// Walks the tree depth first. An inactive object ends its whole branch, since nothing below it is
// shown. The pointers belong to the scene and are good only as long as the objects live.
void activeLabels(engine::GameObject& object, std::vector<const engine::Label*>& into) {
    if (!object.activeSelf()) return;
    if (const auto* label = object.getComponent<engine::Label>()) into.push_back(label);
    for (engine::GameObject* child : object.children()) activeLabels(*child, into);
}

// What a player reads on a screen: no raw text key, nothing outside the screen.
void expectReadable(TestGame& t, engine::GameObject& screen, const std::set<std::string>& keys) {
    engine::Canvas::forceUpdateCanvases(t.scene);
    std::vector<const engine::Label*> labels;
    activeLabels(screen, labels);
    // Without this a screen with no active labels would pass by having nothing to check. A failed
    // ASSERT leaves this helper alone; the calling test goes on.
    ASSERT_FALSE(labels.empty());
    const float width = static_cast<float>(t.scene.screen().width), height = static_cast<float>(t.scene.screen().height);
    for (const engine::Label* label : labels) {
        // The tags are removed first, so a key inside colour or size tags is still recognised. The
        // remaining text has to equal a key as a whole; a key within a longer sentence does not
        // count.
        const std::string shown = engine::stripRichText(label->text);
        if (shown.empty()) continue;
        const std::string name = label->gameObject().name();
        EXPECT_FALSE(keys.contains(shown)) << "'" << name << "' shows the raw key " << shown;
        const engine::Rect r = label->transform().worldRect();
        // The edges belong to the screen: on a width of 1080, a label from 0 to 1080 passes.
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= width && r.y + r.height <= height)
            << "'" << name << "' (" << shown << ") reaches outside the screen: " << r.x << "," << r.y << " " << r.width
            << "x" << r.height;
    }
}

// Looks for one pixel close enough to the colour, because the edges of drawn text blend with what
// is behind them. The differences of the three channels are added up and alpha is ignored. Against
// (255, 86, 86), a pixel of (240, 100, 100) differs by 15 + 14 + 14 = 43 and matches, while (255,
// 120, 120) differs by 68 and does not.
bool holdsColour(const engine::Texture2D& shot, const engine::Rect& r, engine::Color32 colour) {
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            if (x < 0 || y < 0 || x >= shot.width() || y >= shot.height()) continue;
            const engine::Color32 p = shot.getPixel32(x, y);
            if (std::abs(p.r - colour.r) + std::abs(p.g - colour.g) + std::abs(p.b - colour.b) < 60) return true;
        }
    return false;
}

}  // namespace

// An outdated build, as a player sees it: the title's version label in red
// with the update warnings, and the options screen with the re-download
// button, in a real window.
TEST(TitleWindow, AnOutdatedVersionShowsInRedAndTheOptionsOfferTheReDownload) {
    VirtualDisplay display("1280x1024x24");
    ASSERT_TRUE(display.running()) << "the window test needs its own X server: " << display.error();
    EnvironmentOverride environment;
    // This has to come before the window is created further down, so that it opens on the private
    // display.
    environment.useDisplay(display.name());

    LoopbackServer server;
    server.route(ApplyRemoteConfigSettings::CONFIG_PATH, LoopbackReply::text(R"({"game_version": "99.0"})"));
    // The start downloads the UI text table (no saved copy yet): the server's is this build's.
    server.route(std::string(Constants_quilmar::PATH_TEXT_DATABASE),
                 LoopbackReply::text(*BuiltInContent::readFile(std::filesystem::path(ZARNIKEL_ASSETS_DIR) /
                                                               BuiltInContent::UI_TEXTS)));
    TempFolder folder;
    {
        // The first game lives in its own block, so it is gone before the second one opens the
        // same folder and finds the saved tutorial state.
        TestGame first(folder.path());
        first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
        first.game->saves->Save();
    }
    engine::LogCapture log;
    TestGame t(folder.path(), {1080, 1920}, GameServer(server.url(), 1500ms));
    std::string whyNot;
    const std::unique_ptr<engine::SdlBackend> window = engine::SdlBackend::create(t.scene.screen(), whyNot);
    ASSERT_TRUE(window) << "no window on " << display.name() << ": " << whyNot;
    window->attach(t.scene);
    engine::GameLoop loop(t.scene, *window);
    // The answer comes over a real socket, so the wait is limited in real time. The title is
    // opened only after the answer has arrived, when the announced version is known.
    ASSERT_TRUE(zarnikel::testing::runUntilWithin(t.scene, [&] { return t.game->remoteConfig->answered(); }, 5s));
    const std::set<std::string> keys = uiKeys();
    ASSERT_FALSE(keys.empty());

    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);
    for (int i = 0; i < 3; ++i) loop.frame();
    versionName& version = *t.game->versionLabel;
    ASSERT_TRUE(t.shown(version.WarningMessage.get()));
    expectReadable(t, *t.game->titleMenu(), keys);
    std::optional<engine::Texture2D> shot = window->captureScreen();
    ASSERT_TRUE(shot);
    // The label's rectangle is used as pixel positions in the shot, which works only if the shot
    // has the screen's own width.
    ASSERT_EQ(shot->width(), 1080);
    engine::GameObject* label = nullptr;
    for (engine::GameObject* child : t.game->titleMenu()->children())
        if (child->name() == "Version") label = child;
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(holdsColour(*shot, label->transform().worldRect(), {0xFF, 0x56, 0x56, 255}))
        << "the version label is not drawn in red";

    ASSERT_TRUE(t.click(t.game->widgets.optionsButton));
    t.runFor(1);
    for (int i = 0; i < 3; ++i) loop.frame();
    ASSERT_TRUE(t.shown(&t.game->widgets.redownloadButton->gameObject()));
    engine::Canvas::forceUpdateCanvases(t.scene);
    const engine::Vec2 centre = t.game->widgets.redownloadButton->transform().worldRect().center();
    const engine::GameObject* top = engine::topMostUI(t.scene, centre);
    // A tap on the centre may hit the button itself or a direct child such as its caption.
    // Anything else on top, or nothing at all, means the button cannot be reached.
    EXPECT_TRUE(top && (top == &t.game->widgets.redownloadButton->gameObject() ||
                        top->parent() == &t.game->widgets.redownloadButton->gameObject()))
        << "the re-download button is covered by " << (top ? top->name() : "nothing");
    expectReadable(t, *t.game->screens->optionsMenu, keys);
    shot = window->captureScreen();
    ASSERT_TRUE(shot);
}
