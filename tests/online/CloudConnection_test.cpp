// The game's choice of cloud back end, with completions through its dispatcher.
#include <gtest/gtest.h>

#include "board/Constants_quilmar.h"
#include "online/CloudConnection.h"
#include "online/dispatcher.h"
#include "platform/core/Scene.h"
#include "platform/storage/Storage.h"
#include "support/RealTimeSteps.h"
#include "support/TestGameServer.h"

namespace {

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
        TempFolder folder;
        engine::Storage storage(folder.path());
        engine::Scene scene;
        auto& queue = scene.createObject("Dispatcher").addComponent<dispatcher>();
        auto connection = CloudConnection::open(storage, c.host, [&queue](engine::CloudDb::Action a) { queue.Invoke(std::move(a)); });
        EXPECT_EQ(connection.embedded, !c.withServer);
        EXPECT_EQ(storage.exists(CloudConnection::DATABASE_FILE), !c.withServer);

        const std::thread::id mainThread = std::this_thread::get_id();
        bool signedUp = false, written = false, onMain = true;
        connection.auth->signUp("me@example.com", "whiskers1", "Me", [&](const engine::AuthService::Result& r) {
            signedUp = r.ok();
            onMain = onMain && std::this_thread::get_id() == mainThread;
        });
        ASSERT_TRUE(zarnikel::testing::runUntilWithin(scene, [&] { return signedUp; }));
        const std::string uid = connection.auth->currentUser()->uid;
        connection.db->put("games/Zarnikel/" + uid + "/savingLastScore", engine::Json(0), [&](const engine::CloudOutcome& o) {
            written = o.ok();
            onMain = onMain && std::this_thread::get_id() == mainThread;
        });
        ASSERT_TRUE(zarnikel::testing::runUntilWithin(scene, [&] { return written; }));
        EXPECT_TRUE(onMain);
        connection.db.reset();
        connection.auth.reset();
    }
}

}  // namespace
