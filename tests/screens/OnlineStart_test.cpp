/*
 * Starts the whole game once against a local server and once without, and checks what the remote
 * configuration changes. The canned replies are registered first, a saved player past the tutorial
 * is written next, and only then does the game under test start, because its start sends the
 * requests. The first test follows the configuration's numbers into the downloads, the saved
 * levels, the progress and the title's version label. The second makes the same start offline and
 * expects the defaults.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "data/ApplyRemoteConfigSettings.h"
#include "data/ContentManager.h"
#include "data/LocalInfo.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"
#include "data/versionName.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "screens/ButtonDisplayGallery.h"
#include "screens/ScreensManager.h"
#include "support/LoopbackServer.h"
#include "support/RealTimeSteps.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

using namespace std::chrono_literals;
using zarnikel::testing::LoopbackReply;
using zarnikel::testing::LoopbackRequest;
using zarnikel::testing::LoopbackServer;
using zarnikel::testing::runUntilWithin;
using zarnikel::testing::TestGame;

namespace {

// One 5 x 5 level document as the game server writes it.
std::string levelDocument(int tag) {
    // For tags from 0 up, tag % 24 stays within 0 to 23 and so differs from the 24 of the first
    // colour: tag 30 gives 6. Documents 24 tags apart are identical. Five line and column pairs
    // make the 5 x 5 size.
    std::string text = R"(<?xml version="1.0"?><level><backgroundColor r="1" g="1" b="1"/>)";
    text += R"(<colors r="0" g="0" b="0">24</colors>)";
    text += R"(<colors r="1" g="0" b="0">)" + std::to_string(tag % 24) + "</colors>";
    for (int i = 0; i < 5; ++i) text += "<line/><column/>";
    return text + "</level>";
}

// The documents follow the prefix without a separator, each with its own XML declaration; a count
// of 0 gives the prefix alone.
std::string levels(int count) {
    std::string body = "levels:";
    for (int i = 0; i < count; ++i) body += levelDocument(i);
    return body;
}

// A player past the tutorial, so that the launch button leads to the title.
void pastTheTutorial(const TempFolder& folder) {
    TestGame first(folder.path());
    first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
    first.game->saves->Save();
}

// Looks at direct children only and returns the first match or null, so a label nested deeper is
// not found.
const engine::GameObject* labelled(const engine::GameObject& root, const std::string& name) {
    for (const engine::GameObject* child : root.children())
        if (child->name() == name) return child;
    return nullptr;
}

}  // namespace

// A start with the game server up: the remote configuration's counts start
// the downloads of what the built-in content lacks, and the title's version
// label is checked against the configuration's version.
TEST(OnlineStart, TheRemoteCountsDownloadTheirGalleriesAndTheVersionIsChecked) {
    // Declared before the game, so it is destroyed after it and can answer as long as the game
    // runs.
    LoopbackServer server;
    server.route(ApplyRemoteConfigSettings::CONFIG_PATH,
                 LoopbackReply::text(R"({"basic_number_of_galleries": 2, "year_number_of_difficulties": 2,
                                        "year_number_of_galleries": 0, "fresco_number_of_paintings": 2,
                                        "story_number_of_paintings": 6, "season_name": "Pirate",
                                        "game_version": "99.0", "TextNews": 0})"));
    server.route("/quilmar/get_basic_gallery.php", LoopbackReply::text(levels(20)));
    server.route("/quilmar/get_fresco_painting.php", LoopbackReply::text(levels(40)));
    TempFolder folder;
    pastTheTutorial(folder);
    engine::LogCapture log;
    TestGame t(folder.path(), {1080, 1920}, GameServer(server.url(), 1500ms));
    ContentManager& content = *t.game->content;

    const PaintingsSO& basic = *t.settings().basicPaintingSo;
    const PaintingsSO& fresco = *t.settings().frescoPaintingSo;
    // Taken before the scene is stepped, so the 20 awaited below are the downloaded ones.
    const int basicBefore = basic.GetNumberOfPainting();
    // A hit only shows that a request arrived; the painting counts show that its levels were taken
    // in, so the wait needs both.
    ASSERT_TRUE(runUntilWithin(t.scene, [&] {
        return t.game->remoteConfig->answered() && server.hits("/quilmar/get_basic_gallery.php") >= 1 &&
               server.hits("/quilmar/get_fresco_painting.php") >= 1 && basic.GetNumberOfPainting() == basicBefore + 20 &&
               fresco.GetNumberOfPainting() == 2;
    }, 15s));
    // answered() also turns true offline, as the next test shows, so the origin is what tells a
    // server's reply from a fallback.
    EXPECT_EQ(t.game->remoteConfig->origin(), engine::RemoteConfig::Origin::Remote);
    EXPECT_EQ(content.NumberOfBasicGalleriesRemote(), 2);
    EXPECT_EQ(server.hits("/quilmar/get_basic_gallery.php"), 1) << "only the missing gallery";
    // The downloaded levels are saved, and the progress has room for them.
    EXPECT_TRUE(t.storage.isFile(t.game->saves->filenameBasicLvl));
    EXPECT_GE(t.profile().paintingsData[Constants_quilmar::BASIC_PAINTING].timePerLevel.size(),
              static_cast<std::size_t>(basic.GetNumberOfLevel()));
    EXPECT_EQ(t.game->screens->RemoteMadnessSeason(), "Pirate");

    // The title shows the build's version in red with both warnings: 99.0 is newer.
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);
    versionName& version = *t.game->versionLabel;
    EXPECT_EQ(version.remoteVersionNumber, "99.0");
    const std::string shown = "<color=#FF5656>v" + engine::Application::version() + "</color>";
    EXPECT_EQ(version.versionNumberText, shown);
    // Reads the label in the title menu as well, since the component's own field does not show
    // that the text reached the screen.
    const auto* label = labelled(*t.game->titleMenu(), "Version");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getComponent<engine::Label>()->text, shown);
    EXPECT_TRUE(t.shown(version.WarningMessage.get()));
    EXPECT_TRUE(t.shown(version.SmallWarningMessage.get()));
    EXPECT_EQ(t.settings().currentSeason, "no_season") << "the madness season is off for an outdated build";
    // The basic button came out of its waiting state.
    EXPECT_TRUE(t.game->screens->basicPaintingsButton->hasDoneSynchro);
}

TEST(OnlineStart, OfflineTheVersionLabelIsPlainAndNoCountIsPushed) {
    TempFolder folder;
    pastTheTutorial(folder);
    TestGame t(folder.path());
    ASSERT_TRUE(runUntilWithin(t.scene, [&] { return t.game->remoteConfig->answered(); }, 5s));
    // 35 differs from the 2 the server sends in the test above, so a count pushed by mistake would
    // show.
    EXPECT_EQ(t.game->content->NumberOfBasicGalleriesRemote(), 35) << "the content manager's default stays";
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);
    versionName& version = *t.game->versionLabel;
    EXPECT_EQ(version.versionNumberText, "v" + engine::Application::version());
    EXPECT_FALSE(t.shown(version.WarningMessage.get()));
}
