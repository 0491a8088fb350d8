// The cloud client on its own: the REST back end against a scripted server,
// the embedded accounts, the queue of calls.
#include <gtest/gtest.h>

#include <future>

#include "platform/cloud/AuthService.h"
#include "platform/cloud/EmbeddedCloudBackend.h"
#include "platform/cloud/RestCloudBackend.h"
#include "support/CloudDriver.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

using engine::Json;
using zarnikel::testing::LoopbackReply;
using zarnikel::testing::LoopbackRequest;
using zarnikel::testing::LoopbackServer;

namespace {

// Members of a JSON object have no dependable order, so the client sorts them itself: numbers
// first by value (k2, k3), then texts, with equal texts ordered by key (a, b).
TEST(CloudRestClient, AShuffledReplySortsByTheSameRules) {
    LoopbackServer server;
    // Filled by the server's handler and read only after the query has returned, when the request
    // is over.
    std::map<std::string, std::string> asked;
    // The space travels percent-encoded; the server sees the segment itself.
    server.route("/db/ZKL_madnessLeaderboard/S 1.json", [&](const LoopbackRequest& request) {
        asked = request.query;
        return LoopbackReply::bytes(
            R"({"b":{"rank":"unranked"},"k3":{"rank":3},"a":{"rank":"unranked"},"k2":{"rank":2}})", "application/json");
    });
    CloudDriver db(std::make_shared<engine::RestCloudBackend>(server.url("/db"), [](bool) { return std::optional<std::string>("t"); }));
    const auto result = db.query("ZKL_madnessLeaderboard/S 1", "rank", Json(2), 10);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(db.keys(result), "k2,k3,a,b");
    // The order key is sent as JSON text, quotes included, while the numeric start value goes
    // bare.
    EXPECT_EQ(asked["orderBy"], "\"rank\"");
    EXPECT_EQ(asked["startAt"], "2");
    EXPECT_EQ(asked["limitToFirst"], "10");
}

TEST(CloudRestClient, RefusedPathsAreNeverSentAndNobodySignedInSendsNothing) {
    LoopbackServer server;
    // The token source returns nothing, which is how the back end learns that nobody is signed in.
    CloudDriver db(std::make_shared<engine::RestCloudBackend>(server.url("/db"), [](bool) { return std::optional<std::string>(); }));
    // rfind at position 0 finds only a prefix, so 0 means the error starts with this name. The
    // empty segment is reported even with nobody signed in, so the path is checked before the
    // token.
    EXPECT_EQ(db.put("ZKL_madnessLeaderboard//u", Json(1)).error.rfind("InvalidPath", 0), 0u);
    EXPECT_EQ(db.get("users/u").error.rfind("NotSignedIn", 0), 0u);
    // The refusal must come from the client itself; a request sent and then rejected would count
    // as a hit.
    EXPECT_EQ(server.hits("/db/users/u.json"), 0);
}

TEST(CloudDbQueue, PendingCallsEndCancelledAtShutdown) {
    // A back end that holds each call until released, so calls pile up behind the first.
    struct Slow : engine::CloudBackend {
        std::promise<void> release;
        // Initialised from release, so it must be declared after it.
        std::shared_future<void> released = release.get_future().share();
        engine::CloudValue get(const engine::CloudPath&) override {
            released.wait();
            return {};
        }
        engine::CloudOutcome put(const engine::CloudPath&, const Json&) override { return {}; }
        engine::CloudOutcome remove(const engine::CloudPath&) override { return {}; }
        engine::CloudQueryResult query(const engine::CloudPath&, const std::string&, const std::optional<Json>&, std::size_t) override { return {}; }
        // The one place that frees a waiting get(), so shutdown has to call it or the first call
        // would hang. A promise can be set only once, so a second abort() would throw.
        void abort() override { release.set_value(); }
    };
    auto backend = std::make_shared<Slow>();
    // Declared before the queue so that it outlives it: callbacks still write here while the queue
    // is being destroyed.
    std::vector<engine::CloudStatus> ended;
    std::mutex lock;
    {
        // Callbacks run straight away in whichever thread delivers them, so the lock keeps their
        // writes to ended apart.
        engine::CloudDb db(backend, [&](engine::CloudDb::Action action) {
            std::lock_guard guard(lock);
            action();
        });
        for (int i = 0; i < 3; ++i) db.get("users/u", [&](const engine::CloudValue& v) { ended.push_back(v.status); });
    }
    ASSERT_EQ(ended.size(), 3u);
    // ended[0] is left unchecked, since the first call may already be inside the back end when
    // shutdown begins. The two behind it must be cancelled.
    EXPECT_EQ(ended[1], engine::CloudStatus::Cancelled);
    EXPECT_EQ(ended[2], engine::CloudStatus::Cancelled);
}

TEST(EmbeddedAccounts, SignInKeepsTheUserAndHasNoMail) {
    TempFolder folder;
    auto file = engine::EmbeddedCloudBackend::openFile(folder.path() / "cloud.sqlite");
    auto backend = engine::makeEmbeddedAuthBackend(file);
    auto direct = [](engine::AuthService::Action action) { action(); };
    // Turns a callback call into a blocking one. The promise is shared because a std::promise
    // can't be copied, while a callback holding a shared_ptr to it can.
    auto wait = [](auto issue) {
        auto promise = std::make_shared<std::promise<engine::AuthService::Result>>();
        auto future = promise->get_future();
        issue([promise](const engine::AuthService::Result& r) { promise->set_value(r); });
        return future.get();
    };
    std::string uid;
    {
        engine::AuthService auth(backend, folder.path() / "session.json", direct);
        const auto signedUp = wait([&](auto done) { auth.signUp("me@example.com", "whiskers1", "Me", done); });
        ASSERT_TRUE(signedUp.ok()) << signedUp.error.message;
        uid = signedUp.user.uid;
        EXPECT_EQ(wait([&](auto done) { auth.signIn("me@example.com", "nope-nope", done); }).error.name, "WrongPassword");
        EXPECT_EQ(wait([&](auto done) { auth.sendPasswordReset("me@example.com", done); }).error.name, "MailUnavailable");
        EXPECT_EQ(auth.idToken(false), std::optional<std::string>(""));
    }
    // The first service has been destroyed by now, so the user can only come back through the
    // session file, without signing in again.
    engine::AuthService restarted(backend, folder.path() / "session.json", direct);
    ASSERT_TRUE(restarted.currentUser());
    EXPECT_EQ(restarted.currentUser()->uid, uid);
    EXPECT_TRUE(restarted.idToken(false));

    // Works on the same open file as the accounts, so it can show what deleting an account does to
    // the stored data.
    engine::EmbeddedCloudBackend cloud(file);
    ASSERT_TRUE(cloud.put(*engine::CloudPath::parse("games/Zarnikel/" + uid + "/level"), Json(3)).ok());
    ASSERT_TRUE(wait([&](auto done) { restarted.deleteAccount(done); }).ok());
    // Deleting the account removes the records under the user's id too, and leaves nobody signed
    // in.
    EXPECT_TRUE(cloud.get(*engine::CloudPath::parse("games/Zarnikel/" + uid)).absent());
    EXPECT_FALSE(restarted.currentUser());
}

}  // namespace
