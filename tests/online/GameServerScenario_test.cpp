// The game against its own server on loopback, with the sample content folder.
#include <gtest/gtest.h>

#include <httplib.h>

#include <cstdlib>
#include <fstream>

#include "data/ApplyRemoteConfigSettings.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "platform/net/HttpCall.h"
#include "support/RealTimeSteps.h"
#include "support/TestGame.h"
#include "support/TestGameServer.h"

using zarnikel::testing::TestGame;

namespace {

// One loopback server gives both the game and the remote configuration their answers, so the test
// covers the whole path from the first start to the title. The expected values at the end are
// those of the sample content and change with it.
TEST(GameServerScenario, TheGameReachesTheTitleWithTheServersWeekShopAndConfiguration) {
    TestGameServer server;
    TestGame game({}, {1080, 1920}, GameServer(server.url()));
    std::string season;
    auto& config = game.scene.createObject("RemoteConfig").addComponent<ApplyRemoteConfigSettings>(game.storage, server.url());
    // The target is set before any frame runs, so an early answer can't arrive while nobody takes
    // the season.
    config.targets.remoteMadnessSeason = [&](const std::string& value) { season = value; };

    // A new player's first start: past the tutorial with its skip button, to the title.
    ASSERT_TRUE(game.click(game.game->widgets.skipTutoButton, 6));
    // The answers come over a real socket, so the scene runs against the clock until they are in.
    // Configuration and shop are waited for separately because nothing here fixes which comes
    // first.
    EXPECT_TRUE(zarnikel::testing::runUntilWithin(game.scene, [&] { return config.answered(); }));
    EXPECT_TRUE(zarnikel::testing::runUntilWithin(game.scene, [&] { return !game.settings().listOfItemOnlineShop.empty(); }));
    EXPECT_TRUE(game.shown(game.game->titleMenu()));
    EXPECT_EQ(config.origin(), engine::RemoteConfig::Origin::Remote);
    EXPECT_EQ(config.game_version, "0.1.0");
    EXPECT_EQ(season, "no_season");
    EXPECT_EQ(game.profile().getCurrentWeek(), 1);
    EXPECT_EQ(game.settings().listOfItemOnlineShop, (std::vector<std::string>{"hat_top", "collar_red"}));
}

// A query is answered from a folder named like the script: ?id=27 reads the file 27 inside
// get_week_painting.php. The other rows ask for an id without a file, or try to leave the content
// folder by dots, by encoded dots or by a link.
TEST(GameServerContent, ServesTheContentFolderAndNothingOutsideIt) {
    TempFolder outside;
    std::ofstream(outside.path() / "secret.txt") << "not for players";
    TempFolder content;
    std::filesystem::create_directories(content.path() / "quilmar/get_week_painting.php");
    std::ofstream(content.path() / "quilmar/get_week_painting.php/27") << "<week 27>";
    std::ofstream(content.path() / "quilmar/hello.txt") << "hello";
    // The link itself lies inside the content folder and its target outside, so a check of the
    // requested path alone would let it through.
    std::filesystem::create_symlink(outside.path() / "secret.txt", content.path() / "quilmar/link.txt");
    TestGameServer::Options options;
    options.content = content.path();
    TestGameServer server(options);

    struct Case {
        std::string path;
        long status;
        std::string body;
    };
    // Two steps up from quilmar leave the content folder; the name of the other temporary folder
    // follows, so the row aims at a file that exists. %2E%2E is the same step with its dots
    // percent-encoded.
    const Case cases[] = {
        {"/quilmar/hello.txt", 200, "hello"},
        {"/quilmar/get_week_painting.php?id=27", 200, "<week 27>"},
        {"/quilmar/get_week_painting.php?id=28", 404, ""},
        {"/quilmar/get_week_painting.php?id=..%2F..%2Fhello.txt", 404, ""},
        {"/quilmar/../../" + outside.path().filename().string() + "/secret.txt", 404, ""},
        {"/quilmar/%2E%2E/%2E%2E/" + outside.path().filename().string() + "/secret.txt", 404, ""},
        {"/quilmar/link.txt", 404, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        engine::HttpCallOrder order;
        order.url = server.url(c.path);
        const auto reply = engine::performHttpCall(order);
        EXPECT_EQ(reply.status, c.status);
        // The body is compared for a 200 alone. The empty bodies in the table stand for "not
        // compared".
        if (c.status == 200) {
            EXPECT_EQ(reply.body, c.body);
        }
        EXPECT_EQ(reply.body.find("not for players"), std::string::npos);
    }
}

}  // namespace

namespace {

// Needs the openssl program where the shell finds it. With -nodes the key file has no passphrase,
// so nothing has to be typed when it is loaded.
TEST(GameServerTls, ServesOverHttpsWithTheGivenCertificate) {
    TempFolder folder;
    const auto cert = folder.path() / "cert.pem", key = folder.path() / "key.pem";
    const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " + key.string() +
                             " -out " + cert.string() + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(make.c_str()), 0);
    const auto signing = folder.path() / "signing.key";
    zarnikel::server::TokenSigner::writeNewKeyFile(signing);
    zarnikel::server::ServerConfig config;
    // Port 0 lets the system pick a free port. The real number is read from server.port() after
    // start().
    config.port = 0;
    config.content = TestGameServer::sampleContent();
    config.database = (folder.path() / "tls.sqlite").string();
    config.keyFile = signing;
    config.tlsCertificate = cert;
    config.tlsKey = key;
    config.rankingInterval = std::chrono::seconds(0);
    zarnikel::server::GameServer server(config);
    server.start();
    EXPECT_EQ(server.url().rfind("https://", 0), 0u);
    // The certificate is our own, not one a system trusts: this client takes it as given.
    httplib::SSLClient client("127.0.0.1", server.port());
    client.enable_server_certificate_verification(false);
    const auto reply = client.Get("/quilmar/remote_config.json");
    // A failed connection or handshake gives an empty result, so the test must stop here before
    // the reply is read.
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_NE(reply->body.find("season_name"), std::string::npos);
    server.stop();
}

}  // namespace
