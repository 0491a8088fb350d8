// The server's access rules and its handling of bad requests.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/cloud/CloudLimits.h"
#include "platform/cloud/CloudTree.h"
#include "platform/core/Log.h"
#include "platform/net/HttpCall.h"
#include "support/TestGameServer.h"

using engine::Json;

namespace {

Json parse(const std::string& text) { return Json::parse(text).value; }

// One element more than maxNodes, the smallest array that is too wide.
std::string wideArray() {
    std::string items = "[1";
    for (std::size_t i = 0; i < engine::CloudLimits::maxNodes; ++i) items += ",1";
    return items + "]";
}

// The text is joined without escaping, so rank and myCat must hold no quotes. The rank ends up as
// a text even when it is given as "1".
Json entry(std::int64_t score, const char* rank = "unranked", const char* myCat = "1;2;3;4") {
    return parse(R"({"score":)" + std::to_string(score) + R"(,"rank":")" + rank + R"(","myCat":")" + myCat + R"(","username":"Minou"})");
}

class GameServerAccess : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running without its two players.
    void SetUp() override {
        ASSERT_TRUE(a.signUp("a@example.com", "whiskers1").ok());
        ASSERT_TRUE(b.signUp("b@example.com", "whiskers1").ok());
    }
    // Reads the server's store directly, past the access rules, so a test can see what player a is
    // refused. The path is dereferenced unchecked and must be a valid one.
    Json stored(const std::string& path) {
        auto db = server.server().store().connection();
        return engine::CloudTree(*db).get(*engine::CloudPath::parse(path));
    }
    // Sends a hand-made request with a's token, which gives the tests the HTTP status and lets
    // them send paths and bodies in forms the cloud client has no call for. Player a must be
    // signed in, as the token is dereferenced.
    engine::HttpCallReply raw(const std::string& method, const std::string& path, const std::string& body = "") {
        engine::HttpCallOrder order;
        order.method = method;
        order.url = server.url(path);
        order.body = body;
        order.headers.push_back("Authorization: Bearer " + *a.auth().idToken(false));
        return engine::performHttpCall(order);
    }
    // The server comes first because both players take its address when they are built, and it
    // goes last because they still use it.
    TestGameServer server;
    TestPlayer a{server.url()};
    TestPlayer b{server.url()};
};

TEST_F(GameServerAccess, APlayerTouchesOnlyItsOwnNodesAndWholeEntries) {
    const std::string other = b.uid();
    ASSERT_TRUE(b.db().put("users/" + other + "/myCat", Json("1;1;1;1")).ok());
    ASSERT_TRUE(b.db().put("games/Zarnikel/" + other, parse(R"({"level":4})")).ok());
    // Player b's data gives the refused writes something to damage. Without it, a check that
    // nothing changed would compare empty nodes.
    ASSERT_TRUE(b.db().put("ZKL_brimselLeaderboard/12/" + other, entry(300)).ok());

    struct Case {
        std::string path;
        Json value;
    };
    const std::string me = a.uid();
    // After the three nodes of the other player come faults in a's own entries: a rank other than
    // "unranked", the rank written alone, a negative score, a look of three parts, an extra key
    // and a fractional score. Last come a whole week's board and a path outside the known roots.
    const Case refused[] = {
        {"ZKL_brimselLeaderboard/12/" + other, entry(1)},
        {"games/Zarnikel/" + other, parse(R"({"level":1})")},
        {"users/" + other + "/myCat", Json("0;0;0;0")},
        {"ZKL_brimselLeaderboard/12/" + me, entry(200, "1")},
        {"ZKL_brimselLeaderboard/12/" + me + "/rank", Json(1)},
        {"ZKL_madnessLeaderboard/S1/" + me, entry(-5)},
        {"ZKL_madnessLeaderboard/S1/" + me, entry(5, "unranked", "1;2;3")},
        {"ZKL_madnessLeaderboard/S1/" + me, parse(R"({"score":5,"rank":"unranked","myCat":"1;2;3;4","username":"x","extra":1})")},
        {"ZKL_madnessLeaderboard/S1/" + me, parse(R"({"score":5.5,"rank":"unranked","myCat":"1;2;3;4","username":"x"})")},
        {"ZKL_brimselLeaderboard/12", parse("{}")},
        {"somewhere/else", Json(1)},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.path + " " + c.value.dump());
        const Json before = stored(c.path);
        const auto outcome = a.db().put(c.path, c.value);
        EXPECT_EQ(outcome.error.rfind("PermissionDenied", 0), 0u) << outcome.error;
        EXPECT_EQ(stored(c.path), before);
    }
    // An empty object would delete the node, so erasing by way of a put is refused just like the
    // remove below.
    EXPECT_EQ(raw("PUT", "/db/games/Zarnikel/" + other + ".json", "{}").status, 403);
    EXPECT_EQ(a.db().remove("ZKL_brimselLeaderboard/12/" + other).error.rfind("PermissionDenied", 0), 0u);
    // Reading the parent node is refused as well, since it would hand over the data of all users
    // at once.
    for (const std::string& path : {"users/" + other, "games/Zarnikel/" + other, std::string("users")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(a.db().get(path).error.rfind("PermissionDenied", 0), 0u);
    }

    EXPECT_TRUE(a.db().put("ZKL_brimselLeaderboard/12/" + me, entry(250)).ok());
    // In its own save a player may write a single child, unlike on the boards, where an entry has
    // to be written whole.
    EXPECT_TRUE(a.db().put("games/Zarnikel/" + me + "/savingLastScore", Json(0)).ok());
    // Both entries carry the rank "unranked", so starting there must return b's 300 and a's 250.
    const auto board = a.db().query("ZKL_brimselLeaderboard/12", "rank", Json("unranked"), 10);
    ASSERT_TRUE(board.ok()) << board.error;
    EXPECT_EQ(board.entries.size(), 2u);
    EXPECT_TRUE(a.db().get("ZKL_brimselLeaderboard/12/" + other + "/score").ok());
}

TEST_F(GameServerAccess, BadRequestsGetANamedErrorALogLineAndChangeNothing) {
    const std::string base = "/db/users/" + a.uid();
    // The kept value makes the before and after comparison meaningful, since the node is not
    // empty.
    ASSERT_TRUE(a.db().put("users/" + a.uid() + "/keep", Json(1)).ok());
    const Json before = stored("users/" + a.uid());
    struct Case {
        const char* what;
        std::string method, path, body;
        long status;
        const char* error;
    };
    // The percent codes stand for the forbidden characters, so these rows need the server to
    // decode a path before it checks the keys. In the query %22 is a quote: the child's name must
    // be a JSON text, and the bare word rank is refused.
    const Case cases[] = {
        {"an empty segment", "PUT", base + "//x.json", "1", 400, "InvalidPath"},
        {"a dot", "PUT", base + "/a%2Eb.json", "1", 400, "InvalidPath"},
        {"a hash", "PUT", base + "/a%23b.json", "1", 400, "InvalidPath"},
        {"a dollar", "PUT", base + "/a%24b.json", "1", 400, "InvalidPath"},
        {"a bracket", "PUT", base + "/a%5Bb.json", "1", 400, "InvalidPath"},
        {"a closing bracket", "PUT", base + "/a%5Db.json", "1", 400, "InvalidPath"},
        {"a control character", "PUT", base + "/a%01b.json", "1", 400, "InvalidPath"},
        {"a slash in a key", "PUT", base + "/x.json", R"({"a/b":1})", 400, "InvalidPath"},
        {"malformed JSON", "PUT", base + "/x.json", R"({"a":)", 400, "Malformed: [json.exception.parse_error"},
        {"too deep", "PUT", base + "/x.json", std::string(100, '[') + std::string(100, ']'), 400, "TooDeep"},
        {"too wide", "PUT", base + "/x.json", wideArray(), 400, "TooWide"},
        {"a limit too large", "GET", base + ".json?orderBy=%22rank%22&limitToFirst=100000", "", 400, "BadQuery"},
        {"an unquoted child", "GET", base + ".json?orderBy=rank&limitToFirst=5", "", 400, "BadQuery"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case keeps an earlier refusal's log line from passing for this
        // one's.
        engine::LogCapture log;
        const auto reply = raw(c.method, c.path, c.body);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_NE(reply.body.find(c.error), std::string::npos) << reply.body;
        EXPECT_TRUE(log.contains(std::string("refused ") + std::to_string(c.status))) << c.what;
    }
    engine::LogCapture log;
    // The body is 2 << 20 = 2097152 letters and two quotes. It is refused with 413, not with the
    // 400 of the rows above.
    EXPECT_EQ(raw("PUT", base + "/x.json", "\"" + std::string(2 << 20, 'x') + "\"").status, 413);
    // The server's own refusal of a body too large is logged once the reply is out.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!log.contains("-> 413") && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(log.contains("-> 413"));
    EXPECT_EQ(stored("users/" + a.uid()), before);

    // This order carries no Authorization header, so even a board that signed-in players may read
    // answers 401.
    engine::HttpCallOrder anonymous;
    anonymous.url = server.url("/db/ZKL_brimselLeaderboard/12.json");
    EXPECT_EQ(engine::performHttpCall(anonymous).status, 401);
    anonymous.url = server.url("/db/ZKL_brimselLeaderboard/12.json?auth=" + *a.auth().idToken(false));
    EXPECT_EQ(engine::performHttpCall(anonymous).status, 401);  // a token in the address is never taken
}

TEST_F(GameServerAccess, DeletingAnAccountRemovesAllOfItsDataAndNothingElse) {
    const std::string me = a.uid(), other = b.uid();
    // Each player gets entries on two weeks and on a second board, so the deletion has to find
    // them all and not just the newest.
    for (auto* player : {&a, &b}) {
        const std::string uid = player->uid();
        ASSERT_TRUE(player->db().put("users/" + uid + "/Mail", Json("x@example.com")).ok());
        ASSERT_TRUE(player->db().put("games/Zarnikel/" + uid, parse(R"({"level":5})")).ok());
        ASSERT_TRUE(player->db().put("ZKL_brimselLeaderboard/11/" + uid, entry(100)).ok());
        ASSERT_TRUE(player->db().put("ZKL_brimselLeaderboard/12/" + uid, entry(100)).ok());
        ASSERT_TRUE(player->db().put("ZKL_madnessLeaderboard/S1/" + uid, entry(100)).ok());
    }
    ASSERT_TRUE(a.deleteAccount().ok());
    EXPECT_FALSE(a.auth().currentUser());
    for (const std::string& path : {"users/" + me, "games/Zarnikel/" + me, "ZKL_brimselLeaderboard/11/" + me,
                                   "ZKL_brimselLeaderboard/12/" + me, "ZKL_madnessLeaderboard/S1/" + me})
        EXPECT_TRUE(stored(path).isNull()) << path;
    // The same kinds of nodes under the other uid must still be there, which a deletion by board
    // or by week would fail.
    for (const std::string& path : {"users/" + other, "games/Zarnikel/" + other, "ZKL_brimselLeaderboard/11/" + other,
                                   "ZKL_madnessLeaderboard/S1/" + other})
        EXPECT_FALSE(stored(path).isNull()) << path;
    // A new client asks the server itself. UserNotFound shows that the account is gone, where
    // WrongPassword would mean that it still exists.
    TestPlayer again(server.url());
    EXPECT_EQ(again.signIn("a@example.com", "whiskers1").error.name, "UserNotFound");
}

}  // namespace
