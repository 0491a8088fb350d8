// The madness run's screens in a real window under a virtual display, as a
// player sees them: the mode carousel, the menu, the waiting screen while a
// level is made, the turn's start button over the generated board, and the
// season's victory painting at the end of a run.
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
#include "data/ContentManager.h"
#include "data/LanguageManager.h"
#include "data/PlayerInfo.h"
#include "cat/ItemCustoShop.h"
#include "madness/MadnessScreen.h"
#include "madness/PersonalizedVictoryPaintingOrganizer.h"
#include "madness/RandomManager.h"
#include "platform/texture/Png.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/app/GameLoop.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/window/SdlBackend.h"
#include "screens/PopupInfo.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "support/TempFolder.h"
#include "support/MadnessDriver.h"
#include "support/TestGame.h"
#include "support/VirtualDisplay.h"

using zarnikel::testing::TestGame;
using zarnikel::testing::VirtualDisplay;

namespace {

// Points the process at the virtual display while it lives and puts the environment back
// afterwards. Create it after the display and before the window: locals are destroyed in reverse
// order, so the window closes while the variables still lead to its server.
class DisplayVariable {
public:
    explicit DisplayVariable(const std::string& display) {
        // The old values are copied into strings before anything is set, because setenv may
        // invalidate the pointers getenv returned.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
            if (const char* old = std::getenv(name)) saved_.emplace_back(name, old);
            else saved_.emplace_back(name, std::nullopt);
        ::setenv("DISPLAY", display.c_str(), 1);
        ::unsetenv("WAYLAND_DISPLAY");
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~DisplayVariable() {
        // A variable that was unset before is removed again rather than left as an empty string,
        // which programs can treat differently.
        for (const auto& [name, value] : saved_)
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
    }

private:
    // Name and former value; nullopt means the variable was not set.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Every shown label of the tree speaks words (no raw text key) and every
// shown object lies inside the screen.
void expectReadableAndOnScreen(engine::GameObject& root, const engine::ScreenInfo& screen) {
    // A hidden object hides its whole subtree, so its children are not visited either.
    if (!root.activeInHierarchy()) return;
    const engine::Rect r = root.transform().worldRect();
    EXPECT_GE(r.x, -0.5f) << root.name();
    EXPECT_GE(r.y, -0.5f) << root.name();
    EXPECT_LE(r.x + r.width, screen.width + 0.5f) << root.name();
    EXPECT_LE(r.y + r.height, screen.height + 0.5f) << root.name();
    // getString is expected to hand back ordinary words unchanged. If it returns something else,
    // the label holds a key that was never translated.
    if (const auto* label = root.getComponent<engine::Label>(); label && !label->text.empty())
        EXPECT_EQ(LanguageManager::getString(label->text), label->text) << root.name() << " shows the key " << label->text;
    for (engine::GameObject* child : root.children()) expectReadableAndOnScreen(*child, screen);
}

// The picture differs from the colour behind it somewhere inside the object.
bool drawsSomething(const engine::Texture2D& shot, engine::GameObject& object, engine::Color32 behind) {
    // World units are used directly as pixel positions. Sampling starts two pixels inside the
    // edge, so a neighbour touching the rim does not count; an object only four pixels wide gets
    // no samples and yields false.
    const engine::Rect r = object.transform().worldRect();
    for (int y = static_cast<int>(r.y) + 2; y < static_cast<int>(r.y + r.height) - 2; y += 3)
        for (int x = static_cast<int>(r.x) + 2; x < static_cast<int>(r.x + r.width) - 2; x += 3) {
            const engine::Color32 p = shot.getPixel32(x, y);
            // Sums the differences of the three colour channels and leaves out alpha. A shift of
            // 20 in each gives 60 and is not enough; 21 in each gives 63 and counts.
            if (std::abs(p.r - behind.r) + std::abs(p.g - behind.g) + std::abs(p.b - behind.b) > 60) return true;
        }
    return false;
}

// The test's game in a window of the virtual display, run frame by frame.
struct GameWindow {
    // Held by reference, so the game must be declared before the window and outlive it.
    TestGame& t;
    std::string whyNot;
    std::unique_ptr<engine::SdlBackend> window;
    // Declared after the window because it refers to it: members are destroyed in reverse order,
    // so the loop goes first.
    std::unique_ptr<engine::GameLoop> loop;

    GameWindow(TestGame& game, const std::string& display) : t(game) {
        // On failure the window and the loop both stay null and whyNot holds the message. Tests
        // must assert the window before they use the loop.
        window = engine::SdlBackend::create(t.scene.screen(), whyNot);
        if (!window) {
            whyNot = "no window on " + display + ": " + whyNot;
            return;
        }
        window->attach(t.scene);
        loop = std::make_unique<engine::GameLoop>(t.scene, *window);
    }
    // Counts scene time, not wall clock time, so the number of frames depends on how far each one
    // advances the scene.
    void framesFor(double seconds) {
        const double end = t.scene.time().time + seconds;
        while (t.scene.time().time < end) loop->frame();
    }
};

}  // namespace

TEST(MadnessWindow, TheMenuTheWaitingScreenAndTheTurnStartShowAsAPlayerSeesThem) {
    VirtualDisplay display("1280x1024x24");
    ASSERT_TRUE(display.running()) << "the window test needs its own X server: " << display.error();
    DisplayVariable variable(display.name());

    TempFolder folder;
    // The player is saved into the folder first, and the game built next on the same folder loads
    // that profile.
    zarnikel::testing::makeMadnessPlayer(folder.path(), 1);
    TestGame t(folder.path());
    GameWindow shown(t, display.name());
    ASSERT_TRUE(shown.window) << shown.whyNot;
    engine::SdlBackend* window = shown.window.get();
    engine::GameLoop& loop = *shown.loop;
    auto framesFor = [&](double seconds) { shown.framesFor(seconds); };

    // A generation the test holds until it has seen the waiting screen.
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool open = false;
    };
    // Shared because the generator keeps its own copy of the pointer, so the gate exists as long
    // as the generator does, whatever happens to this scope.
    auto gate = std::make_shared<Gate>();
    RandomManager& madness = *t.game->madness;
    // Must be in place before the level is launched below, which is when a generator is called
    // for.
    madness.generator = [gate](int rows, int columns, std::uint32_t seed, const engine::CancellationToken& token) {
        // Blocks the thread that makes the level, which therefore cannot be the test's own: that
        // one goes on drawing frames and opens the gate later.
        std::unique_lock lock(gate->mutex);
        gate->changed.wait(lock, [&] { return gate->open; });
        // Seeded once, outside the retry loop. Each new attempt carries on with the sequence;
        // seeding again would repeat the same failed attempt.
        engine::SeededRandom clues(seed);
        RandomManager::GeneratedLevel level;
        while (!level.succeeded()) level = RandomManager::generateMadnesslevelString(rows, columns, clues, token);
        return level;
    };

    t.game->screens->DisplayMadnessMenu(false);
    framesFor(1.5);
    engine::GameObject& menu = *t.game->screens->madnessMenu;
    // Brings the layout up to date so the rectangles read next match what is drawn.
    engine::Canvas::forceUpdateCanvases(t.scene);
    expectReadableAndOnScreen(menu, t.scene.screen());
    std::optional<engine::Texture2D> shot = window->captureScreen();
    ASSERT_TRUE(shot);
    // White is taken as the colour behind, so the button must show at least one sampled pixel
    // clearly different from white.
    EXPECT_TRUE(drawsSomething(*shot, *menu.find("MadnessPro"), {255, 255, 255, 255}));

    madness.LaunchMadnessLevelFromMainButton();
    // The gate is still closed, so the waiting screen stays up however long these frames take.
    framesFor(0.5);
    engine::GameObject& waiting = *madness.diceWaitingScreen;
    ASSERT_TRUE(waiting.activeInHierarchy());
    engine::Canvas::forceUpdateCanvases(t.scene);
    expectReadableAndOnScreen(waiting, t.scene.screen());
    shot = window->captureScreen();
    ASSERT_TRUE(shot);
    // A point of the bare backdrop. It proves the backdrop is dark and then serves as the colour
    // that the text and the button must stand out from.
    const engine::Color32 centre = shot->getPixel32(540, 1400);
    // The channels must average below 90: 80 + 85 + 100 = 265 passes, 270 does not.
    EXPECT_LT(centre.r + centre.g + centre.b, 3 * 90) << "the waiting screen's dark backdrop is not drawn";
    EXPECT_TRUE(drawsSomething(*shot, *madness.generatingText, centre));
    EXPECT_TRUE(drawsSomething(*shot, *madness.gobackButton, centre));

    {
        // Set under the lock, so the change cannot slip in between the generator's check of the
        // flag and its going to sleep, which would lose the wake-up.
        std::lock_guard lock(gate->mutex);
        gate->open = true;
    }
    gate->changed.notify_all();
    // The level is made on another thread in real time, so the limit is on the wall clock. Frames
    // keep running meanwhile, for the game to take over the finished level.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!(t.levelShown() && t.shown(t.game->game->randomProStartButton.get())) &&
           std::chrono::steady_clock::now() < end)
        loop.frame();
    // Tells a wait that ran out of time from one that ended with the button shown.
    ASSERT_TRUE(t.shown(t.game->game->randomProStartButton.get()));
    engine::Canvas::forceUpdateCanvases(t.scene);
    expectReadableAndOnScreen(*t.game->game->randomProStartButton, t.scene.screen());
    shot = window->captureScreen();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(drawsSomething(*shot, *t.game->game->randomProStartButton, {255, 255, 255, 255}));
}

TEST(MadnessWindow, TheCarouselTheFullMenuAndAVictoryPaintingShowInsideTheScreen) {
    VirtualDisplay display("1280x1024x24");
    ASSERT_TRUE(display.running()) << "the window test needs its own X server: " << display.error();
    DisplayVariable variable(display.name());

    TempFolder folder;
    // Season beta: its turns are the quickest to make and paint.
    zarnikel::testing::makeMadnessPlayer(folder.path(), 1, "beta", [](TestGame& first) {
        // This score and the three codes saved below come back on the menu as the season score's
        // text and three entries in the code list.
        first.settings().currentMadnessScore = 31250;
        for (const char* code : {"a.b.c.d.e", "1.1.1.1.1", "mh33.0.1.2.3.4.5.6.7.8"})
            EXPECT_TRUE(first.game->saves->saveMemory(code, std::string(code) == "1.1.1.1.1" ? "stripes" : ""));
    });
    TestGame t(folder.path());
    // The season's ultimate item, a box of the catalogue's look.
    CustomisationSO& catalogue = t.game->content->customisationSO;
    ASSERT_FALSE(catalogue.listOfBoxes.empty());
    // A copy, not a reference: push_back may move the vector's elements, and the box it was taken
    // from must keep its own name and id.
    CustomisationSO::CommonItemClass ultimate = catalogue.listOfBoxes.back();
    ultimate.name = "beta_ultimate";
    ultimate.id = 300;
    catalogue.listOfBoxes.push_back(ultimate);
    // From here on the same scene can advance in two ways: through the window's loop, which draws,
    // or through the test game's runFor.
    GameWindow shown(t, display.name());
    ASSERT_TRUE(shown.window) << shown.whyNot;
    engine::SdlBackend* window = shown.window.get();
    // The waits run headless; a few frames are drawn before each capture.
    auto drawn = [&] { shown.framesFor(0.1); };
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);

    // The carousel on its madness page.
    ASSERT_TRUE(t.click(t.game->widgets.playButton));
    t.runFor(1.5);
    zarnikel::testing::swipeCarousel(t, 0.8f, 0.3f);
    // Lets the carousel settle on its page; positions read during the slide could lie outside the
    // screen.
    t.runFor(0.5);
    drawn();
    engine::GameObject& playMenu = *t.game->screens->playMenu;
    engine::Canvas::forceUpdateCanvases(t.scene);
    engine::GameObject& madnessButton = *playMenu.find("Madness");
    expectReadableAndOnScreen(madnessButton, t.scene.screen());
    expectReadableAndOnScreen(*playMenu.find("ModeHeaderBar"), t.scene.screen());
    std::optional<engine::Texture2D> shot = window->captureScreen();
    ASSERT_TRUE(shot);
    // With this variable set to a folder, each capture is also written there as a PNG to look at;
    // unset, nothing is written and the checks stay the same.
    if (const char* keep = std::getenv("ZARNIKEL_KEEP_SHOTS")) engine::writePngFile(*shot, std::string(keep) + "/mode_carousel.png");
    EXPECT_TRUE(drawsSomething(*shot, madnessButton, {255, 255, 255, 255}));

    // The menu, every part of it.
    ASSERT_TRUE(t.click(madnessButton.getComponent<engine::Button>()));
    t.runFor(2);
    drawn();
    engine::GameObject& menu = *t.game->screens->madnessMenu;
    ASSERT_TRUE(menu.activeInHierarchy());
    engine::Canvas::forceUpdateCanvases(t.scene);
    expectReadableAndOnScreen(menu, t.scene.screen());
    const MadnessScreen& screen = *menu.getComponent<MadnessScreen>();
    EXPECT_EQ(screen.seasonscore->text, "31250");
    EXPECT_EQ(screen.levelCodeParentObject->children().size(), 3u);
    shot = window->captureScreen();
    ASSERT_TRUE(shot);
    if (const char* keep = std::getenv("ZARNIKEL_KEEP_SHOTS")) engine::writePngFile(*shot, std::string(keep) + "/madness_menu.png");
    ASSERT_TRUE(screen.itemUltimate->gameObject().activeInHierarchy());
    // Each name must match an object of the menu, since the result of find is dereferenced at
    // once. The failure message names the part that stayed blank.
    for (const char* part : {"UltimateItem", "MadnessPro", "ChestContent4", "ChestContent5", "TrainingButton", "SeedInputField"})
        EXPECT_TRUE(drawsSomething(*shot, *menu.find(part), {255, 255, 255, 255})) << part;
    EXPECT_TRUE(drawsSomething(*shot, *screen.levelCodeParentObject->children().front(), {255, 255, 255, 255}));

    // A run of two won turns that ends on the clock: its victory painting.
    // The first turn's win shows the turn's points in their bubble and the
    // run's points, best and season score, in words, on the screen.
    ASSERT_TRUE(t.click(screen.MadnessPro));
    // The level is generated while the game runs, so the test waits for the start button instead
    // of a fixed time.
    ASSERT_TRUE(zarnikel::testing::waitFor(t, [&] { return zarnikel::testing::turnReady(t); }));
    ASSERT_TRUE(zarnikel::testing::pressStart(t));
    t.solveLevel();
    t.runFor(1.5);
    // The win popup must be open before its labels are read; the time run above covers its
    // appearance.
    ASSERT_TRUE(t.popupShown());
    Game& game = *t.game->game;
    engine::GameObject& popup = t.game->popups->popupInfo->gameObject();
    ASSERT_TRUE(t.shown(game.madnessFakeBubble.get()));
    EXPECT_EQ(game.levelmadnessBonusPoint->text, "+250");
    for (engine::Label* figure : {game.randomProText.get(), game.randomProBestText.get(), game.randomProSeasonText.get()})
        EXPECT_TRUE(t.shown(&figure->gameObject())) << figure->gameObject().name();
    EXPECT_FALSE(t.shown(&game.finalTimeTxt->gameObject())) << "a madness turn shows no time";
    drawn();
    engine::Canvas::forceUpdateCanvases(t.scene);
    expectReadableAndOnScreen(popup, t.scene.screen());
    shot = window->captureScreen();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(drawsSomething(*shot, *game.madnessFakeBubble, {255, 255, 255, 255}));
    // Leads on to the second turn, which playTurn wins. The third is started but not solved, so
    // the run ends with two wins.
    ASSERT_TRUE(t.click(t.game->widgets.popupNext));
    ASSERT_TRUE(zarnikel::testing::playTurn(t));
    ASSERT_TRUE(zarnikel::testing::waitFor(t, [&] { return zarnikel::testing::turnReady(t); }));
    ASSERT_TRUE(zarnikel::testing::pressStart(t));
    // Leaves the third turn almost no time, so the clock ends the run without a long wait.
    t.game->game->setTimeFromStart(1);
    engine::GameObject* background = t.game->game->backgroundQuilmarMadness.get();
    ASSERT_NE(background, nullptr);
    // Looks every half second for up to 10 seconds of scene time and stops as soon as the painting
    // is active.
    for (int i = 0; i < 20 && !background->activeInHierarchy(); ++i) t.runFor(0.5);
    ASSERT_TRUE(background->activeInHierarchy());
    t.runFor(2);  // both pictures are in and the grid has shrunk to its size
    drawn();
    engine::Canvas::forceUpdateCanvases(t.scene);
    expectReadableAndOnScreen(*background, t.scene.screen());
    const auto& organizer = *background->getComponentInChildren<PersonalizedVictoryPaintingOrganizer>();
    // The mask cuts off whatever lies outside its rectangle, so this is the area where a picture
    // can really be seen.
    const engine::Rect view = background->getComponentInChildren<engine::Mask>()->transform().worldRect();
    shot = window->captureScreen();
    ASSERT_TRUE(shot);
    if (const char* keep = std::getenv("ZARNIKEL_KEEP_SHOTS")) engine::writePngFile(*shot, std::string(keep) + "/victory_painting.png");
    // Under it the run's end: its title and final points, in words, and no
    // time or coins (their pictures go with them).
    ASSERT_TRUE(t.shown(game.madnessVictoryLabel.get()));
    EXPECT_EQ(game.madnessVictoryLabel->getComponent<engine::Label>()->text, t.context.text("madness_run_over"));
    // The shown total is compared with the saved profile, so the test need not know how the points
    // add up.
    EXPECT_EQ(game.madnessFinalScore->gameObject().getComponent<engine::Label>()->text,
              std::to_string(t.profile().randomPoints));
    EXPECT_FALSE(t.shown(&game.finalTimeTxt->gameObject()));
    EXPECT_FALSE(t.shown(&game.winCoinsTxt->gameObject()));
    expectReadableAndOnScreen(popup, t.scene.screen());
    EXPECT_TRUE(drawsSomething(*shot, *game.madnessVictoryLabel, {255, 255, 255, 255}));
    // Blocks are numbered from 1, and there is one for each of the two turns won.
    for (int number = 1; number <= 2; ++number) {
        engine::GameObject& block = organizer.getParentForPainting(number)->gameObject();
        // Exactly one picture: none means the turn's painting is missing, and more would mean that
        // pictures pile up in the block.
        ASSERT_EQ(block.children().size(), 1u) << "block " << number;
        engine::GameObject& picture = *block.children().front();
        const engine::Rect shown = picture.transform().worldRect();
        // Both rectangles are upright, so two opposite corners inside the view put the whole
        // picture inside it.
        EXPECT_TRUE(view.contains(shown.min()) && view.contains(shown.max())) << "block " << number << " is clipped";
        EXPECT_TRUE(drawsSomething(*shot, picture, {255, 255, 255, 255})) << "block " << number;
    }
}
