/*
 * Sends web requests to a server on the loopback address and checks how each outcome reaches the
 * caller. The transfer runs on a worker thread, which posts its outcome to the scene's
 * MainThreadQueue; a request stays in progress until the scene is stepped, so the tests must keep
 * stepping while they wait. The fixture's fetch does this for a single request, and tests that act
 * in mid-transfer send and step by themselves. Time and size limits are set before sending, and
 * failed downloads are checked against the file that was in place before.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/net/HttpTransfer.h"
#include "platform/net/WebRequest.h"
#include "platform/tasks/MainThreadQueue.h"
#include "platform/tasks/ThreadPool.h"
#include "support/LoopbackServer.h"
#include "support/RealTimeSteps.h"

using namespace engine;
using namespace std::chrono_literals;
using zarnikel::testing::LoopbackReply;
using zarnikel::testing::LoopbackServer;
using zarnikel::testing::runUntilWithin;

namespace {

// An empty component, needed because a routine is started on a component of a scene object.
struct Host : Component {};

// A file that cannot be opened reads as an empty string, with no exception.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string fileUrl(const std::filesystem::path& file) { return WebRequest::fileUrl(file); }

// Each test gets a new fixture, and with it a server, a scene and a folder that no other test has
// used.
struct WebRequests : ::testing::Test {
    // Members are destroyed in reverse order, so the scene ends while the server still exists.
    LoopbackServer server;
    Scene scene;
    // The process id and the test's name keep test programs that run at the same time out of each
    // other's files. The initializer runs while googletest builds the fixture for a test, when
    // current_test_info() is already set.
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                   ("web_" + std::to_string(::getpid()) + "_" +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override {
        // Clears what a broken-off run with the same name may have left; several tests count the
        // entries in this folder.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Sends and steps the scene until the outcome arrived.
    WebRequest fetch(WebRequest request) {
        (void)request.send(scene);
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns a request.
        EXPECT_TRUE(runUntilWithin(scene, [&] { return request.isDone(); })) << "hung: " << request.url();
        return request;
    }
};

}  // namespace

TEST_F(WebRequests, ARoutineAwaitsTheTextOfAServedFile) {
    auto& host = scene.createObject("host").addComponent<Host>();
    std::string text;
    // Doubles as the signal that the routine got past its co_await. The routine sets code and text
    // after it without suspending again, so all three are filled in when the wait below sees the
    // change.
    WebResult result = WebResult::InProgress;
    long code = 0;
    // Kept in a named variable because the captures of a coroutine lambda live in the lambda
    // object, not in the coroutine. Calling a temporary would leave the routine with dangling
    // references when it resumes.
    auto routine = [&]() -> Routine {
        auto request = WebRequest::get(server.url("/engine/hello.txt"));
        co_await request.send(scene);
        result = request.result();
        code = request.responseCode();
        text = request.text();
    };
    host.startRoutine(routine());
    ASSERT_TRUE(runUntilWithin(scene, [&] { return result != WebResult::InProgress; }));
    EXPECT_EQ(result, WebResult::Success);
    EXPECT_EQ(code, 200);
    EXPECT_EQ(text, "hello from the loopback server\n");
    EXPECT_EQ(server.hits("/engine/hello.txt"), 1);
}

TEST_F(WebRequests, TheOutcomeArrivesOnlyWhenTheMainThreadStepsTheScene) {
    auto request = WebRequest::get(server.url("/engine/hello.txt"));
    (void)request.send(scene);
    // Watching the queue without stepping the scene separates the moment the worker finishes from
    // the moment the request shows it.
    auto& queue = scene.system<MainThreadQueue>();
    const auto limit = std::chrono::steady_clock::now() + 10s;
    while (queue.pendingCount() == 0 && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(1ms);
    ASSERT_EQ(queue.pendingCount(), 1u) << "the worker finished and posted its outcome";
    EXPECT_FALSE(request.isDone());
    EXPECT_EQ(request.result(), WebResult::InProgress);
    scene.step(0.016f);
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.result(), WebResult::Success);
}

TEST_F(WebRequests, RepliesAndFailuresGetTheirKindCodeAndErrorText) {
    server.route("/missing.php", LoopbackReply::text("Error: no such gallery", 404));
    server.route("/broken.php", LoopbackReply::text("oops", 500));
    // The length 7 is given because the bytes contain a zero, where a string built from the bare
    // literal would end.
    server.route("/bytes", LoopbackReply::bytes(std::string("\x89PNG\0\x01\xff", 7), "image/png"));
    struct Case {
        std::string url;
        WebResult result;
        long code;
        std::string errorFragment;
    };
    // A reply with an error status is a ProtocolError and keeps its code. Where no reply came,
    // because of a closed port, a malformed address or a scheme that is not supported, the result
    // is a ConnectionError with code 0.
    const std::vector<Case> cases = {
        {server.url("/missing.php"), WebResult::ProtocolError, 404, "404"},
        {server.url("/broken.php"), WebResult::ProtocolError, 500, "500"},
        {server.url("/no/such/file.txt"), WebResult::ProtocolError, 404, "Not Found"},
        {LoopbackServer::closedPortUrl("/x"), WebResult::ConnectionError, 0, ""},
        {"http://127.0.0.1:notaport/", WebResult::ConnectionError, 0, ""},
        {"gopher://127.0.0.1/", WebResult::ConnectionError, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        WebRequest request = fetch(WebRequest::get(c.url));
        EXPECT_EQ(request.result(), c.result) << toString(request.result()) << " " << request.error();
        EXPECT_EQ(request.responseCode(), c.code);
        EXPECT_FALSE(request.error().empty());
        EXPECT_NE(request.error().find(c.errorFragment), std::string::npos) << request.error();
    }

    // An error page keeps its body: callers look for "Error" in it.
    WebRequest missing = fetch(WebRequest::get(server.url("/missing.php")));
    EXPECT_EQ(missing.text(), "Error: no such gallery");

    WebRequest bytes = fetch(WebRequest::get(server.url("/bytes")));
    ASSERT_EQ(bytes.result(), WebResult::Success);
    EXPECT_TRUE(bytes.error().empty());
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.data().begin(), bytes.data().end()),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 0, 1, 0xff}));
}

TEST_F(WebRequests, QueryAndRedirectsBetweenWebAddressesWork) {
    // Answers with the id taken from the parsed query, so the text shows that the parameter
    // arrived, directly and through the redirect below.
    server.route("/quilmar/get_week_painting.php", [](const zarnikel::testing::LoopbackRequest& r) {
        return LoopbackReply::text("week " + r.query.at("id"));
    });
    server.route("/moved", LoopbackReply::redirect("/quilmar/get_week_painting.php?id=27"));
    EXPECT_EQ(fetch(WebRequest::get(server.url("/quilmar/get_week_painting.php?id=27"))).text(), "week 27");
    WebRequest moved = fetch(WebRequest::get(server.url("/moved")));
    EXPECT_EQ(moved.result(), WebResult::Success);
    EXPECT_EQ(moved.text(), "week 27");
}

TEST_F(WebRequests, AServerCannotRedirectToALocalFile) {
    const auto secret = folder / "secret.txt";
    std::ofstream(secret) << "local only";
    server.route("/sneaky", LoopbackReply::redirect(fileUrl(secret)));
    WebRequest request = fetch(WebRequest::get(server.url("/sneaky")));
    // Which kind of failure it is stays open; what counts is that the request fails and that
    // nothing of the file shows in its text.
    EXPECT_NE(request.result(), WebResult::Success);
    EXPECT_EQ(request.text().find("local only"), std::string::npos);
}

TEST_F(WebRequests, FileAddressesAreReadFromDisk) {
    // The space in the name cannot stand in an address as it is, so fileUrl and the reader have to
    // agree on how it is written.
    const auto file = folder / "a level.xml";
    std::ofstream(file) << "<level/>";
    WebRequest present = fetch(WebRequest::get(fileUrl(file)));
    EXPECT_EQ(present.result(), WebResult::Success) << present.error();
    EXPECT_EQ(present.text(), "<level/>");

    WebRequest absent = fetch(WebRequest::get(fileUrl(folder / "none.xml")));
    EXPECT_EQ(absent.result(), WebResult::ConnectionError);
    EXPECT_FALSE(absent.error().empty());
}

TEST_F(WebRequests, DownloadsStoreTheWholeBodyInAFile) {
    // Neither of the two folders between exists yet; the download has to create them.
    const auto target = folder / "assetbundles" / "shop" / "dezova3";
    WebRequest request = fetch(WebRequest::download(server.url("/engine/archive.bin"), target));
    ASSERT_EQ(request.result(), WebResult::Success) << request.error();
    // The body of a download goes to the file and is not kept in memory as text.
    EXPECT_TRUE(request.text().empty());
    EXPECT_EQ(request.destination(), target);
    EXPECT_EQ(readFile(target), readFile(LoopbackServer::fixturesRoot() / "engine" / "archive.bin"));

    // A downloaded archive is opened again through its file address.
    WebRequest reopened = fetch(WebRequest::get(fileUrl(target)));
    EXPECT_EQ(reopened.data().size(), 1024u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(target.parent_path()), {}), 1)
        << "no temporary file is left beside the download";
}

TEST_F(WebRequests, AFailedDownloadLeavesTheFileThatWasThere) {
    const auto target = folder / "story4";
    std::ofstream(target) << "the good old story";
    server.route("/slow", LoopbackReply::text("never whole").after(2000ms));
    // Three ways to fail: an address this test gives no reply for, a closed port, and a reply due
    // after 2000 ms against a limit of 100 ms. The loop variable is a copy because the elements of
    // a braced list are const, and setTimeout changes the request.
    for (WebRequest request : {WebRequest::download(server.url("/gone"), target),
                               WebRequest::download(LoopbackServer::closedPortUrl(), target),
                               WebRequest::download(server.url("/slow"), target)}) {
        request.setTimeout(100ms);
        request = fetch(request);
        EXPECT_NE(request.result(), WebResult::Success) << request.url();
    }
    EXPECT_EQ(readFile(target), "the good old story");
    // A single entry means that the old file is there and no partial download lies beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(WebRequests, ADownloadThatCannotBeStoredIsADataProcessingError) {
    // A plain file stands where a folder is needed, so storing fails whatever rights the user has.
    // The address itself is served well, which puts the failure on the storing side.
    const auto blocker = folder / "not a folder";
    std::ofstream(blocker) << "x";
    WebRequest request = fetch(WebRequest::download(server.url("/engine/hello.txt"), blocker / "inside"));
    EXPECT_EQ(request.result(), WebResult::DataProcessingError);
    EXPECT_NE(request.error().find("inside"), std::string::npos) << request.error();
}

TEST_F(WebRequests, ATimeOutOrAnAbortEndsASlowReplyAsAConnectionError) {
    server.route("/slow", LoopbackReply::text("late").after(3000ms));
    auto timed = WebRequest::get(server.url("/slow"));
    timed.setTimeout(50ms);
    timed = fetch(timed);
    EXPECT_EQ(timed.result(), WebResult::ConnectionError);
    EXPECT_FALSE(timed.error().empty());

    // Sent by hand and not through fetch, which would return only after the request is done, too
    // late to abort it.
    auto aborted = WebRequest::get(server.url("/slow"));
    (void)aborted.send(scene);
    scene.step(0.016f);
    aborted.abort();
    // The wait of 2 s is shorter than the 3 s before the reply, so the request can be done in time
    // only through the abort.
    ASSERT_TRUE(runUntilWithin(scene, [&] { return aborted.isDone(); }, 2s));
    EXPECT_EQ(aborted.result(), WebResult::ConnectionError);
    EXPECT_EQ(aborted.error(), "request aborted");
}

TEST_F(WebRequests, AReplyPastItsSizeLimitFailsAsADataErrorAndKeepsNothing) {
    // 64 * 1024 = 65536, the number expected in the error text. A body of one byte more fails and
    // one of exactly this size passes, so the limit itself is still allowed.
    constexpr std::uint64_t LIMIT = 64 * 1024;
    server.route("/announced", LoopbackReply::bytes(std::string(LIMIT + 1, 'x'), "application/octet-stream"));
    // An endless chunked reply: only the limit stops it.
    server.route("/endless", LoopbackReply::streamed([](std::string& piece) {
        // Four pieces of 16 KB reach the limit exactly and the fifth passes it. Returning true
        // asks for another piece, so the stream has no end of its own.
        piece.assign(16 * 1024, 'y');
        return true;
    }));
    // 16 KB on the wire that inflate to 16 MB: the limit counts what comes out.
    server.route("/inflating",
                 LoopbackReply::bytes(readFile(LoopbackServer::fixturesRoot() / "engine" / "zeros.gz"),
                                      "application/octet-stream")
                     .with("Content-Encoding", "gzip"));
    server.route("/within", LoopbackReply::bytes(std::string(LIMIT, 'z'), "application/octet-stream"));

    for (const char* path : {"/announced", "/endless", "/inflating"}) {
        SCOPED_TRACE(path);
        auto request = WebRequest::get(server.url(path));
        // Has to come before fetch, which sends the request.
        request.setMaxBytes(LIMIT);
        request = fetch(request);
        EXPECT_EQ(request.result(), WebResult::DataProcessingError) << request.error();
        EXPECT_NE(request.error().find("larger than the 65536 bytes"), std::string::npos) << request.error();
        // The part that arrived before the limit is dropped, so a cut-off body cannot be taken for
        // a whole one.
        EXPECT_TRUE(request.text().empty());
    }
    auto within = WebRequest::get(server.url("/within"));
    within.setMaxBytes(LIMIT);
    within = fetch(within);
    EXPECT_EQ(within.result(), WebResult::Success) << within.error();
    EXPECT_EQ(within.text().size(), LIMIT);

    // The same for a download to a file: what was there stays.
    const auto target = folder / "dezova7";
    std::ofstream(target) << "the old archive";
    auto download = WebRequest::download(server.url("/inflating"), target);
    download.setMaxBytes(LIMIT);
    download = fetch(download);
    EXPECT_EQ(download.result(), WebResult::DataProcessingError);
    EXPECT_EQ(readFile(target), "the old archive");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);

    // Without a limit of its own a request still has one.
    auto defaulted = fetch(WebRequest::get(server.url("/inflating")));
    // The 16 MB that come out are more than a get accepts by default.
    EXPECT_EQ(defaulted.result(), WebResult::DataProcessingError) << defaulted.error();
}

TEST_F(WebRequests, EveryRequestHasTimeLimitsAndASlowDripIsCutOff) {
    LogCapture capture;
    for (WebRequest request : {WebRequest::get("http://127.0.0.1/"), WebRequest::download("http://127.0.0.1/", folder / "f")}) {
        request.setTimeout(0ms);  // refused: there is always a limit
        EXPECT_GT(request.limits().timeout.count(), 0);
        EXPECT_GT(request.limits().connectTimeout.count(), 0);
        EXPECT_GT(request.limits().lowSpeedBytesPerSecond, 0);
        EXPECT_GT(request.limits().maxBytes, 0u);
    }
    EXPECT_GT(WebRequest::download("http://127.0.0.1/", folder / "f").limits().maxBytes,
              WebRequest::get("http://127.0.0.1/").limits().maxBytes) << "archives get more room";
    // One warning for each of the two refused time limits of zero; reading the limits logs
    // nothing.
    EXPECT_EQ(capture.count(LogLevel::Warning), 2);

    // A byte every 200 ms, for ever: far below 100 bytes a second.
    server.route("/drip", LoopbackReply::streamed([](std::string& piece) {
        piece = "x";
        return true;
    }, 200ms));
    auto drip = WebRequest::get(server.url("/drip"));
    TransferLimits limits;
    // One byte every 200 ms is about 5 bytes a second. That stays under 100 for the whole second
    // of lowSpeedTime, and the transfer is given up although data keeps arriving.
    limits.lowSpeedBytesPerSecond = 100;
    limits.lowSpeedTime = 1s;
    drip.setLimits(limits);
    drip = fetch(drip);
    EXPECT_EQ(drip.result(), WebResult::ConnectionError);
    EXPECT_FALSE(drip.error().empty());
}

TEST(WebRedirects, ASecureAddressNeverFallsBackToPlainHttp) {
    // Only for https is plain http left out of where a redirect may lead.
    EXPECT_STREQ(redirectProtocolsFor("https://games.example/quilmar/x.php"), "https");
    // The scheme is recognised in capitals too; otherwise this address would be given plain http
    // as well.
    EXPECT_STREQ(redirectProtocolsFor("HTTPS://games.example/"), "https");
    EXPECT_STREQ(redirectProtocolsFor("http://games.example/"), "http,https");
    // The file scheme is missing from the list even when the request itself starts from a file
    // address.
    EXPECT_STREQ(redirectProtocolsFor("file:///tmp/x"), "http,https");
}

TEST_F(WebRequests, SendingTwiceMakesOneTransfer) {
    LogCapture capture;
    auto request = WebRequest::get(server.url("/engine/hello.txt"));
    (void)request.send(scene);
    (void)request.send(scene);
    ASSERT_TRUE(runUntilWithin(scene, [&] { return request.isDone(); }));
    EXPECT_EQ(server.hits("/engine/hello.txt"), 1);
    // The second send is ignored with one warning, and the first transfer goes on to its end.
    EXPECT_EQ(capture.count(LogLevel::Warning), 1);
}

TEST(WebRequestLifetime, EndingTheSceneAbortsTransfersInFlight) {
    LoopbackServer server;
    server.route("/slow", LoopbackReply::text("late").after(5000ms));
    // A pool of the test's own, so that shutting it down waits for this one transfer and nothing
    // else.
    ThreadPool pool(1);
    auto scene = std::make_unique<Scene>();
    auto request = WebRequest::get(server.url("/slow"));
    (void)request.send(*scene, pool);
    scene->step(0.016f);
    std::this_thread::sleep_for(20ms);  // let the transfer reach the server

    const auto start = std::chrono::steady_clock::now();
    // The scene has to end first, since that is what aborts the transfer. The shutdown then waits
    // for a worker that is already giving up, and not for a reply 5 s away.
    scene.reset();
    pool.shutdown();  // returns once the worker's transfer has given up
    // Half of the 5000 ms the server waits, so an ordinary end of the reply cannot pass for an
    // abort.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2500ms);
    // With the scene gone nothing delivers the outcome, and the worker does not mark the request
    // done by itself.
    EXPECT_FALSE(request.isDone());
}

// A test may end before the server's thread has begun to listen: the stop must still end it.
TEST(LoopbackServerLife, StopsAtAnyMomentOfItsStart) {
    // Even rounds destroy the server at once; odd rounds yield first, which gives its thread a
    // chance to get further. Many rounds are needed because the order of the two threads differs
    // from run to run.
    for (int round = 0; round < 1000; ++round) {
        LoopbackServer server;
        if (round % 2 == 1) std::this_thread::yield();
    }
    // After all the quick stops, a server that is left running must still answer.
    LoopbackServer server;
    server.route("/alive", LoopbackReply::text("yes"));
    Scene scene;
    auto request = WebRequest::get(server.url("/alive"));
    (void)request.send(scene);
    ASSERT_TRUE(runUntilWithin(scene, [&] { return request.isDone(); }));
    EXPECT_EQ(request.text(), "yes");
}
