// The game server's paths: each an address on the one host, served by the
// sample content folder, and the four ways a call ends, told apart by the
// callers, none of them tried again here.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cat/DezOva.h"
#include "data/GameServer.h"
#include "data/GameServerPaths.h"
#include "platform/assets/ContentArchive.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/texture/Png.h"
#include "support/LoopbackServer.h"
#include "support/RealTimeSteps.h"
#include "support/TestGameServer.h"

using namespace std::chrono_literals;
using zarnikel::testing::LoopbackReply;
using zarnikel::testing::LoopbackServer;
using zarnikel::testing::runUntilWithin;

namespace {

using Paths = GameServerPaths;

// Sends one call and waits for it on a scene of its own.
struct Caller : engine::Component {
    ServerCall* call = nullptr;
    bool done = false;
    engine::Routine run() {
        co_await call->send(scene());
        done = true;
    }
};

struct Sent {
    engine::WebResult result;
    std::string refusal;  // textRefusal()
    std::string text;
};

Sent send(const GameServer& server, const std::string& path) {
    engine::Scene scene;
    ServerCall call(server, path);
    auto& caller = scene.createObject("caller").addComponent<Caller>();
    caller.call = &call;
    caller.startRoutine(caller.run());
    EXPECT_TRUE(runUntilWithin(scene, [&] { return caller.done; })) << path;
    return {call.result(), call.textRefusal(), call.text()};
}

TEST(GameServerPaths, EachPathIsAnAddressOnTheOneHostWithPlainDecimalNumbers) {
    const GameServer server("http://127.0.0.1:8080");
    struct Case {
        std::string path, address;
    };
    const std::vector<Case> cases = {
        {Paths::dezova(3), "http://127.0.0.1:8080/quilmar/AssetBundle/Android/dezova3"},
        {Paths::dezova(10), "http://127.0.0.1:8080/quilmar/AssetBundle/Android/dezova10"},
        {Paths::newsPicture(0), "http://127.0.0.1:8080/quilmar/News/newsPicture0"},
        {Paths::newsPicture(2027), "http://127.0.0.1:8080/quilmar/News/newsPicture2027"},
        {Paths::textNews(7), "http://127.0.0.1:8080/quilmar/News/textnews_7"},
        {Paths::story(1), "http://127.0.0.1:8080/quilmar/Stories/Android/SimpleStory/story1"},
        {Paths::story(105), "http://127.0.0.1:8080/quilmar/Stories/Android/SimpleStory/story105"},
        {std::string(Paths::OTHER_GAMES), "http://127.0.0.1:8080/games/getAndroidGames.php"},
        {std::string(Paths::PRIVACY_POLICY), "http://127.0.0.1:8080/page/privacypolicy/"},
        {std::string(Paths::FAQ), "http://127.0.0.1:8080/doc/FAQ_ZKL.pdf"},
        {std::string(Paths::HOME), "http://127.0.0.1:8080/"},
        // A negative number names no path, and no path has no address.
        {Paths::dezova(-1), ""},
        {Paths::newsPicture(-5), ""},
        {Paths::story(-1), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(server.url(c.path), c.address) << c.path;
        // Offline every address is empty: nothing is ever asked of a made-up host.
        EXPECT_EQ(GameServer().url(c.path), "") << c.path;
    }
}

TEST(GameServerPaths, TheSampleContentServesEachPath) {
    TestGameServer running;
    const GameServer server(running.url());
    for (const std::string& path : {std::string(Paths::OTHER_GAMES), std::string(Paths::PRIVACY_POLICY),
                                    std::string(Paths::FAQ), std::string(Paths::HOME)}) {
        const Sent sent = send(server, path);
        EXPECT_EQ(sent.result, engine::WebResult::Success) << path;
        EXPECT_EQ(sent.refusal, "") << path;
    }
    EXPECT_TRUE(send(server, std::string(Paths::FAQ)).text.starts_with("%PDF-"));

    // The kits the sample remote configuration names pass the game's own checks.
    for (int number : {3, 4}) {
        const Sent sent = send(server, Paths::dezova(number));
        ASSERT_EQ(sent.result, engine::WebResult::Success) << number;
        const std::vector<std::uint8_t> bytes(sent.text.begin(), sent.text.end());
        std::string error;
        const auto archive = engine::ContentArchive::fromBytes(bytes, error);
        ASSERT_TRUE(archive) << error;
        EXPECT_TRUE(DezOva::fromArchive(*archive, number, error)) << error;
    }
    for (const std::string& path : {Paths::newsPicture(1), Paths::textNews(1)}) {
        const Sent sent = send(server, path);
        ASSERT_EQ(sent.result, engine::WebResult::Success) << path;
        const std::vector<std::uint8_t> bytes(sent.text.begin(), sent.text.end());
        EXPECT_TRUE(engine::decodePng(bytes)) << path;
    }
}

// A downloaded table replaces the built-in one whole: a sample table without
// the game's newest keys would show those keys raw on every screen.
TEST(GameServerPaths, TheSampleTextTableIsTheGamesOwn) {
    auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string game = read(std::filesystem::path(ZARNIKEL_ASSETS_DIR) / "texts/ui.json");
    ASSERT_FALSE(game.empty());
    EXPECT_TRUE(game == read(std::filesystem::path(ZARNIKEL_SERVER_CONTENT_DIR) / "quilmar/Text/QuilmarDBTexts.json"))
        << "copy assets/texts/ui.json to server/content/quilmar/Text/QuilmarDBTexts.json";
}

TEST(GameServerPaths, CallsEndInOneOfFourOutcomesAndAreNotTriedAgain) {
    LoopbackServer loopback;
    loopback.route("/fine", LoopbackReply::text("<games/>"));
    loopback.route("/missing", LoopbackReply::text("not here", 404));
    loopback.route("/broken", LoopbackReply::text("oops", 500));
    loopback.route("/refused", LoopbackReply::text("Error: no such week"));
    loopback.route("/huge", LoopbackReply::text(std::string(GameServer::MAX_REPLY_BYTES + 1, 'x')));
    const GameServer server(loopback.url(), 5s);
    struct Case {
        std::string path;
        engine::WebResult result;
        bool textFails;
    };
    const std::vector<Case> cases = {
        {"/fine", engine::WebResult::Success, false},
        {"/missing", engine::WebResult::ProtocolError, true},
        {"/broken", engine::WebResult::ProtocolError, true},
        {"/refused", engine::WebResult::Success, true},  // the reply came; as text it is a failure
        {"/huge", engine::WebResult::DataProcessingError, true},
    };
    for (const Case& c : cases) {
        const Sent sent = send(server, c.path);
        EXPECT_EQ(sent.result, c.result) << c.path;
        EXPECT_EQ(!sent.refusal.empty(), c.textFails) << c.path << ": " << sent.refusal;
        EXPECT_EQ(loopback.hits(c.path), 1) << c.path;
    }

    const GameServer nobodyListens(LoopbackServer::closedPortUrl(""), 5s);
    EXPECT_EQ(send(nobodyListens, "/fine").result, engine::WebResult::ConnectionError);
    const Sent offline = send(GameServer(), std::string(Paths::OTHER_GAMES));
    EXPECT_EQ(offline.result, engine::WebResult::ConnectionError);
    EXPECT_EQ(offline.refusal, GameServer::OFFLINE_ERROR);
    // A path the table does not give (a negative number) fails at once, asking nobody.
    EXPECT_EQ(send(server, Paths::newsPicture(-1)).result, engine::WebResult::ConnectionError);
    EXPECT_EQ(loopback.hits("/"), 0);
}

}  // namespace
