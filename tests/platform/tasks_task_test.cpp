/*
 * Tests tasks that run on a thread pool and pass their outcome to continuations. A value goes on
 * to the next step, while a failure or cancellation skips the steps that want a value and comes
 * out at the final get. Further tests cover a pool that is shutting down and a scene routine that
 * waits for a task while frames go on.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/core/Scene.h"
#include "platform/tasks/Task.h"
#include "support/RealTimeSteps.h"

using namespace engine;
using namespace std::chrono_literals;
using zarnikel::testing::runUntilWithin;

namespace {

// Gives the routine test a component to start its routine on.
struct Host : Component {};

struct Tasks : ::testing::Test {
    ThreadPool pool{2};
};

}  // namespace

TEST_F(Tasks, ContinuationRunsOnAWorkerAfterTheFirstWithItsValue) {
    const auto mainThread = std::this_thread::get_id();
    std::atomic<bool> firstDone{false};
    std::thread::id continuationThread;

    auto first = Task<int>::run(pool, [&] {
        // Keeps the first task busy for a moment, so the continuation is normally attached before
        // it ends.
        std::this_thread::sleep_for(2ms);
        firstDone = true;
        return 20;
    });
    auto second = first.then([&](int value) {
        EXPECT_TRUE(firstDone);
        continuationThread = std::this_thread::get_id();
        return std::to_string(value + 1);
    });
    auto third = second.then([](const std::string& text) { return text + "!"; });

    // 20 becomes "21" and then "21!".
    EXPECT_EQ(third.get(), "21!");
    // A result can still be read after a continuation has used it.
    EXPECT_EQ(first.get(), 20);
    EXPECT_NE(continuationThread, mainThread);
}

TEST_F(Tasks, ContinuationOnAFinishedTaskStillRuns) {
    auto first = Task<int>::run(pool, [] { return 1; });
    first.wait();
    auto next = first.then([](int v) { return v * 10; });
    EXPECT_EQ(next.get(), 10);
}

TEST_F(Tasks, FailureSkipsValueContinuationsAndReachesTheResult) {
    std::atomic<bool> skippedRan{false};
    // The return type is spelled out because a body that only throws would be taken as returning
    // void.
    auto failing = Task<int>::run(pool, []() -> int { throw std::runtime_error("generator broke"); });
    auto skipped = failing.then([&](int v) {
        skippedRan = true;
        return v;
    });
    // Two steps away from the failure, to show that it travels along the chain.
    auto end = skipped.then([](int) {});

    EXPECT_THROW(end.get(), std::runtime_error);
    EXPECT_TRUE(end.isFaulted());
    EXPECT_FALSE(end.isCancelled());
    EXPECT_EQ(end.errorMessage(), "generator broke");
    EXPECT_FALSE(skippedRan);
}

TEST_F(Tasks, TaskContinuationSeesTheFailureAndMayRecover) {
    auto failing = Task<int>::run(pool, []() -> int { throw std::runtime_error("no network"); });
    // Taking the task instead of its value makes this run after a failure too. The get inside
    // rethrows the error, and returning normally ends the chain's failure.
    auto recovered = failing.then([](Task<int> done) -> std::string {
        try {
            return std::to_string(done.get());
        } catch (const std::exception& e) {
            return std::string("handled: ") + e.what();
        }
    });
    EXPECT_EQ(recovered.get(), "handled: no network");
    EXPECT_FALSE(recovered.isFaulted());
}

TEST_F(Tasks, ThrowingContinuationFaultsItsOwnTask) {
    auto ok = Task<void>::run(pool, [] {});
    auto broken = ok.then([]() -> int { throw std::logic_error("continuation broke"); });
    EXPECT_THROW(broken.get(), std::logic_error);
    EXPECT_NO_THROW(ok.get());
}

TEST_F(Tasks, RunningWorkEndsCancelledAfterTheTimeOut) {
    CancellationSource source;
    source.cancelAfter(5ms);
    CancellationToken token = source.token();
    std::atomic<int> rounds{0};
    auto task = Task<std::string>::run(
        pool,
        [token, &rounds]() -> std::string {
            for (;;) {  // a search that never finds: only the time-out ends it
                // Cancelling is cooperative: the loop ends because it asks the token, not because
                // the worker is interrupted.
                token.throwIfCancellationRequested();
                ++rounds;
                std::this_thread::sleep_for(200us);
            }
        },
        token);

    ASSERT_TRUE(task.waitFor(5s));
    EXPECT_TRUE(task.isCancelled());
    EXPECT_THROW(task.get(), OperationCancelled);
    // Shows that the work had begun, unlike in the next test.
    EXPECT_GT(rounds, 0);
}

TEST_F(Tasks, WorkCancelledBeforeItStartsNeverRuns) {
    CancellationSource source;
    source.cancel();
    std::atomic<bool> ran{false};
    auto task = Task<int>::run(pool, [&] { ran = true; return 1; }, source.token());
    // Has no token of its own and is cancelled through the task before it.
    auto next = task.then([&](int) { ran = true; });
    EXPECT_THROW(next.get(), OperationCancelled);
    EXPECT_TRUE(task.isCancelled());
    EXPECT_FALSE(ran);
}

TEST_F(Tasks, ACancelledContinuationTokenStopsOnlyTheContinuation) {
    CancellationSource source;
    source.cancel();
    auto first = Task<int>::run(pool, [] { return 3; });
    auto next = first.then([](int v) { return v; }, source.token());
    EXPECT_TRUE(next.waitFor(5s));
    EXPECT_TRUE(next.isCancelled());
    EXPECT_EQ(first.get(), 3);
}

TEST(TasksOnAStoppedPool, AreRejectedInsteadOfLeftWaiting) {
    ThreadPool pool(1);
    auto before = Task<int>::run(pool, [] { return 7; });
    pool.shutdown();
    auto after = Task<int>::run(pool, [] { return 8; });
    // A refused task is finished at once, so a get on it throws instead of waiting for a worker
    // that will never come.
    EXPECT_TRUE(after.isDone());
    EXPECT_THROW(after.get(), TaskRejected);
    // Accepted before the shutdown, so its result stays readable.
    EXPECT_EQ(before.get(), 7);
    // A continuation asked for once the pool is gone fails the same way.
    EXPECT_THROW(before.then([](int v) { return v; }).get(), TaskRejected);
}

TEST(TasksOnAStoppedPool, QueuedTasksAndTheirContinuationsFinishDuringShutdown) {
    auto pool = std::make_unique<ThreadPool>(1);
    std::atomic<bool> go{false};
    // Holds the only worker, so the next task is still in the queue when the shutdown starts.
    auto blocker = Task<void>::run(*pool, [&] {
        while (!go) std::this_thread::yield();
    });
    auto queued = Task<int>::run(*pool, [] { return 5; });
    auto continued = queued.then([](int v) { return v + 1; });
    // Taken before the pool goes, because the loop below must not touch the pool pointer while the
    // other thread resets it.
    ThreadPool::Handle handle = pool->handle();
    // Runs on its own thread, since destroying the pool waits for the blocker, which waits for the
    // flag set below.
    std::thread stopper([&] { pool.reset(); });
    while (handle.post([] {})) std::this_thread::yield();  // until shutdown has begun
    // Set once outside posts are refused, so the queued task and its continuation both run during
    // the shutdown.
    go = true;
    stopper.join();
    EXPECT_EQ(continued.get(), 6);
}

TEST(TasksInRoutines, ARoutineWaitsWithoutBlockingAndReadsTheResultOnTheMainThread) {
    ThreadPool pool(1);
    Scene scene;
    auto& host = scene.createObject("host").addComponent<Host>();
    std::atomic<bool> release{false};
    std::string seen;
    std::thread::id readOn;

    auto task = Task<std::string>::run(pool, [&] {
        while (!release) std::this_thread::yield();
        return std::string("3120");
    });
    // The lambda must stay alive as long as its routine, which reaches the captured variables
    // through it, so it is a named local and not a temporary.
    auto waiter = [&]() -> Routine {
        // Suspends the routine, not the thread, so the scene keeps stepping.
        co_await task.whenDone();
        // The task has finished by now, so this does not block a frame.
        seen = task.get();
        readOn = std::this_thread::get_id();
    };
    host.startRoutine(waiter());
    scene.runFor(0.5);  // frames go on while the work is held
    EXPECT_TRUE(seen.empty());
    release = true;
    // The worker finishes in real time, so the scene is stepped until the result shows up or the
    // limit is reached.
    ASSERT_TRUE(runUntilWithin(scene, [&] { return !seen.empty(); }));
    EXPECT_EQ(seen, "3120");
    EXPECT_EQ(readOn, std::this_thread::get_id());
}
