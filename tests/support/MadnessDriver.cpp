/*
 * Walks the madness mode through the menus and buttons a player touches. A save is written by one
 * short-lived game; a game later started on the same folder goes from the title to the madness
 * menu and then plays turn after turn. Steps that can fail hand back an AssertionResult, so the
 * first failure ends the chain and its message reaches the test.
 */
#include "support/MadnessDriver.h"

#include <chrono>
#include <thread>

#include "board/Board.h"
#include "board/Game.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"

#include "madness/QuilmaniaScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "screens/ScreensManager.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace zarnikel::testing {

// The game made here ends with this call, so only what Save writes under `root` outlasts it.
// `more` runs after the tutorial, ticket and season values are set and before the save, so it can
// override them and its own changes are kept.
void makeMadnessPlayer(const std::filesystem::path& root, int tickets, const std::string& season,
                       const std::function<void(TestGame&)>& more) {
    TestGame first(root);
    first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
    first.profile().quilmaniaTickets = tickets;
    first.settings().currentSeason = season;
    if (more) more(first);
    first.game->saves->Save();
}

// Null when there is no play menu, no "ModeCarousel" object under it, or no QuilmaniaScreen on
// that object, so callers must check the result.
QuilmaniaScreen* modeCarousel(TestGame& t) {
    engine::GameObject* menu = t.game->screens->playMenu.get();
    engine::GameObject* view = menu ? menu->find("ModeCarousel") : nullptr;
    return view ? view->getComponent<QuilmaniaScreen>() : nullptr;
}

void swipeCarousel(TestGame& t, float fromX, float toX) {
    QuilmaniaScreen* carousel = modeCarousel(t);
    if (!carousel) {
        ADD_FAILURE() << "no mode carousel on the play menu";
        return;
    }
    // The layout is brought up to date before the rectangle is read, since the drag's end points
    // are computed from it.
    engine::Canvas::forceUpdateCanvases(t.scene);
    const engine::Rect r = carousel->transform().worldRect();
    // On a carousel at x = 0 and 1000 wide, a swipe from 0.8 to 0.2 drags from x = 800 to x = 200,
    // at 15% of the height from the rectangle's y.
    const float y = r.y + r.height * 0.15f;
    dragFromTo(t.scene, {r.x + r.width * fromX, y}, {r.x + r.width * toX, y}, 12);
    t.runFor(1);
}

::testing::AssertionResult openMadnessMenu(TestGame& t) {
    if (auto r = t.launchToTitle(); !r) return r;
    t.runFor(1);
    if (auto r = t.click(t.game->widgets.playButton); !r) return r;
    t.runFor(1);
    // The finger moves left, which turns the carousel to a later page; the madness button is
    // looked up after this.
    swipeCarousel(t, 0.8f, 0.2f);
    engine::GameObject* madness = t.game->screens->playMenu->find("Madness");
    if (auto r = t.click(madness ? madness->getComponent<engine::Button>() : nullptr); !r) return r;
    t.runFor(1);
    if (!t.shown(t.game->screens->madnessMenu.get())) return ::testing::AssertionFailure() << "no madness menu";
    return ::testing::AssertionSuccess();
}

bool waitFor(TestGame& t, const std::function<bool()>& done, double realSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    // The condition is tested before the clock, so one that already holds returns true without
    // stepping a frame, whatever the limit.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        t.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Both parts are needed: the level view must be up and its start button visible on it.
bool turnReady(TestGame& t) { return t.levelShown() && t.shown(t.game->game->randomProStartButton.get()); }

::testing::AssertionResult pressStart(TestGame& t) {
    engine::GameObject* start = t.game->game->randomProStartButton.get();
    if (!start || !t.shown(start)) return ::testing::AssertionFailure() << "no start button";
    engine::Canvas::forceUpdateCanvases(t.scene);
    // A quick tap, pressed and released within one frame: the press is the
    // start button's, not a stroke on the cell under it.
    clickAt(t.scene, screenCenter(*start));
    t.frames(2);
    // The button hides once the turn has started, so one that is still visible means the tap was
    // not taken.
    if (t.shown(start)) return ::testing::AssertionFailure() << "the start button did not start the turn";
    const std::string cells = t.game->board->getSlotsInStrings();
    // An unpainted board has the same character in each cell: "0000" passes, while "0010" differs
    // from its first character at index 2 and fails.
    if (cells.find_first_not_of(cells.front()) != std::string::npos)
        return ::testing::AssertionFailure() << "the tap on the start button painted the board: " << cells;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult playTurn(TestGame& t) {
    if (!waitFor(t, [&] { return turnReady(t); })) return ::testing::AssertionFailure() << "no turn launched";
    if (auto r = pressStart(t); !r) return r;
    t.solveLevel();
    // Gives the win popup time to appear after the last cell is painted.
    t.runFor(1.5);
    if (!t.popupShown())
        return ::testing::AssertionFailure() << "no win popup: the board holds " << t.game->board->getSlotsInStrings()
                                             << " for " << t.game->game->currentLevelStruct.slots;
    return t.click(t.game->widgets.popupNext);
}

}  // namespace zarnikel::testing
