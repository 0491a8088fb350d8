// The madness run's screens in a real window under a virtual display, as a
// player sees them: the menu's run widgets, the waiting screen while a level
// is made, and the turn's start button over the generated board.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "board/Game.h"
#include "data/LanguageManager.h"
#include "data/PlayerInfo.h"
#include "madness/RandomManager.h"
#include "platform/app/GameLoop.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/window/SdlBackend.h"
#include "screens/ScreensManager.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/VirtualDisplay.h"

using zarnikel::testing::TestGame;
using zarnikel::testing::VirtualDisplay;

namespace {

class DisplayVariable {
public:
    explicit DisplayVariable(const std::string& display) {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
            if (const char* old = std::getenv(name)) saved_.emplace_back(name, old);
            else saved_.emplace_back(name, std::nullopt);
        ::setenv("DISPLAY", display.c_str(), 1);
        ::unsetenv("WAYLAND_DISPLAY");
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~DisplayVariable() {
        for (const auto& [name, value] : saved_)
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Every shown label of the tree speaks words (no raw text key) and every
// shown object lies inside the screen.
void expectReadableAndOnScreen(engine::GameObject& root, const engine::ScreenInfo& screen) {
    if (!root.activeInHierarchy()) return;
    const engine::Rect r = root.transform().worldRect();
    EXPECT_GE(r.x, -0.5f) << root.name();
    EXPECT_GE(r.y, -0.5f) << root.name();
    EXPECT_LE(r.x + r.width, screen.width + 0.5f) << root.name();
    EXPECT_LE(r.y + r.height, screen.height + 0.5f) << root.name();
    if (const auto* label = root.getComponent<engine::Label>(); label && !label->text.empty())
        EXPECT_EQ(LanguageManager::getString(label->text), label->text) << root.name() << " shows the key " << label->text;
    for (engine::GameObject* child : root.children()) expectReadableAndOnScreen(*child, screen);
}

// The picture differs from the colour behind it somewhere inside the object.
bool drawsSomething(const engine::Texture2D& shot, engine::GameObject& object, engine::Color32 behind) {
    const engine::Rect r = object.transform().worldRect();
    for (int y = static_cast<int>(r.y) + 2; y < static_cast<int>(r.y + r.height) - 2; y += 3)
        for (int x = static_cast<int>(r.x) + 2; x < static_cast<int>(r.x + r.width) - 2; x += 3) {
            const engine::Color32 p = shot.getPixel32(x, y);
            if (std::abs(p.r - behind.r) + std::abs(p.g - behind.g) + std::abs(p.b - behind.b) > 60) return true;
        }
    return false;
}

}  // namespace

TEST(MadnessWindow, TheMenuTheWaitingScreenAndTheTurnStartShowAsAPlayerSeesThem) {
    VirtualDisplay display("1280x1024x24");
    ASSERT_TRUE(display.running()) << "the window test needs its own X server: " << display.error();
    DisplayVariable variable(display.name());

    TempFolder folder;
    {
        TestGame first(folder.path());
        first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
        first.profile().quilmaniaTickets = 1;
        first.game->saves->Save();
    }
    TestGame t(folder.path());
    std::string whyNot;
    const std::unique_ptr<engine::SdlBackend> window = engine::SdlBackend::create(t.scene.screen(), whyNot);
    ASSERT_TRUE(window) << "no window on " << display.name() << ": " << whyNot;
    window->attach(t.scene);
    engine::GameLoop loop(t.scene, *window);
    auto framesFor = [&](double seconds) {
        const double end = t.scene.time().time + seconds;
        while (t.scene.time().time < end) loop.frame();
    };

    // A generation the test holds until it has seen the waiting screen.
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool open = false;
    };
    auto gate = std::make_shared<Gate>();
    RandomManager& madness = *t.game->madness;
    madness.generator = [gate](int rows, int columns, std::uint32_t seed, const engine::CancellationToken& token) {
        std::unique_lock lock(gate->mutex);
        gate->changed.wait(lock, [&] { return gate->open; });
        engine::SeededRandom clues(seed);
        RandomManager::GeneratedLevel level;
        while (!level.succeeded()) level = RandomManager::generateMadnesslevelString(rows, columns, clues, token);
        return level;
    };

    t.game->screens->DisplayMadnessMenu(false);
    framesFor(1.5);
    engine::GameObject& menu = *t.game->screens->madnessMenu;
    engine::Canvas::forceUpdateCanvases(t.scene);
    expectReadableAndOnScreen(menu, t.scene.screen());
    std::optional<engine::Texture2D> shot = window->captureScreen();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(drawsSomething(*shot, *menu.find("MadnessPro"), {255, 255, 255, 255}));

    madness.LaunchMadnessLevelFromMainButton();
    framesFor(0.5);
    engine::GameObject& waiting = *madness.diceWaitingScreen;
    ASSERT_TRUE(waiting.activeInHierarchy());
    engine::Canvas::forceUpdateCanvases(t.scene);
    expectReadableAndOnScreen(waiting, t.scene.screen());
    shot = window->captureScreen();
    ASSERT_TRUE(shot);
    const engine::Color32 centre = shot->getPixel32(540, 1400);
    EXPECT_LT(centre.r + centre.g + centre.b, 3 * 90) << "the waiting screen's dark backdrop is not drawn";
    EXPECT_TRUE(drawsSomething(*shot, *madness.generatingText, centre));
    EXPECT_TRUE(drawsSomething(*shot, *madness.gobackButton, centre));

    {
        std::lock_guard lock(gate->mutex);
        gate->open = true;
    }
    gate->changed.notify_all();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!(t.levelShown() && t.shown(t.game->game->randomProStartButton.get())) &&
           std::chrono::steady_clock::now() < end)
        loop.frame();
    ASSERT_TRUE(t.shown(t.game->game->randomProStartButton.get()));
    engine::Canvas::forceUpdateCanvases(t.scene);
    expectReadableAndOnScreen(*t.game->game->randomProStartButton, t.scene.screen());
    shot = window->captureScreen();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(drawsSomething(*shot, *t.game->game->randomProStartButton, {255, 255, 255, 255}));
}
