/*
 * Signs up three accounts on a test server and asks it, through AdminRecovery, for a lost player's
 * uid and saved game, checking who gets an answer. The fixture makes one account staff and stores
 * a game under the lost player's uid.
 */
#include <gtest/gtest.h>

#include "DataRecovery.h"
#include "online/developer/AdminRecovery.h"
#include "platform/cloud/CloudTree.h"
#include "platform/formats/Json.h"
#include "support/TestGameServer.h"

namespace {

// The admin screen's recovery against the game server on loopback.
struct DataRecoveryTest : testing::Test {
    // Declared before the players because members are built in order and each player takes the
    // server's URL; it is also destroyed after them.
    TestGameServer server;
    TestPlayer staff{server.url()}, player{server.url()}, lost{server.url()};

    DataRecoveryTest() {
        EXPECT_TRUE(staff.signUp("support@zarnikel.test", "staff-password-1").ok());
        EXPECT_TRUE(player.signUp("player@zarnikel.test", "player-password-1").ok());
        EXPECT_TRUE(lost.signUp("a+b&c=d@zarnikel.test", "lost-password-1").ok());
        auto db = server.server().store().connection();
        // The capital S differs from the address used at sign-up, so the grant has to find the
        // account whatever the case.
        EXPECT_TRUE(zarnikel::server::DataRecovery::grantStaff(*db, "Support@Zarnikel.test"));
        engine::CloudTree(*db).put(*engine::CloudPath::parse("games/Zarnikel/" + lost.uid()),
                                   engine::Json::parse(R"({"save": "U2F2ZWQ="})").value);
    }

    // An empty token means that nobody is signed in. The callback keeps the raw pointer, so the
    // player must outlive the client.
    AdminRecovery as(TestPlayer* who) {
        return AdminRecovery(server.url(), [who]() -> std::optional<std::string> {
            if (!who) return std::nullopt;
            return who->auth().idToken(false);
        });
    }
};

}  // namespace

TEST_F(DataRecoveryTest, OnlyASignedInStaffAccountIsAnswered) {
    EXPECT_EQ(as(nullptr).ask("a+b&c=d@zarnikel.test").status, 401);
    EXPECT_EQ(as(&player).ask("a+b&c=d@zarnikel.test").status, 403);

    // The address reaches the server as typed, "+" and "&" included.
    const AdminRecovery::Reply reply = as(&staff).ask("a+b&c=d@zarnikel.test");
    ASSERT_EQ(reply.status, 200) << reply.body;
    const engine::Json answer = engine::Json::parse(reply.body).value;
    EXPECT_EQ(answer.getString("uid"), lost.uid());
    EXPECT_EQ(answer.get("game").getString("save"), "U2F2ZWQ=");

    EXPECT_EQ(as(&staff).ask("nobody@zarnikel.test").status, 404);
}

TEST_F(DataRecoveryTest, AStaffAccountIsRateLimited) {
    const AdminRecovery admin = as(&staff);
    // Ten requests pass and the eleventh gets 429.
    for (int i = 0; i < 10; ++i) ASSERT_NE(admin.ask("player@zarnikel.test").status, 429) << i;
    EXPECT_EQ(admin.ask("player@zarnikel.test").status, 429);
    EXPECT_EQ(as(&player).ask("player@zarnikel.test").status, 403) << "the limit is the staff account's own";
}
