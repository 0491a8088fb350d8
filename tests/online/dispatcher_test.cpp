/*
 * Checks a queue that takes actions from any thread and runs them on the thread that steps the
 * scene. Invoke only stores an action; a scene step drains what is stored, in posting order. The
 * fixture tests post, step frames by hand and compare what ran, so nothing can run between two
 * frames unnoticed. The last test builds its own scene because it has to end that scene while a
 * sender is still held.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "online/dispatcher.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

using namespace engine;

namespace {

class Dispatcher : public ::testing::Test {
protected:
    Dispatcher() : queue(scene.createObject("AuthenticationManager").addComponent<dispatcher>()) {}

    void frame() { scene.step(1.0f / 60); }

    // Must stay declared before queue: members are initialised in declaration order, and queue
    // refers to a component created in this scene.
    Scene scene;
    dispatcher& queue;
    std::vector<std::string> ran;  // written by actions, on the main thread only
};

}  // namespace

TEST_F(Dispatcher, ThreePostsFromAWorkerRunInOrderInTheNextFrame) {
    frame();  // nothing pending: nothing runs
    std::thread worker([&] {
        // name is captured by value because the loop variable is gone when the action runs; the
        // literal it points to remains.
        for (const char* name : {"A", "B", "C"}) queue.Invoke([this, name] { ran.push_back(name); });
    });
    // Once joined, all three posts are in, so an empty list proves that the worker ran none of
    // them itself.
    worker.join();
    EXPECT_TRUE(ran.empty());
    frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "B", "C"}));
    frame();
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(Dispatcher, APostFromTheMainThreadWaitsForTheDrain) {
    queue.Invoke([this] { ran.push_back("click"); });
    EXPECT_TRUE(ran.empty());
    frame();
    EXPECT_EQ(ran, std::vector<std::string>{"click"});
}

TEST_F(Dispatcher, AnActionThatPostsRunsItsPostAtTheNextFrameAfterWhatWasPending) {
    queue.Invoke([this] {
        ran.push_back("first");
        // Posted in the middle of a drain, this waits for the next one; otherwise an action that
        // posts itself again could keep a single frame from ending.
        queue.Invoke([this] { ran.push_back("posted by first"); });
    });
    queue.Invoke([this] { ran.push_back("second"); });
    frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted by first"}));
}

TEST_F(Dispatcher, AFailingActionIsLoggedOnceAndTheOthersStillRun) {
    LogCapture log;
    queue.Invoke([this] { ran.push_back("before"); });
    queue.Invoke([this] {
        ran.push_back("failing");
        throw std::runtime_error("leaderboard row unreadable");
    });
    queue.Invoke([this] { ran.push_back("after"); });
    frame();
    // The second frame shows that the failed action is not kept and tried again, which would log a
    // second error.
    frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "failing", "after"}));
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(log.contains("leaderboard row unreadable"));
}

TEST_F(Dispatcher, PostsWaitWhileTheQueueIsInactive) {
    queue.gameObject().setActive(false);
    queue.Invoke([this] { ran.push_back("late"); });
    frame();
    EXPECT_TRUE(ran.empty());
    queue.gameObject().setActive(true);
    frame();
    EXPECT_EQ(ran, std::vector<std::string>{"late"});
}

TEST_F(Dispatcher, HundredsOfPostsFromSeveralThreadsAllRunOnceInEachThreadsOrder) {
    constexpr int kThreads = 4;
    constexpr int kPosts = 250;
    // Needs no lock: the workers only post, and the inner lists grow on the main thread during the
    // frame. Order is checked within each thread, not between threads.
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < kPosts; ++i) queue.Invoke([&seen, t, i] { seen[t].push_back(i); });
        });
    for (auto& w : workers) w.join();
    frame();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kPosts)) << "thread " << t;
        for (int i = 0; i < kPosts; ++i) ASSERT_EQ(seen[t][i], i);
    }
}

TEST_F(Dispatcher, WorkersPostingWhileFramesRunLoseNothing) {
    constexpr int kThreads = 3;
    constexpr int kPosts = 400;
    std::atomic<int> finished{0};
    int runs = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < kPosts; ++i) {
                queue.Invoke([&runs] { ++runs; });
                if (i % 50 == 0) std::this_thread::yield();
            }
            // Counted after the worker's last Invoke has returned, so when the loop below sees 3,
            // all 1200 posts have been made.
            ++finished;
        });
    // The main thread keeps drawing frames while the workers post.
    while (finished.load() < kThreads) frame();
    for (auto& w : workers) w.join();
    // Takes the posts that arrived after the last drain in the loop.
    frame();
    EXPECT_EQ(runs, kThreads * kPosts);
}

TEST(DispatcherLife, AWorkerThatOutlivesTheSceneHasItsLatePostsDropped) {
    // Declared outside the block so that it outlives the scene and its queue. The first post is
    // accepted but no frame follows, so it is still pending when the scene is destroyed.
    MainThreadQueue::Sender sender;
    bool ran = false;
    {
        Scene scene;
        auto& queue = scene.createObject("AuthenticationManager").addComponent<dispatcher>();
        sender = queue.sender();
        EXPECT_TRUE(sender.post([&ran] { ran = true; }));
        EXPECT_TRUE(sender.open());
    }
    std::thread worker([&] { EXPECT_FALSE(sender.post([&ran] { ran = true; })); });
    worker.join();
    EXPECT_FALSE(sender.open());
    EXPECT_FALSE(ran) << "what was pending when the scene ended is dropped unrun";
}
