// The maker's other games: which entries fill the three buttons, and the
// popup on the title against the game server on loopback.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "online/BrimselGamesList.h"
#include "online/BrimselGamesManager.h"
#include "platform/core/GameObject.h"
#include "platform/texture/Png.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/GameScene.h"
#include "support/RealTimeSteps.h"
#include "support/RecordingLauncher.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/TestGameServer.h"

using zarnikel::testing::TestGame;

namespace {

// Builds one entry with the name as its first attribute, which the reader requires. The address
// ends in the name, so shown() can get the name back from a slot.
std::string game(const std::string& name, const std::string& tags, const std::string& extra = "") {
    return "<game name=\"" + name + "\" url=\"https://games.test/" + name + "\" icon=\"https://games.test/" + name +
           ".png\" tags=\"" + tags + "\"" + extra + "/>";
}
// The list is wrapped as the reader expects it, with a # before the opening tag.
std::string reply(const std::string& games) { return "#<games>" + games + "</games>"; }

struct Shown {
    std::string title, slot0, slot1, slot2;  // each slot by its address
};
Shown shown(const BrimselGamesList& list) {
    auto name = [](const BrimselGamesList::Slot& s) { return s.url.empty() ? std::string() : s.url.substr(s.url.rfind('/') + 1); };
    return {list.title, name(list.slots[0]), name(list.slots[1]), name(list.slots[2])};
}

}  // namespace

// Tags are joined by underscores and compared with this game's own. In the first row a_b shares
// one tag with X and two with Z, while Y shares none and drops out. The expected rows put the
// closer game in the last slot: X before Z, and in the last row R with y before Q with y_y. A
// candidate without a common tag still fills a free slot, as P with q does.
TEST(OtherGamesList, TheFeaturedGameAndTheTwoClosestByTags) {
    struct Case {
        const char* what;
        std::string text;
        Shown expected;
    };
    const std::string own = game("Zarnikel", "a_b");
    const Case cases[] = {
        {"this game first: the second is featured, candidates after it",
         reply(own + game("F", "a_b") + game("X", "b_c") + game("Y", "d") + game("Z", "a_b")), {"F", "F", "X", "Z"}},
        {"ties keep the earlier entries", reply(own + game("F", "") + game("P", "a") + game("Q", "b") + game("R", "a")),
         {"F", "F", "P", "Q"}},
        {"this game is never a candidate", reply(game("F", "") + own + game("P", "q") + game("Zarnikel", "a_b_a_b")),
         {"F", "F", "P", ""}},
        {"entries before the featured one are never candidates",
         reply(own + game("F", "z") + game("P", "a")), {"F", "F", "P", ""}},
        {"only this game: nothing", reply(own), {"", "", "", ""}},
        {"an entry whose name is not first is skipped",
         reply(own + "<game url=\"https://games.test/Bad\" name=\"Bad\" icon=\"https://games.test/Bad.png\"/>" +
               game("F", "") + game("P", "a")),
         {"F", "F", "P", ""}},
        {"tags of this game come from its own entry, wherever it sits",
         reply(game("F", "") + game("P", "x") + game("Q", "y_y") + game("R", "y") + game("Zarnikel", "y")),
         {"F", "F", "R", "Q"}},
    };
    for (const Case& c : cases) {
        const BrimselGamesList list = BrimselGamesList::read(c.text, "Zarnikel");
        // Parsed tells that the text was readable, not that it gave a game: the row with this game
        // alone is parsed and leaves all slots empty.
        EXPECT_TRUE(list.parsed) << c.what;
        const Shown got = shown(list);
        EXPECT_EQ(got.title, c.expected.title) << c.what;
        EXPECT_EQ(got.slot0, c.expected.slot0) << c.what;
        EXPECT_EQ(got.slot1, c.expected.slot1) << c.what;
        EXPECT_EQ(got.slot2, c.expected.slot2) << c.what;
    }
}

// Covers an empty reply, error texts with and without the wrapping, an unclosed list and one with
// no entries. Each must leave title and slots empty, so that the popup gets nothing half filled.
TEST(OtherGamesList, RepliesThatGiveNothingAndAddressesThatAreRefused) {
    for (const std::string bad : {std::string(), std::string("#<games>Error</games>"), std::string("Error 500"),
                                  std::string("#<games><game name=\"F\"</games>"), std::string("<games/>")}) {
        const BrimselGamesList list = BrimselGamesList::read(bad, "Zarnikel");
        EXPECT_TRUE(list.title.empty()) << bad;
        for (const auto& slot : list.slots) EXPECT_TRUE(slot.icon.empty() && slot.url.empty()) << bad;
    }
    // Page and icon addresses are each refused by their scheme, while the entry keeps its place
    // and its title.
    const BrimselGamesList odd = BrimselGamesList::read(
        reply("<game name=\"F\" url=\"javascript:alert(1)\" icon=\"file:///etc/passwd\"/>"), "Zarnikel");
    EXPECT_EQ(odd.title, "F");
    EXPECT_TRUE(odd.slots[0].url.empty());
    EXPECT_TRUE(odd.slots[0].icon.empty()) << "only http(s) icons are fetched";
}

namespace {

// A content folder holding a games list, the icons it names, and one icon that is no picture.
struct GamesContent {
    TempFolder folder;
    // The whole folder is written in the constructor, so it is complete before a server is started
    // on it. Walk and Hunt get real pictures; broken.png exists and is served, but its bytes are
    // plain text, which makes decoding fail and not the download.
    GamesContent() {
        std::filesystem::create_directories(folder.path() / "games/icons");
        std::filesystem::copy_file(TestGameServer::sampleContent() / "games/icons/painters_walk.png",
                                   folder.path() / "games/icons/walk.png");
        std::filesystem::copy_file(TestGameServer::sampleContent() / "games/icons/photo_hunt.png",
                                   folder.path() / "games/icons/hunt.png");
        std::ofstream(folder.path() / "games/icons/broken.png") << "not a png";
        std::ofstream(folder.path() / "games/games.json") << R"([
          {"name": "Zarnikel", "url": "https://zarnikel.example/", "icon": "walk.png", "tags": ["puzzle", "cat"]},
          {"name": "Walk", "url": "https://games.example/walk", "icon": "walk.png", "tags": ["walk"]},
          {"name": "Broken", "url": "https://games.example/broken", "icon": "broken.png", "tags": ["puzzle"]},
          {"name": "Hunt", "url": "https://games.example/hunt", "icon": "hunt.png", "tags": ["puzzle", "cat"]}
        ])";
    }
};

// Minutes of game time in large steps: the waits only count time.
void skip(TestGame& game, double seconds) {
    // Steps whole seconds and rounds up: 2.5 takes three steps. Hardly any real time passes, so a
    // reply over the socket still needs runUntilWithin afterwards.
    for (double done = 0; done < seconds; done += 1) game.scene.step(1.0f);
}

}  // namespace

TEST(OtherGamesPopup, ButtonsFillAsTheirIconsArriveAndOpenTheirOwnGame) {
    GamesContent content;
    TestGameServer::Options options;
    options.content = content.folder.path();
    TestGameServer server(options);
    // Set up before the game, so that the recorder is there to take the launched command when a
    // button is clicked.
    zarnikel::testing::OpenerSeam opener;
    TempFolder root;
    TestGame game(root.path(), {1080, 1920}, GameServer(server.url()));
    ASSERT_TRUE(game.click(game.game->widgets.skipTutoButton, 6));
    BrimselGamesManager& manager = *game.game->otherGames;
    // Filled while the popup is closed: shown once it opens.
    auto shownButton = [&](int i) { return manager.MoreGameButtons[static_cast<std::size_t>(i)]->activeSelf(); };
    // Waits for the first and last button alone, as the middle one can't show while its icon is no
    // picture. activeSelf is the button's own flag and may be true while the popup around it is
    // closed.
    ASSERT_TRUE(zarnikel::testing::runUntilWithin(game.scene, [&] { return shownButton(0) && shownButton(2); }));

    // Walk is featured; Broken and Hunt follow in list order, and Broken's icon never decodes.
    EXPECT_EQ(manager.title, "Walk");
    // The address list keeps Broken at index 1 although its button stays hidden, so the same index
    // means the same game in buttons, titles, images and addresses.
    EXPECT_EQ(manager.moreGameUrl, (std::vector<std::string>{"https://games.example/walk", "https://games.example/broken",
                                                              "https://games.example/hunt"}));
    EXPECT_FALSE(shownButton(1));
    EXPECT_EQ(manager.moreGameTitle[0]->text, "Walk");
    ASSERT_TRUE(manager.MoreGameImage[2]->sprite);

    engine::GameObject* moreGames = game.game->titleMenu()->find("MoreGamesButton");
    ASSERT_TRUE(moreGames);
    ASSERT_TRUE(game.click(moreGames->getComponent<engine::Button>()));
    EXPECT_TRUE(game.shown(manager.MoreGamesPopup.get()));
    ASSERT_TRUE(game.click(manager.MoreGameButtons[2]->getComponent<engine::Button>()));
    // Stops the test when nothing was launched, since back() on an empty list is undefined. The
    // address is the last word of the last command.
    ASSERT_FALSE(opener.recorder->launched.empty());
    EXPECT_EQ(opener.recorder->launched.back().back(), "https://games.example/hunt");

    // The broken icon is asked again every 300 s; mended on the server, it shows.
    std::filesystem::copy_file(content.folder.path() / "games/icons/hunt.png", content.folder.path() / "games/icons/broken.png",
                               std::filesystem::copy_options::overwrite_existing);
    // One second past the waiting time makes the next attempt due. The fetch it starts takes real
    // time, hence the wait that follows.
    skip(game, BrimselGamesManager::RETRY_SECONDS + 1);
    EXPECT_TRUE(zarnikel::testing::runUntilWithin(game.scene, [&] { return shownButton(1); }));
}

// The address belongs to a server that has already gone, so the first attempt is refused.
// routineIndex must stay 0 until the waiting time is over and then rise by one.
TEST(OtherGamesPopup, ARefusedConnectionTriesAgainFiveMinutesLater) {
    std::string address;
    {
        TestGameServer gone;  // a port that answered once and is closed now
        address = gone.url();
    }
    TempFolder root;
    TestGame game(root.path(), {1080, 1920}, GameServer(address));
    BrimselGamesManager& manager = *game.game->otherGames;
    ASSERT_TRUE(zarnikel::testing::runUntilWithin(game.scene, [&] { return game.scene.time().time > 2; }));
    // With the wait above, about five seconds of game time have passed: enough for the first
    // attempt to fail, far too little for the next.
    game.runFor(3);
    EXPECT_EQ(manager.routineIndex, 0);
    // Together with the seconds already run this passes the waiting time once and not twice, so
    // the index must be exactly 1.
    skip(game, BrimselGamesManager::RETRY_SECONDS);
    EXPECT_EQ(manager.routineIndex, 1);
}
