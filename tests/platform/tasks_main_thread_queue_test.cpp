/*
 * Tests a queue through which any thread hands actions to the main thread. A post only stores the
 * action, and the next scene step runs what was pending, in posting order. Workers post through a
 * sender, which can outlive the scene and then refuses new actions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/tasks/MainThreadQueue.h"

using namespace engine;

namespace {

struct MainThreadQueueTest : ::testing::Test {
    Scene scene;
    MainThreadQueue& queue = scene.system<MainThreadQueue>();
    std::vector<std::string> ran;  // touched on the main thread only
};

}  // namespace

TEST_F(MainThreadQueueTest, ActionsFromAWorkerRunNextFrameInPostingOrder) {
    scene.step(0.016f);
    EXPECT_TRUE(ran.empty());

    // The worker gets its own copy of the sender, taken here on the main thread.
    MainThreadQueue::Sender sender = queue.sender();
    std::thread worker([&, sender] {
        // The captured name points to a string literal, so it is still valid when the action runs
        // a frame later.
        for (const char* name : {"A", "B", "C"}) sender.post([this, name] { ran.push_back(name); });
    });
    worker.join();
    // The posts are done by now, yet nothing ran on the worker.
    EXPECT_TRUE(ran.empty());
    scene.step(0.016f);
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "B", "C"}));
    scene.step(0.016f);
    EXPECT_EQ(ran.size(), 3u) << "no action runs twice";
}

TEST_F(MainThreadQueueTest, PostingOnTheMainThreadNeverRunsTheActionAtOnce) {
    queue.post([&] { ran.push_back("posted"); });
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(queue.pendingCount(), 1u);
    scene.step(0.016f);
    EXPECT_EQ(ran, std::vector<std::string>{"posted"});
}

TEST_F(MainThreadQueueTest, AnActionsOwnPostRunsNextFrameAfterEverythingAlreadyPending) {
    queue.post([&] {
        ran.push_back("first");
        // Posted while the queue is being run, so it waits for the next step, even behind
        // "second".
        queue.post([&] { ran.push_back("posted by first"); });
    });
    queue.post([&] { ran.push_back("second"); });
    scene.step(0.016f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    scene.step(0.016f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted by first"}));
}

TEST_F(MainThreadQueueTest, AFailingActionIsLoggedOnceAndItsNeighboursRun) {
    LogCapture capture;
    queue.post([&] { ran.push_back("before"); });
    queue.post([] { throw std::runtime_error("action broke"); });
    queue.post([&] { ran.push_back("after"); });
    scene.step(0.016f);
    // A second step would show a failed action being tried again.
    scene.step(0.016f);
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(capture.count(LogLevel::Error), 1);
    EXPECT_TRUE(capture.contains("action broke"));
}

TEST_F(MainThreadQueueTest, HundredsFromSeveralThreadsAllRunNextFrameEachThreadInItsOrder) {
    constexpr int perThread = 200;
    std::vector<std::pair<int, int>> seen;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&, t, sender = queue.sender()] {
            // The vector needs no lock, because the actions that fill it run in the step below,
            // after the workers have ended.
            for (int i = 0; i < perThread; ++i) sender.post([&seen, t, i] { seen.emplace_back(t, i); });
        });
    for (auto& w : workers) w.join();
    scene.step(0.016f);
    ASSERT_EQ(seen.size(), 4u * perThread);
    std::vector<int> next(4, 0);
    // Threads may interleave in any way, but the numbers of each one must come as 0, 1, 2 and so
    // on.
    for (auto [t, i] : seen) EXPECT_EQ(i, next[t]++);
}

TEST(MainThreadQueueLifetime, PostsAfterTheSceneEndedAreRefusedAndPendingOnesDropped) {
    auto scene = std::make_unique<Scene>();
    MainThreadQueue::Sender sender = scene->system<MainThreadQueue>().sender();
    bool ran = false;
    // Its use count shows whether the queued action, which holds a copy, has been destroyed.
    auto witness = std::make_shared<int>(0);
    EXPECT_TRUE(sender.post([&ran, witness] { ran = true; }));
    EXPECT_TRUE(sender.open());
    scene.reset();
    EXPECT_FALSE(ran);
    EXPECT_EQ(witness.use_count(), 1) << "the dropped action released what it held";
    EXPECT_FALSE(sender.open());
    EXPECT_FALSE(sender.post([&ran] { ran = true; }));
}
