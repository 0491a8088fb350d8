// The game's choice of cloud back end, with completions through its dispatcher.
#include <gtest/gtest.h>

#include "board/Constants_quilmar.h"
#include "online/AuthenticationManager.h"
#include "online/CloudConnection.h"
#include "online/dispatcher.h"
#include "platform/core/Scene.h"
#include "platform/storage/Storage.h"
#include "support/RealTimeSteps.h"
#include "support/TestGame.h"
#include "support/TestGameServer.h"

namespace {

// Opens the cloud connection for each kind of host and checks which back end it gets, then signs
// up and writes a node and, for the embedded one, opens it again on the same storage. Completions
// are posted through a dispatcher component in the scene, so each step starts a call and then runs
// the scene until the callback has set its flag. A separate test launches the whole game with
// nobody signed in and checks that no database file results.
struct Case {
    const char* what;
    bool withServer;
    std::string host;
};

TEST(CloudConnection, EmbeddedWithoutARealServerElseTheServerAndResultsOnTheMainThread) {
    TestGameServer server;
    const Case cases[] = {
        {"no server", false, ""},
        {"the placeholder host", false, std::string(Constants_quilmar::DEFAULT_SERVER_HOST)},
        {"the game server", true, server.url()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder: a database file left by one embedded case would make the
        // check for a missing file fail in the next.
        TempFolder folder;
        engine::Storage storage(folder.path());
        engine::Scene scene;
        auto& queue = scene.createObject("Dispatcher").addComponent<dispatcher>();
        auto connection = CloudConnection::open(storage, c.host, [&queue](engine::CloudDb::Action a) { queue.Invoke(std::move(a)); });
        EXPECT_EQ(connection.embedded, !c.withServer);
        // The embedded file is made by the first write, not by opening.
        EXPECT_FALSE(storage.exists(CloudConnection::DATABASE_FILE));

        const std::thread::id mainThread = std::this_thread::get_id();
        // onMain starts true and is only ever and-ed, so a single callback on another thread
        // leaves it false until it is checked after the write.
        bool signedUp = false, written = false, onMain = true;
        connection.auth->signUp("me@example.com", "whiskers1", "Me", [&](const engine::AuthService::Result& r) {
            signedUp = r.ok();
            onMain = onMain && std::this_thread::get_id() == mainThread;
        });
        // This has to stop the test on failure, because currentUser() is dereferenced right after
        // it and needs the finished sign-up.
        ASSERT_TRUE(zarnikel::testing::runUntilWithin(scene, [&] { return signedUp; }));
        EXPECT_EQ(storage.exists(CloudConnection::DATABASE_FILE), !c.withServer);
        const std::string uid = connection.auth->currentUser()->uid;
        connection.db->put("games/Zarnikel/" + uid + "/savingLastScore", engine::Json(0), [&](const engine::CloudOutcome& o) {
            written = o.ok();
            onMain = onMain && std::this_thread::get_id() == mainThread;
        });
        ASSERT_TRUE(zarnikel::testing::runUntilWithin(scene, [&] { return written; }));
        EXPECT_TRUE(onMain);
        connection.db.reset();
        connection.auth.reset();

        // The account and the node are in the file: a later run finds them.
        if (c.withServer) continue;
        auto again = CloudConnection::open(storage, c.host, [&queue](engine::CloudDb::Action a) { queue.Invoke(std::move(a)); });
        bool signedIn = false;
        again.auth->signIn("me@example.com", "whiskers1", [&](const engine::AuthService::Result& r) { signedIn = r.ok(); });
        ASSERT_TRUE(zarnikel::testing::runUntilWithin(scene, [&] { return signedIn; }));
        bool read = false;
        // read turns true only for a successful read of the 0 stored by the first connection; an
        // error or another value lets the wait run out and the test fail.
        again.db->get("games/Zarnikel/" + uid + "/savingLastScore", [&](const engine::CloudValue& v) { read = v.ok() && v.value == engine::Json(0); });
        EXPECT_TRUE(zarnikel::testing::runUntilWithin(scene, [&] { return read; }));
    }
}

TEST(CloudConnection, AnOfflineGameThatNobodySignsInToLeavesNoDatabaseFile) {
    TempFolder folder;
    {
        // The game lives in an inner block so that the file is looked for after its destructor,
        // which also catches one written at shutdown.
        zarnikel::testing::TestGame game(folder.path());
        ASSERT_TRUE(game.launchToTitle());
        game.runFor(30);
        ASSERT_NE(AuthenticationManager::Instance, nullptr);
        EXPECT_TRUE(AuthenticationManager::Instance->cloudReady);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / CloudConnection::DATABASE_FILE));
}

}  // namespace
