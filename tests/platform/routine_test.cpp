/*
 * Steps a Scene by hand with runFor and step, so each test decides how much time passes while
 * routines and delayed calls are pending. A routine gives up control at each co_await and the
 * scene resumes it, and the shared log shows the order in which its parts ran. Both suites use one
 * fixture: a fresh scene with a single object whose component owns the work. Several tests then
 * deactivate or destroy that owner and check what becomes of the pending work.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

using namespace engine;

namespace {

struct Host : Component {};

// The text is taken by value because the coroutine outlives the call that made it: a reference to
// a temporary string would dangle after the first wait. The log stays a reference, so it has to
// outlive any use by the routine.
Routine waitThenNote(std::vector<std::string>& log, double seconds, std::string what) {
    co_await waitSeconds(seconds);
    log.push_back(what);
}

Routine inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await nextFrame();
    log.push_back("inner end");
}

Routine outer(std::vector<std::string>& log) {
    log.push_back("outer start");
    co_await inner(log);
    log.push_back("outer end");
}

struct Fixture : ::testing::Test {
    Scene scene;
    // Initialised from scene, and host from object, so the three have to stay declared in this
    // order.
    GameObject& object = scene.createObject("host");
    Host& host = object.addComponent<Host>();
    std::vector<std::string> log;
};

}  // namespace

using Routines = Fixture;

TEST_F(Routines, RunToFirstWaitAtOnceThenResumeAfterTheDelay) {
    host.startRoutine(waitThenNote(log, 1.0, "done"));
    scene.runFor(0.95);
    EXPECT_TRUE(log.empty());
    scene.runFor(0.1);
    EXPECT_EQ(log, std::vector<std::string>{"done"});
    EXPECT_EQ(scene.runningRoutineCount(), 0);
}

TEST_F(Routines, ZeroDelayResumesNextFrameNotNow) {
    host.startRoutine(waitThenNote(log, 0, "done"));
    EXPECT_TRUE(log.empty());
    scene.step(0.016f);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Routines, DeactivatingTheOwnerStopsEvenWhenTheWaitEndsThatFrame) {
    host.startRoutine(waitThenNote(log, 0.5, "must not run"));
    struct Deactivator : Component {
        GameObject* target = nullptr;
        void update() override {
            if (scene().time().time >= 0.5) target->setActive(false);
        }
    };
    scene.createObject("d").addComponent<Deactivator>().target = &object;
    // Steps of 0.25 add up exactly in binary, so the wait ends and Deactivator acts in the same
    // frame, at 0.5. Reactivating the object afterwards must not bring the routine back.
    scene.runFor(1.0, 0.25f);
    object.setActive(true);
    scene.runFor(1.0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(scene.runningRoutineCount(), 0);
}

TEST_F(Routines, NestedRoutineRunsInsideItsCaller) {
    host.startRoutine(outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    scene.step(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(Routines, UntilAndEndOfFrameAndStop) {
    bool flag = false;
    // A lambda coroutine reads its captures through the closure, which the coroutine frame does
    // not keep. Naming the lambda keeps the closure alive while the scene is stepped below.
    auto waitFlag = [&]() -> Routine {
        co_await until([&] { return flag; });
        log.push_back("flag");
        co_await endOfFrame();
        log.push_back("end of frame");
    };
    host.startRoutine(waitFlag());
    RoutineId stopped = host.startRoutine(waitThenNote(log, 0.1, "stopped one"));
    host.stopRoutine(stopped);
    scene.runFor(0.5);
    EXPECT_TRUE(log.empty());
    flag = true;
    scene.step(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"flag", "end of frame"}));
}

TEST_F(Routines, RoutineCanDeactivateItsOwnObject) {
    auto selfStop = [&]() -> Routine {
        co_await nextFrame();
        object.setActive(false);
        log.push_back("after deactivate");  // runs: the routine is already executing
        co_await nextFrame();
        log.push_back("never");
    };
    host.startRoutine(selfStop());
    scene.runFor(0.2);
    EXPECT_EQ(log, std::vector<std::string>{"after deactivate"});
}

TEST_F(Routines, FailingRoutineIsLoggedAndDropped) {
    LogCapture capture;
    auto failing = [&]() -> Routine {
        co_await nextFrame();
        throw std::runtime_error("boom");
    };
    host.startRoutine(failing());
    scene.step(0.016f);
    EXPECT_TRUE(capture.contains("boom"));
    EXPECT_EQ(scene.runningRoutineCount(), 0);
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
    LogCapture capture;
    object.setActive(false);
    EXPECT_FALSE(host.startRoutine(waitThenNote(log, 0, "x")));
    EXPECT_EQ(capture.count(LogLevel::Warning), 1);
}

using DelayedCalls = Fixture;

TEST_F(DelayedCalls, InvokeFiresOnceAfterDelayAndSurvivesDeactivation) {
    int calls = 0;
    host.invoke("ping", 0.5f, [&] { ++calls; });
    // This would stop a routine, but a call made with invoke still comes due on an inactive
    // object.
    object.setActive(false);
    scene.runFor(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host.isInvoking("ping"));
}

TEST_F(DelayedCalls, RepeatingSkipsWhileInactiveUnlessAskedOtherwise) {
    int normal = 0, always = 0;
    host.invokeRepeating("normal", 0, 0.1f, [&] { ++normal; });
    host.invokeRepeating("always", 0, 0.1f, [&] { ++always; }, true);
    scene.runFor(0.5, 0.05f);
    object.setActive(false);
    scene.runFor(0.5, 0.05f);
    // Half a second at an interval of 0.1 gives about 5 calls. Only the timer started with true
    // goes on through the inactive half, reaching about 10. The margin of 1 allows for a call that
    // falls on a boundary.
    EXPECT_NEAR(normal, 5, 1);
    EXPECT_NEAR(always, 10, 1);
}

TEST_F(DelayedCalls, CancelByNameLeavesTheOthers) {
    int a = 0, b = 0;
    host.invoke("a", 0.1f, [&] { ++a; });
    host.invoke("b", 0.1f, [&] { ++b; });
    host.cancelInvoke("a");
    scene.runFor(0.5);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(DelayedCalls, DestroyingTheOwnerCancelsEverything) {
    int calls = 0;
    host.invokeRepeating("r", 0, 0.1f, [&] { ++calls; }, true);
    host.startRoutine(waitThenNote(log, 0.3, "x"));
    destroy(&object);
    scene.runFor(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.empty());
}
