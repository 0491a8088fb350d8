#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Label.h"
#include "screens/BrimselTimeLeft.h"
#include "support/LoopbackServer.h"
#include "support/RealTimeSteps.h"

using namespace std::chrono_literals;
using zarnikel::testing::LoopbackReply;
using zarnikel::testing::LoopbackRequest;
using zarnikel::testing::LoopbackServer;
using zarnikel::testing::runUntilWithin;

namespace {

constexpr const char* PATH = "/nextBrimsel.php";

// With no text table loaded every text reads as its key.
std::string countdown(const std::string& parts) { return "time_left " + parts; }

// The countdown on a label of its own, asking the loopback server; the week
// check it starts is counted and takes half a second of game time.
struct Countdown : testing::Test {
    LoopbackServer server;
    engine::Scene scene;
    engine::GameObject& host = scene.createObject("host");
    engine::GameObject& object = scene.createObject("countdown");
    engine::Label& label = object.addComponent<engine::Label>();
    BrimselTimeLeft* timeLeft = nullptr;
    int weekChecks = 0;
    engine::LogCapture log;

    void startWith(bool checkWeek) {
        timeLeft = &object.addComponent<BrimselTimeLeft>();
        timeLeft->server = GameServer(server.url(), 2000ms);
        timeLeft->checkBrimselTimeIfZero = checkWeek;
        timeLeft->host = &host.addComponent<engine::Component>();
        timeLeft->weekCheck = [this]() -> engine::Routine {
            ++weekChecks;
            co_await engine::waitSeconds(0.5);
        };
    }
    // Runs until the server was asked `n` times and the answer is in.
    bool asked(int n) {
        return runUntilWithin(scene, [&] { return server.hits(PATH) >= n && !timeLeft->asking(); }, 10s);
    }
};

TEST(CountdownText, ShowsEachNonZeroPartWithItsUnit) {
    engine::Scene scene;
    auto& countdownObject = scene.createObject("countdown").addComponent<BrimselTimeLeft>();
    scene.step(0.016f);
    const struct {
        int seconds;
        const char* parts;
    } cases[] = {
        {90061, "1day_label 1hour_label 1minute_label 1second_label "},
        {90060, "1day_label 1hour_label 1minute_label "},
        {3 * 86400 + 300, "3day_label 5minute_label "},
        {59, "59second_label "},
        {7 * 86400, "7day_label "},
    };
    for (const auto& c : cases) EXPECT_EQ(countdownObject.countdownText(c.seconds), countdown(c.parts)) << c.seconds;
}

TEST_F(Countdown, CountsTheAnswerDownOnceASecondAlsoWhileHidden) {
    server.route(PATH, LoopbackReply::text("90061"));
    startWith(false);
    ASSERT_TRUE(asked(1));
    // The answer is shown and counted at once; the regular step may also have
    // run in the frame the answer came in.
    const int counted = timeLeft->timeLeft;
    EXPECT_TRUE(counted == 90060 || counted == 90059) << counted;
    EXPECT_EQ(label.text, timeLeft->countdownText(counted + 1));
    scene.runFor(1.0);
    EXPECT_EQ(timeLeft->timeLeft, counted - 1);
    EXPECT_EQ(label.text, timeLeft->countdownText(counted));
    object.setActive(false);
    scene.runFor(10.0);
    EXPECT_EQ(timeLeft->timeLeft, counted - 11) << "the count goes on while the label is hidden";
    EXPECT_EQ(weekChecks, 0);
    EXPECT_EQ(server.hits(PATH), 1);
}

TEST_F(Countdown, ReachingZeroAsksOnceMoreAndRunsOneWeekCheck) {
    std::atomic<int> answers{0};
    server.route(PATH, [&](const LoopbackRequest&) { return LoopbackReply::text(answers++ == 0 ? "1" : "600"); });
    startWith(true);
    // The first answer (after the count's initial zero) checks the week; its
    // count of 1 runs out at once and the answer to the new question checks
    // it again once the first check is over.
    ASSERT_TRUE(runUntilWithin(scene, [&] {
        return server.hits(PATH) >= 2 && !timeLeft->asking() && !timeLeft->weekCheckRunning();
    }));
    EXPECT_EQ(weekChecks, 2) << "one week check for each zero, not one per trigger";
    EXPECT_GT(timeLeft->timeLeft, 590);
    scene.runFor(30.0);
    EXPECT_EQ(server.hits(PATH), 2);
    EXPECT_EQ(weekChecks, 2);
}

TEST_F(Countdown, AZeroAnswerShowsDotsAndAsksAgainLater) {
    std::atomic<int> answers{0};
    server.route(PATH, [&](const LoopbackRequest&) { return LoopbackReply::text(answers++ == 0 ? "0" : "120"); });
    startWith(true);
    ASSERT_TRUE(asked(1));
    EXPECT_EQ(weekChecks, 1);
    scene.runFor(1.0);
    EXPECT_EQ(label.text.rfind("time_left ", 0), 0u);
    EXPECT_EQ(label.text.find_first_not_of(". ", 10), std::string::npos) << label.text;
    ASSERT_TRUE(asked(2)) << "a count at zero is asked again";
    EXPECT_GE(timeLeft->timeLeft, 118);
    EXPECT_LE(timeLeft->timeLeft, 119);
}

TEST_F(Countdown, AnUnusableAnswerShowsTheErrorThenTheDotsAndIsAskedAgain) {
    const LoopbackReply replies[] = {LoopbackReply::text("soon"), LoopbackReply::text("", 503)};
    for (const LoopbackReply& bad : replies) {
        SCOPED_TRACE(bad.status);
        std::atomic<int> answers{0};
        server.route(PATH, [&](const LoopbackRequest&) { return answers++ == 0 ? bad : LoopbackReply::text("300"); });
        const int before = server.hits(PATH);
        object.setActive(true);
        if (timeLeft) engine::destroy(timeLeft);
        startWith(false);
        scene.step(0.016f);  // the countdown starts and asks
        // Hidden, the once-a-second step leaves the label alone, so what the
        // answer wrote is still there when the test looks.
        object.setActive(false);
        ASSERT_TRUE(asked(before + 1));
        EXPECT_TRUE(timeLeft->error);
        EXPECT_EQ(label.text, "error_connection");
        object.setActive(true);
        scene.runFor(1.0);
        EXPECT_NE(label.text, "error_connection") << "the next step shows the waiting dots";
        object.setActive(false);
        ASSERT_TRUE(asked(before + 2)) << "a failed answer is asked again";
        EXPECT_EQ(timeLeft->timeLeft, 299) << "hidden, only the answer counted";
        EXPECT_EQ(label.text, "error_connection") << "an earlier error still shows after the answer";
        EXPECT_TRUE(log.contains("weekly countdown"));
    }
}

TEST_F(Countdown, ASlowAnswerIsAwaitedWithoutAskingTwice) {
    server.route(PATH, LoopbackReply::text("42").after(1500ms));
    startWith(false);
    scene.runFor(5.0);  // game time passes while the answer is on its way
    ASSERT_TRUE(asked(1));
    EXPECT_EQ(server.hits(PATH), 1);
    EXPECT_GE(timeLeft->timeLeft, 40);
    EXPECT_LE(timeLeft->timeLeft, 41);
}

}  // namespace
