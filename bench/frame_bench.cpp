// Frame time of a level in play, in the real window: a returning player's
// game goes from the launch screen through the basic gallery into a 15 x 10
// level, then for a minute of real time the frame loop runs at the game's
// frame rate while scripted strokes paint a line of cells and erase it again,
// line after line. Prints the frame interval and the drawing time (p50, p99)
// of that minute, as the window measures them.
//
//   frame_bench [--seconds S]      S seconds of play (default 60); needs a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" ./build/bench/bench/frame_bench
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "board/Board.h"
#include "board/BoardUI.h"
#include "board/Game.h"
#include "board/Slot.h"
#include "board/pencilToggleManager.h"
#include "data/DataContext.h"
#include "data/GameServer.h"
#include "data/LocalInfo.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "platform/app/GameLoop.h"
#include "platform/core/Scene.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiRaycast.h"
#include "platform/window/SdlBackend.h"
#include "screens/GameScene.h"
#include "screens/LevelSelection.h"
#include "screens/ScreensManager.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLines = 15, kColumns = 10;
constexpr int kFramesPerCell = 2;  // a finger crossing a cell in about 33 ms at 60 fps

// The game's files for the run: a fresh folder, gone afterwards.
class RunFolder {
public:
    // mkdtemp replaces the six X characters in the string itself, so pattern holds the real folder
    // name once it succeeds. On failure path_ stays empty, which is the sign main tests before it
    // goes on.
    RunFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zarnikel-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~RunFolder() {
        // The error_code form of remove_all reports a failed removal without throwing, which
        // matters inside a destructor. The empty test keeps a folder that was never made out of
        // it.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The settings hold pointers to both stores, so the caller must keep them alive for as long as the
// game built from these settings uses them.
GameSceneSettings settingsFor(engine::Storage& storage, engine::KeyValueStore& oldSave) {
    GameSceneSettings settings;
    settings.storage = &storage;
    settings.keyValueStore = &oldSave;
    settings.server = GameServer();  // offline: the measure is the game's, not the network's
    settings.assetsFolder = ZARNIKEL_ASSETS_DIR;
    return settings;
}

// A player past the tutorial who has answered the privacy question, saved as the game saves.
void saveReturningPlayer(const std::filesystem::path& root) {
    // A whole game is built over the folder just to write one save. Everything here is local, so
    // the game goes first and the storage last, all before main opens its own storage on the same
    // folder.
    engine::Storage storage(root);
    engine::KeyValueStore oldSave(storage, "prefs.kv");
    DataContext context;
    DataContext::Scope scope(context);
    engine::Scene scene;
    scene.screen() = {1080, 1920};
    auto game = GameScene::build(scene, settingsFor(storage, oldSave));
    // One frame runs before the fields are written, so anything that frame sets up in them comes
    // before these values and cannot replace them in the save.
    scene.step(1.0f / 60);
    game->saves->playerInfo.tutoState = Constants_quilmar::MAGIC_BRUSH;
    game->saves->localInfo.didAsk = true;
    game->saves->Save();
}

// The window, with the run's script adding its pointer events to the
// window's own each frame.
class ScriptedWindow : public engine::Backend {
public:
    // Only a reference is kept, so the window must outlive this wrapper. Apart from pollInput,
    // each override just passes the call on.
    explicit ScriptedWindow(engine::SdlBackend& window) : window_(window) {}
    std::function<void(engine::Scene&)> script;

    bool realTime() const override { return window_.realTime(); }
    void pollInput(engine::Scene& scene) override {
        window_.pollInput(scene);
        // The script runs after the window's own events, so its pointer events join the same
        // frame's input. The test is needed because calling an empty std::function throws, and
        // main leaves the script empty between clicks.
        if (script) script(scene);
    }
    void present(engine::Scene& scene) override { window_.present(scene); }
    std::optional<engine::Texture2D> captureScreen() override { return window_.captureScreen(); }
    void setScreenMaySleep(bool maySleep) override { window_.setScreenMaySleep(maySleep); }
    void setTargetFrameRate(int framesPerSecond) override { window_.setTargetFrameRate(framesPerSecond); }

private:
    engine::SdlBackend& window_;
};

engine::Vec2 centreOf(engine::GameObject& object) { return object.transform().worldRect().center(); }

int countObjects(const engine::GameObject& object, bool activeOnly) {
    // An inactive object ends the walk for its whole subtree, as nothing below it can be active in
    // the hierarchy. A root with one active child and one inactive child that has three children
    // of its own counts 6 in all, 2 active.
    if (activeOnly && !object.activeInHierarchy()) return 0;
    int n = 1;
    for (const engine::GameObject* child : object.children()) n += countObjects(*child, activeOnly);
    return n;
}

// Objects in the scene, and those of them active: what each frame walks and draws.
std::pair<int, int> sceneObjects(const engine::Scene& scene) {
    int all = 0, active = 0;
    for (const engine::GameObject* root : scene.roots()) {
        all += countObjects(*root, false);
        active += countObjects(*root, true);
    }
    return {all, active};
}

// Walks up the parents from the hit, so a hit on a label or picture inside a button counts as a
// hit on the button. A null hit gives false.
bool isAtOrBelow(const engine::GameObject* hit, const engine::GameObject& object) {
    for (const engine::GameObject* o = hit; o; o = o->parent())
        if (o == &object) return true;
    return false;
}

// One pointer action a frame: the strokes of the measured minute.
class StrokeScript {
public:
    // colours must be at least 2, because plan() takes a remainder by colours - 1. The game is
    // held by reference and must outlive the script.
    StrokeScript(GameScene& game, int colours) : game_(game), colours_(colours) {}

    int rounds() const { return round_; }

    void operator()(engine::Scene& scene) {
        // plan() queues at least one step on each path, so front() is valid here. The steps touch
        // only the input and not the queue, so the one being run stays in place until it is
        // erased.
        if (steps_.empty()) plan();
        steps_.front()(scene.input());
        steps_.erase(steps_.begin());
    }

private:
    using Step = std::function<void(engine::Input&)>;

    Slot* cell(int line, int column) const { return game_.board->getSlot(line, column); }

    // The position is worked out when the step runs, not when it is queued, so a toggle that has
    // moved meanwhile is still hit. A null object sends nothing but still takes its three frames,
    // one for the tap and two idle, so the rhythm of a round stays the same.
    void tap(engine::GameObject* object) {
        steps_.push_back([object](engine::Input& input) {
            if (!object) return;
            const engine::Vec2 at = centreOf(*object);
            input.pointerDown(at);
            input.pointerUp(at);
        });
        wait(2);
    }
    void wait(int frames) {
        for (int i = 0; i < frames; ++i) steps_.push_back([](engine::Input&) {});
    }
    // One stroke takes 24 frames: 1 for the press, 9 further columns at 2 frames each, 1 for the
    // release and 4 idle. With a tap of 3 frames before each of its two strokes, a round is 54
    // frames, or 0.9 s at 60 fps.
    void strokeLine(int line) {
        steps_.push_back([this, line](engine::Input& input) {
            if (Slot* s = cell(line, 0)) input.pointerDown(centreOf(s->gameObject()));
        });
        for (int column = 1; column < kColumns; ++column) {
            // The move itself is one of the frames spent on a cell, so only the remaining
            // kFramesPerCell - 1 are idle.
            wait(kFramesPerCell - 1);
            steps_.push_back([this, line, column](engine::Input& input) {
                if (Slot* s = cell(line, column)) input.pointerMove(centreOf(s->gameObject()));
            });
        }
        // The release comes at the last column, where the pointer already is, so it adds no
        // further movement to the stroke.
        steps_.push_back([this, line](engine::Input& input) {
            if (Slot* s = cell(line, kColumns - 1)) input.pointerUp(centreOf(s->gameObject()));
        });
        wait(4);
    }
    // The next line painted in the next colour, then erased.
    void plan() {
        BoardUI* ui = game_.board->boardUI.get();
        // Colour index 0 is left out. With 4 colours, rounds 0, 1, 2, 3 take colours 1, 2, 3, 1,
        // while the line goes from 0 to 14 and starts over.
        const int colour = 1 + round_ % (colours_ - 1);
        const int line = round_ % kLines;
        // The round is counted before the check below, so a colour without a pencil is passed over
        // and the next plan tries another. The single idle step there keeps the queue from being
        // empty.
        ++round_;
        if (!ui || colour >= static_cast<int>(ui->listOfTogglePencils.size())) {
            wait(1);
            return;
        }
        // The queued steps keep plain pointers to these toggles, so the board must not destroy
        // them while a round is still being played.
        pencilToggleManager* pencil = ui->listOfTogglePencils[static_cast<std::size_t>(colour)].get();
        tap(pencil ? &pencil->gameObject() : nullptr);
        strokeLine(line);
        pencilToggleManager* eraser = ui->erasertoggle.get();
        tap(eraser ? &eraser->gameObject() : nullptr);
        strokeLine(line);
    }

    GameScene& game_;
    int colours_;
    int round_ = 0;
    std::vector<Step> steps_;
};

}  // namespace

int main(int argc, char** argv) {
    double seconds = 60;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            // atof gives 0 for text that is not a number, so such an argument is caught by the
            // range check after the loop.
            seconds = std::atof(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: frame_bench [--seconds S]   (in a window: needs a display)\n");
            return 2;
        }
    }
    // Written as a negation so that NaN is refused too: each comparison with NaN is false, and
    // seconds <= 0 would let it through.
    if (!(seconds > 0)) {
        std::fprintf(stderr, "frame_bench: --seconds needs a number above 0\n");
        return 2;
    }

    // Declared before the storage, the window and the game, so it is destroyed after them and the
    // folder is removed only when they are gone. This holds for the early returns below as well.
    RunFolder folder;
    if (folder.path().empty()) {
        std::fprintf(stderr, "frame_bench: cannot make a temporary folder\n");
        return 1;
    }
    // This has to come before the game below is built, since that game is meant to find the save
    // in the folder.
    saveReturningPlayer(folder.path());

    engine::Storage storage(folder.path());
    engine::KeyValueStore oldSave(storage, "prefs.kv");
    DataContext context;
    DataContext::Scope scope(context);
    engine::Scene scene;
    scene.screen() = {1080, 1920};
    std::string whyNot;
    const std::unique_ptr<engine::SdlBackend> window = engine::SdlBackend::create(scene.screen(), whyNot);
    if (!window) {
        std::fprintf(stderr, "frame_bench: no window (%s); run it on a desktop or under xvfb-run\n", whyNot.c_str());
        return 1;
    }
    window->attach(scene);
    const auto game = GameScene::build(scene, settingsFor(storage, oldSave));
    ScriptedWindow backend(*window);
    engine::GameLoop loop(scene, backend);

    // The way in is not measured: its frames run unpaced.
    auto frameUntil = [&](const std::function<bool()>& done, double limit) {
        // The limit counts scene time, not real time. The condition is tested before the deadline,
        // so one that comes true in the very last frame still counts as reached.
        const double end = scene.time().time + limit;
        while (!done()) {
            if (scene.time().time >= end) return false;
            loop.frame();
        }
        return true;
    };
    auto clickable = [&](engine::Button* button) {
        // The input mask is checked as well as the button, because a usable button cannot be
        // pressed while the mask is shown.
        if (!button || !button->isUsable() || ScreensManager::isShown(game->screens->inputMask)) return false;
        // The layout is brought up to date first, so the centre read next belongs to the current
        // state of the screen. A centre outside 0 to 1080 across means the button is beside the
        // visible page, and the hit test then refuses one that is covered by something else.
        engine::Canvas::forceUpdateCanvases(scene);
        const engine::Vec2 at = centreOf(button->gameObject());
        return at.x >= 0 && at.x < 1080 && isAtOrBelow(engine::topMostUI(scene, at), button->gameObject());
    };
    auto click = [&](engine::Button* button, const char* what) {
        if (!frameUntil([&] { return clickable(button); }, 8)) {
            std::fprintf(stderr, "frame_bench: the %s never became clickable\n", what);
            return false;
        }
        const engine::Vec2 at = centreOf(button->gameObject());
        // The done flag lives inside the lambda, hence mutable, and lets the click through once
        // however often the script is called. The script is removed after the one frame so that it
        // cannot press anything on the next screen.
        backend.script = [at, done = false](engine::Scene& s) mutable {
            if (done) return;
            s.input().pointerDown(at);
            s.input().pointerUp(at);
            done = true;
        };
        loop.frame();
        backend.script = nullptr;
        return true;
    };
    if (!click(game->widgets.launchButton.get(), "launch button")) return 1;
    if (!click(game->widgets.basicGallery.get(), "basic gallery button")) return 1;
    if (!frameUntil([&] { return game->levelSelection->gameObject().activeInHierarchy(); }, 3)) {
        std::fprintf(stderr, "frame_bench: no level selection\n");
        return 1;
    }

    // The first 15 x 10 painting of the basic gallery, started as its tile starts it.
    const PaintingsSO* basic = game->saves->localInfo.basicPaintingSo.get();
    // Points into the gallery's own list, which must stay unchanged until the end of main, where
    // the painting's id is printed.
    const PaintingStructClass* painting = nullptr;
    if (basic)
        for (const PaintingStructClass& p : basic->listOfPainting)
            if (!p.levelsStruct.empty() && p.levelsStruct.front().numberOfColumns == kColumns &&
                p.levelsStruct.front().slots.size() == static_cast<std::size_t>(kLines * kColumns)) {
                painting = &p;
                break;
            }
    if (!painting) {
        std::fprintf(stderr, "frame_bench: the basic gallery has no %d x %d level\n", kLines, kColumns);
        return 1;
    }
    game->screens->startLevelLaunch(*painting, painting->levelsStruct.front(), false, false);
    // The launch is over only when the game object is active, the last slot of the board exists
    // and the input mask is gone. Strokes sent earlier could miss the board.
    const bool started = frameUntil(
        [&] {
            return game->game->gameObject().activeInHierarchy() && game->board->getSlot(kLines - 1, kColumns - 1) &&
                   !ScreensManager::isShown(game->screens->inputMask);
        },
        5);
    if (!started) {
        std::fprintf(stderr, "frame_bench: the level did not start\n");
        return 1;
    }
    // The condition is never true, so this simply runs 1.5 s of scene time, and the false it
    // returns is expected.
    frameUntil([] { return false; }, 1.5);  // the board's entrance ends

    // The measured minute, paced by the frame loop as the game runs.
    StrokeScript strokes(*game, static_cast<int>(painting->levelsStruct.front().colors.size()));
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(seconds));
    int mostPainted = 0;
    backend.script = [&](engine::Scene& s) {
        // The quit is only requested here, so this frame still plays its step and its count before
        // the loop ends.
        if (Clock::now() >= end) s.requestQuit();
        strokes(s);
        int painted = 0;
        for (int line = 0; line < kLines; ++line)
            for (int column = 0; column < kColumns; ++column)
                if (Slot* cell = game->board->getSlot(line, column); cell && cell->currentColorIndex >= 0) ++painted;
        // The highest count is kept because the lines are erased again, so a count taken at the
        // end would depend on where in a round the run stopped.
        mostPainted = std::max(mostPainted, painted);
    };
    const auto objectsBefore = sceneObjects(scene);
    // Drops the frame times gathered on the way in, which ran unpaced. The object counts are taken
    // outside the measured stretch so that walking the scene does not add to a frame.
    window->resetFrameTimes();
    loop.run();
    const auto objectsAfter = sceneObjects(scene);

    const engine::FrameTimes& frames = window->frameIntervals();
    const engine::FrameTimes& draws = window->drawTimes();
    std::printf("frame_bench: painting %d (%d x %d), %.0f s, %zu frames at a target of %d fps, %s renderer\n",
                painting->id, kLines, kColumns, seconds, draws.count(), window->targetFrameRate(),
                window->rendererName().c_str());
    // The percentiles come in seconds and are printed in milliseconds.
    std::printf("frame interval p50 %.2f ms, p99 %.2f ms; drawing p50 %.2f ms, p99 %.2f ms\n",
                frames.percentile(0.5) * 1000, frames.percentile(0.99) * 1000, draws.percentile(0.5) * 1000,
                draws.percentile(0.99) * 1000);
    std::printf("%d strokes painted and erased a line; up to %d cells painted at once\n", strokes.rounds(),
                mostPainted);
    std::printf("objects in the scene (active): %d (%d) at the start, %d (%d) at the end\n", objectsBefore.first,
                objectsBefore.second, objectsAfter.first, objectsAfter.second);
    return 0;
}
