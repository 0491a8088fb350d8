// The leaderboard screen and the save choice in a real window under a
// virtual display, against the game server, as a player sees them: drawn,
// on the screen, and no text key in place of its words.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include "data/ContentManager.h"
#include "data/TextDataSO.h"
#include "madness/GalleryScore.h"
#include "cat/CatAvatar.h"
#include "screens/scoreElement.h"
#include "online/AuthenticationManager.h"
#include "online/BoardEntries.h"
#include "platform/app/GameLoop.h"
#include "platform/cloud/CloudPath.h"
#include "platform/cloud/CloudTree.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/window/SdlBackend.h"
#include "screens/PopupInfo.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "support/CloudPlayers.h"
#include "support/EnvironmentOverride.h"
#include "support/RealTimeSteps.h"
#include "support/ScreenSight.h"
#include "support/TestGameServer.h"
#include "support/VirtualDisplay.h"

using namespace zarnikel::testing;

namespace {

// Every shown object of the tree lies on the screen and no shown label holds a text key.
int checkShown(engine::GameObject& object, const std::set<std::string>& keys, const engine::Rect& screen, const std::string& where) {
    // A hidden object ends the walk here, as its children are hidden with it.
    if (!object.activeInHierarchy()) return 0;
    EXPECT_TRUE(rectInside(object.transform().worldRect(), screen)) << where << ": " << object.name() << " is off the screen";
    int labels = 0;
    // Empty labels are neither checked nor counted, so the result is the number of labels that
    // show some text, this object's own included.
    if (auto* label = object.getComponent<engine::Label>(); label && !label->text.empty()) {
        EXPECT_FALSE(keys.count(label->text)) << where << ": " << object.name() << " shows the key " << label->text;
        ++labels;
    }
    for (engine::GameObject* child : object.children()) labels += checkShown(*child, keys, screen, where);
    return labels;
}

// The least number of labels keeps the check from passing on an empty screen, where the walk would
// find nothing wrong because it found nothing.
void expectReadableOnScreen(TestGame& t, engine::GameObject& root, const std::string& where, int labels) {
    // Every key the game knows, whatever table the server sent.
    std::set<std::string> keys;
    // The keys come from two places, the game's default table and the interface texts on disk; a
    // key from either one showing on a label is a failure.
    for (const LanguageStructClass& row : t.game->content->defaultTextDataSO->listOfLanguageStruct) keys.insert(row.Name);
    std::ifstream ui(std::string(ZARNIKEL_ASSETS_DIR) + "/texts/ui.json");
    const auto rows = engine::Json::parse(std::string(std::istreambuf_iterator<char>(ui), {})).value;
    for (const engine::Json& row : rows.elements()) keys.insert(row.getString("Name"));
    // Guards the check itself: if the file were missing, its keys would not be in the set and
    // labels showing them would pass.
    EXPECT_GT(rows.size(), 100u);
    EXPECT_GE(checkShown(root, keys, screenRect(t.scene), where), labels) << where;
}

// Counts the different colours on a grid of every seventh pixel, so a 70 x 70 picture gives 100
// samples. A window that drew nothing gives 1.
int colours(const engine::Texture2D& shot) {
    std::set<std::uint32_t> seen;
    for (int y = 0; y < shot.height(); y += 7)
        for (int x = 0; x < shot.width(); x += 7) {
            const engine::Color32 p = shot.getPixel32(x, y);
            // Red, green and blue packed into one number, alpha left out: 1, 2, 3 becomes
            // 0x010203.
            seen.insert((std::uint32_t(p.r) << 16) | (std::uint32_t(p.g) << 8) | p.b);
        }
    return static_cast<int>(seen.size());
}

// One row as the weekly board stores it. It goes in unranked; the test has the server rank the
// board afterwards.
engine::Json entry(std::int64_t score, const std::string& name) {
    engine::Json e = engine::Json::object();
    e.set("score", score);
    e.set("rank", "unranked");
    e.set("myCat", "4;1;2;1");
    e.set("username", name);
    return e;
}

}  // namespace

TEST(LeaderboardWindow, TheWeeklyBoardAndTheSaveChoiceAreReadableInTheWindow) {
    // The order of these locals matters: they are destroyed in reverse, so the loop, the window
    // and the game are gone before the server, the environment and the display they use.
    VirtualDisplay display("1280x1024x24");
    ASSERT_TRUE(display.running()) << "the window test needs its own X server: " << display.error();
    EnvironmentOverride environment;
    // Must come before the window is created, which then opens on the virtual display.
    environment.useDisplay(display.name());
    TestGameServer server;
    TempFolder folder;
    auto t = cloudPlayerOnTitle(folder.path(), GameServer(server.url()));
    ASSERT_TRUE(registerFromPanel(*t, "Tom", "tom@example.com", "whiskers1"));
    // The rows below are stored under week 1, so the game must have learned that week from the
    // server first.
    ASSERT_TRUE(runUntilWithin(t->scene, [&] { return t->settings().currentBrimselWeek == 1; }));
    {
        // The scope closes the test's own connection to the store before the game goes on talking
        // to the server.
        auto db = server.server().store().connection();
        engine::CloudTree tree(*db);
        db->transaction([&] {
            // Scores run from 300 to 615 in steps of 45. The player's own 444 falls between 435
            // and 480, and the nine entries are more than the six rows of a page.
            for (int i = 0; i < 8; ++i)
                tree.putInTransaction(*engine::CloudPath::parse(std::string(BoardEntries::WEEKLY_BOARD) + "/1/p" + std::to_string(i)),
                                      entry(300 + 45 * i, "Player " + std::to_string(i + 1)));
        });
    }
    AuthenticationManager::Instance->saveMyFirstBrimselLeaderboard(444);
    ASSERT_TRUE(runUntilWithin(t->scene, [&] { return t->settings().oldBrimselTime == 0; }));
    // Ranks at once instead of waiting for the server to do so, and after the wait above, so that
    // the player's score is there to be ranked.
    server.server().rankNow();
    t->settings().currentBrimselWeek = 2;

    std::string whyNot;
    const std::unique_ptr<engine::SdlBackend> window = engine::SdlBackend::create(t->scene.screen(), whyNot);
    ASSERT_TRUE(window) << "no window on " << display.name() << ": " << whyNot;
    window->attach(t->scene);
    engine::GameLoop loop(t->scene, *window);
    // A failed ASSERT in here leaves this lambda, not the test.
    auto shot = [&](engine::GameObject& screen, const char* where, int labels) {
        // Layout and canvases are brought up to date before the frame is drawn, so the captured
        // picture and the rectangles checked after it show the same state.
        engine::LayoutRebuilder::forceRebuildLayoutImmediate(screen);
        engine::Canvas::forceUpdateCanvases(t->scene);
        loop.frame();
        const std::optional<engine::Texture2D> frame = window->captureScreen();
        ASSERT_TRUE(frame) << where;
        EXPECT_GT(colours(*frame), 12) << where << " draws its texts and pictures";
        expectReadableOnScreen(*t, screen, where, labels);
    };

    ScreensManager& screens = *t->game->screens;
    screens.DisplayScoreMenu();
    GalleryScore& board = *screens.scoreMenu->getComponent<GalleryScore>();
    // A limit in scene time: if the sixth row never comes, the loop ends and the assertion below
    // reports it.
    const double end = t->scene.time().time + 10;
    while (t->scene.time().time < end && !board.scoreBoard->children()[5]->activeSelf()) {
        loop.frame();
        (void)runUntilWithin(t->scene, [] { return true; });
    }
    loop.runFor(1.5);
    ASSERT_TRUE(board.scoreBoard->children()[5]->activeSelf()) << "a whole page of rows";
    for (engine::GameObject* row : board.scoreBoard->children()) {
        const scoreElement* element = row->getComponent<scoreElement>();
        EXPECT_TRUE(element->avatar && element->avatar->cat->sprite) << "every row shows its small cat";
    }
    shot(*screens.scoreMenu, "the weekly board", 3 + 6 * 3);  // title, week, button; rank, name, score of six rows

    screens.quitScoreMenu(false);
    loop.runFor(1);
    PopupManager& popups = *t->game->popups;
    popups.displayPopupConnexionPanel();
    popups.lockConnexionConfirmButtons();
    // Opened by hand, with no second save behind it: the player's own experience against the
    // amount that makes level 12. The last line expects that level back in the text of the online
    // choice.
    popups.displayPopupConnexionConfirm(t->profile().sardines, experienceForLevel(t->profile(), 12));
    loop.runFor(1);
    ASSERT_TRUE(t->shown(popups.popupInfo->connexionConfirm.get()));
    shot(popups.popupInfo->gameObject(), "the save choice", 2);
    EXPECT_NE(popups.keepOnlineSaveText->text.find(" 12"), std::string::npos);
}
