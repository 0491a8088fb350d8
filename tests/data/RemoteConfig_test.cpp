/*
 * Runs the game's remote configuration against a loopback server and checks which values reach the
 * content manager, the settings and the other listeners. An answer can come from the server, from
 * the cached copy of an earlier reply, or from built-in defaults, and a reply must pass size,
 * depth and count checks before it is used or cached. Each Start object acts as one launch; the
 * storage belongs to the fixture, so the cache carries over from one launch to the next within a
 * test. The last tests cover version comparison and the label that warns of an outdated build.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "data/ApplyRemoteConfigSettings.h"
#include "data/ContentManager.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "data/VersionNumber.h"
#include "data/versionName.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/storage/Storage.h"
#include "support/LoopbackServer.h"
#include "support/RealTimeSteps.h"
#include "support/RecordingDataContext.h"
#include "support/TempFolder.h"

using namespace std::chrono_literals;
using zarnikel::testing::LoopbackReply;
using zarnikel::testing::LoopbackServer;
using zarnikel::testing::runUntilWithin;
using Origin = engine::RemoteConfig::Origin;

namespace {

// Records what the configuration hands to its listeners. The starting values differ from the
// defaults the tests expect ("no_season", an empty version), so a listener that was never called
// cannot look like one that received a default.
struct Pushed {
    int dezova = -1, dezova2 = -1, eventId = -1, news = -1, seasons = 0;
    std::string season = "unset", version = "unset";
};

// One start of the game: the content manager (its downloads answered by the
// loopback server), the settings and profile, and the remote configuration.
struct Start {
    // Declared first because the next member is a reference to a component that lives in this
    // scene.
    engine::Scene scene;
    ContentManager& content = scene.createObject("content").addComponent<ContentManager>(ZARNIKEL_ASSETS_DIR);
    LocalInfo settings;
    PlayerInfo profile;
    Pushed pushed;
    ApplyRemoteConfigSettings* remote = nullptr;

    Start(RecordingDataContext& recorded, engine::Storage& storage, const std::string& host) {
        recorded.context.localInfo = &settings;
        recorded.context.profile = &profile;
        content.server = GameServer(host, 1500ms);
        auto& object = scene.createObject("remote");
        // Kept inactive while the component is added and its targets are filled in. Activating it
        // is what sets it going, and a target assigned after that could miss its value.
        object.setActive(false);
        remote = &object.addComponent<ApplyRemoteConfigSettings>(storage, host);
        RemoteConfigTargets& t = remote->targets;
        t.itemManager = [this](int a, int b, int e) { pushed.dezova = a, pushed.dezova2 = b, pushed.eventId = e; };
        t.remoteMadnessSeason = [this](const std::string& s) { pushed.season = s; };
        t.remoteVersion = [this](const std::string& v) { pushed.version = v; };
        t.secondaryNews = [this](int id) { pushed.news = id; };
        t.initiateRandomSeason = [this] { ++pushed.seasons; };
        object.setActive(true);
        // Waits for the answer and also for running routines to end, because downloads started by
        // the answer may still be under way. EXPECT is used because the fatal ASSERT macros cannot
        // be used in a constructor.
        EXPECT_TRUE(runUntilWithin(scene, [&] { return remote->answered() && scene.runningRoutineCount() == 0; }));
    }
};

struct RemoteConfiguration : testing::Test {
    LoopbackServer server;
    RecordingDataContext recorded;
    TempFolder folder;
    // Built from the folder's path, so it has to be declared after the folder.
    engine::Storage storage{folder.path()};
    engine::LogCapture log;
};

}  // namespace

TEST_F(RemoteConfiguration, TheServersValuesArePushedAndCached) {
    Start start(recorded, storage, server.url());
    EXPECT_EQ(start.remote->origin(), Origin::Remote);
    EXPECT_EQ(start.content.NumberOfBasicGalleriesRemote(), 1);
    EXPECT_EQ(start.content.NumberOfYearsDifficultiesRemote(), 3);
    // The number of year difficulties has to reach the settings' painting data as well as the
    // content manager.
    EXPECT_EQ(start.settings.yearsPaintingSo->numberOfDifficulties, 3);
    EXPECT_EQ(start.content.NumberOfFrescoRemote(), 1);
    EXPECT_EQ(start.content.NumberOfStoriesRemote(), 6);
    EXPECT_EQ(start.pushed.dezova, 12);
    EXPECT_EQ(start.pushed.dezova2, 14);
    EXPECT_EQ(start.pushed.eventId, 7);
    EXPECT_EQ(start.pushed.season, "Pirate");
    EXPECT_EQ(start.pushed.version, "1.10");
    EXPECT_EQ(start.pushed.news, 3);
    EXPECT_EQ(start.pushed.seasons, 1);
    EXPECT_TRUE(storage.exists(ApplyRemoteConfigSettings::CACHE_FILE));
    EXPECT_TRUE(log.contains("remote awake"));
}

TEST_F(RemoteConfiguration, AnOfflineStartUsesTheCachedValues) {
    { Start online(recorded, storage, server.url()); }
    // Two ways of having no answer: an empty host, which means offline, and an address where
    // nothing listens. Both have to fall back to the cache written by the launch above, which has
    // already ended.
    for (const std::string& host : {std::string(), LoopbackServer::closedPortUrl("")}) {
        SCOPED_TRACE(host.empty() ? "offline" : "server down");
        Start start(recorded, storage, host);
        EXPECT_EQ(start.remote->origin(), Origin::Cached);
        EXPECT_EQ(start.pushed.season, "Pirate");
        EXPECT_EQ(start.pushed.dezova, 12);
        EXPECT_EQ(start.content.NumberOfStoriesRemote(), 6);
        EXPECT_EQ(start.settings.storyPaintingSo->GetNumberOfPainting(), 6) << "the stories stay";
    }
}

TEST_F(RemoteConfiguration, WithoutAnyAnswerTheContentIsLeftAlone) {
    // JSON cut off in the middle of a value, so it arrives but cannot be parsed. It must count as
    // no answer at all.
    server.route("/quilmar/remote_config.json", LoopbackReply::text("{\"basic_number_of_galleries\": ").after(0ms));
    int storySaves = 0;
    for (const std::string& host : {std::string(), server.url()}) {
        SCOPED_TRACE(host.empty() ? "offline" : "a reply that is not JSON");
        Start start(recorded, storage, host);
        start.content.events.SaveStoryLevelsSO = [&] { ++storySaves; };
        EXPECT_EQ(start.remote->origin(), Origin::Default);
        // Two separate numbers: the content manager's count of 30 and the 6 paintings the settings
        // actually hold. Neither may change without an answer.
        EXPECT_EQ(start.content.NumberOfStoriesRemote(), 30) << "the content manager's own count";
        EXPECT_EQ(start.settings.storyPaintingSo->GetNumberOfPainting(), 6);
        EXPECT_EQ(start.pushed.season, "no_season");
        EXPECT_EQ(start.pushed.dezova, ApplyRemoteConfigSettings::DEFAULT_DEZOVA_NUMBER) << "a built-in kit";
        EXPECT_EQ(start.pushed.version, "");
        // A reply that could not be used must not leave a cache file behind for the next launch.
        EXPECT_FALSE(storage.exists(ApplyRemoteConfigSettings::CACHE_FILE));
    }
    EXPECT_EQ(storySaves, 0);
}

TEST_F(RemoteConfiguration, AnAnswerLackingCountsKeepsThoseCounts) {
    // Valid JSON with only a season and a fresco count. Those two are applied, and each missing
    // value keeps its built-in one instead of becoming zero.
    server.route("/quilmar/remote_config.json", LoopbackReply::text(R"({"season_name": "Spring", "fresco_number_of_paintings": 1})"));
    Start start(recorded, storage, server.url());
    EXPECT_EQ(start.pushed.season, "Spring");
    EXPECT_EQ(start.pushed.dezova, ApplyRemoteConfigSettings::DEFAULT_DEZOVA_NUMBER) << "a missing kit number: a built-in kit";
    EXPECT_EQ(start.content.NumberOfFrescoRemote(), 1);
    EXPECT_EQ(start.content.NumberOfStoriesRemote(), 30);
    EXPECT_EQ(start.settings.storyPaintingSo->GetNumberOfPainting(), 6);
    // Without a story count in the answer, no story download may be started.
    EXPECT_EQ(server.hits("/quilmar/get_story_paintings.php"), 0);
}

TEST_F(RemoteConfiguration, TheCacheKeepsTheReplyAsItCame) {
    Start start(recorded, storage, server.url());
    ASSERT_EQ(start.remote->origin(), Origin::Remote);
    // Opened in binary so that line endings are not translated; the cache is compared with the
    // served bytes, not with a rewritten form of the JSON.
    std::ifstream served(LoopbackServer::fixturesRoot() / "quilmar" / "remote_config.json", std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function.
    const std::string text((std::istreambuf_iterator<char>(served)), std::istreambuf_iterator<char>());
    EXPECT_EQ(storage.readText(ApplyRemoteConfigSettings::CACHE_FILE), text);
}

TEST_F(RemoteConfiguration, AHostileReplyIsRefusedBeforeItIsCachedAndTheLastGoodOneStays) {
    { Start online(recorded, storage, server.url()); }
    const std::optional<std::string> good = storage.readText(ApplyRemoteConfigSettings::CACHE_FILE);
    ASSERT_TRUE(good);
    // The value is inserted as raw JSON text, so a case can pass a number or, with its own quotes,
    // a string. The season "Hostile" would show up in the pushed values if such a reply were
    // accepted.
    auto withCount = [](const std::string& key, const std::string& value) {
        return R"({"season_name": "Hostile", ")" + key + "\": " + value + "}";
    };
    struct Case {
        const char* what;
        std::string body;
        const char* reason;
    };
    // The reason names the check expected to refuse the reply. 100000 nested arrays take 200000
    // characters and fail on size first, while 30000 take 60000, which fits, and so reach the
    // depth check. In the 65 case the outer object counts as a level: 1 + 64 is one more than
    // allowed.
    const Case cases[] = {
        {"nested 100000 deep", std::string(100000, '[') + std::string(100000, ']'), "larger than"},
        {"nested 30000 deep", std::string(30000, '[') + std::string(30000, ']'), "deeper than 64"},
        {"nested 65 deep", R"({"a": )" + std::string(64, '[') + std::string(64, ']') + "}", "deeper than 64"},
        {"past the size limit", R"({"season_name": ")" + std::string(70 * 1024, 's') + R"("})", "larger than"},
        {"the largest count", withCount("basic_number_of_galleries", "2147483647"), "basic_number_of_galleries"},
        {"a negative count", withCount("fresco_number_of_paintings", "-1"), "fresco_number_of_paintings"},
        {"a century of years too many", withCount("year_number_of_galleries", "101"), "year_number_of_galleries"},
        {"a count in words", withCount("story_number_of_paintings", "\"30\""), "not a whole number"},
        {"a broken count", withCount("story_number_of_paintings", "2.5"), "not a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.route("/quilmar/remote_config.json", LoopbackReply::text(c.body));
        // A new capture for each case, so a reason logged for an earlier case cannot satisfy this
        // one.
        engine::LogCapture capture;
        Start start(recorded, storage, server.url());
        EXPECT_EQ(start.remote->origin(), Origin::Cached) << "the last good answer, not the hostile one";
        EXPECT_EQ(start.pushed.season, "Pirate");
        EXPECT_EQ(start.content.NumberOfBasicGalleriesRemote(), 1);
        // Compared with the text saved after the good launch, so even a partial rewrite of the
        // cache would be noticed.
        EXPECT_EQ(storage.readText(ApplyRemoteConfigSettings::CACHE_FILE), good) << "the cache is untouched";
        EXPECT_TRUE(capture.contains(c.reason));
        // A refused gallery count must not lead to any gallery requests.
        EXPECT_EQ(server.hits("/quilmar/get_basic_gallery.php"), 0);
    }
}

TEST_F(RemoteConfiguration, ACacheThatCouldNotPassTodayIsNotUsed) {
    // Written by an older build that cached whatever came: a bad count would
    // come back at every start, offline too.
    for (const std::string& cached : {std::string(R"({"basic_number_of_galleries": 2147483647})"),
                                      std::string(5000, '[') + std::string(5000, ']')}) {
        // Written straight to storage, past the checks a reply goes through, so the checks made on
        // reading the cache are what is tested. The empty host below leaves the cache as the only
        // source.
        ASSERT_TRUE(storage.writeAtomic(ApplyRemoteConfigSettings::CACHE_FILE, cached));
        Start start(recorded, storage, std::string());
        EXPECT_EQ(start.remote->origin(), Origin::Default);
        // The built-in gallery count, showing that the 2147483647 in the cache was not applied.
        EXPECT_EQ(start.content.NumberOfBasicGalleriesRemote(), 35);
        EXPECT_TRUE(log.contains("is unusable"));
    }
}

// Parts are compared as numbers from left to right, so 1.10 is newer than 1.9 although it sorts
// earlier as text. A missing part counts as zero: 2.3 equals 2.3.0 but is older than 2.3.1.
TEST(VersionNumbers, DottedPartsCompareAsNumbers) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    for (Case c : {Case{"1.9", "1.10", -1}, Case{"1.10", "1.9", 1}, Case{"2.3", "2.3", 0}, Case{"2.3", "2.3.0", 0},
                   Case{"2.3", "2.3.1", -1}, Case{"10.0", "9.99", 1}, Case{"0.1.0", "0.2", -1}}) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(VersionNumber::compare(c.a, c.b), c.order);
    }
    // Every part must be present and consist of digits alone, so empty parts, letters and signs
    // are refused.
    for (const char* bad : {"", "1.", ".1", "1..2", "v1.2", "1.2b", "-1.0"}) EXPECT_FALSE(VersionNumber::isValid(bad)) << bad;
}

TEST(VersionLabel, AnOutdatedBuildShowsRedWarningsAndLosesTheSeason) {
    RecordingDataContext recorded;
    LocalInfo settings;
    recorded.context.localInfo = &settings;
    engine::Scene scene;
    engine::LogCapture log;
    struct Case {
        const char* app;
        const char* remote;
        const char* label;
        bool warned;
    };
    // Only a build older than the remote version is warned. An equal or newer build gets the plain
    // label, and so does one whose remote version is empty or not a number.
    for (Case c : {Case{"2.3", "2.4", "<color=#FF5656>v2.3</color>", true}, Case{"2.3", "2.3", "v2.3", false},
                   Case{"1.9", "1.10", "<color=#FF5656>v1.9</color>", true}, Case{"1.10", "1.9", "v1.10", false},
                   Case{"2.3", "", "v2.3", false}, Case{"2.3", "soon", "v2.3", false}}) {
        SCOPED_TRACE(testing::Message() << c.app << " vs " << c.remote);
        // Set again for each case because a warned case replaces it with "no_season". Labels from
        // earlier cases remain in the scene, yet "Pirate" survives the later unwarned cases, so a
        // label makes its decision once and not at every step.
        settings.currentSeason = "Pirate";
        auto& warning = scene.createObject("warning");
        auto& small = scene.createObject("small");
        auto& label = scene.createObject("label").addComponent<versionName>();
        label.appVersion = c.app;
        label.remoteVersionNumber = c.remote;
        label.WarningMessage = &warning;
        label.SmallWarningMessage = &small;
        label.versionNumberText = "scene text";
        // The label works during this first step, so its fields must be filled in before it.
        scene.step(0.016f);
        EXPECT_EQ(label.versionNumberText, c.label);
        EXPECT_EQ(warning.activeSelf(), c.warned);
        EXPECT_EQ(small.activeSelf(), c.warned);
        EXPECT_EQ(settings.currentSeason, c.warned ? "no_season" : "Pirate");
    }
    // Here the build's own version is unreadable. An unreadable remote version, such as "soon"
    // above, still lets the label show the build's version; this leaves nothing to show.
    auto& label = scene.createObject("label").addComponent<versionName>();
    label.appVersion = "beta";
    label.versionNumberText = "scene text";
    scene.step(0.016f);
    EXPECT_EQ(label.versionNumberText, "scene text") << "a version that is no number leaves the label";
}
