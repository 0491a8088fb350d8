/*
 * Runs ThreadPool and Monitor with real threads and checks job order, parallel running, shutdown
 * and refusal of work through counters and flags. Where a pool ends with its scope, its destructor
 * has joined the workers before the assertions read what the jobs wrote. State touched while
 * threads still run is atomic or guarded by a Monitor. Waits inside jobs give up after five
 * seconds, so a stuck job ends in a failed expectation rather than a hang.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/tasks/Monitor.h"
#include "platform/tasks/ThreadPool.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Holds a worker until the test lets it go.
struct Gate {
    Monitor monitor;
    bool open = false;
    void release() {
        {
            auto lock = monitor.lock();
            open = true;
        }
        monitor.notifyAll();
    }
    bool waitOpen() {
        // Since open stays true once set, a release that comes before the wait is not lost. The
        // result is false if five seconds pass first.
        auto lock = monitor.lock();
        return lock.waitFor(5s, [&] { return open; });
    }
};

}  // namespace

TEST(ThreadPool, OneWorkerRunsJobsInPostingOrder) {
    // A plain vector is enough: one worker writes it, and it is read only after the pool is gone.
    // It is declared outside the block so that it outlives the jobs.
    std::vector<int> order;
    {
        ThreadPool pool(1);
        for (int i = 0; i < 50; ++i) EXPECT_TRUE(pool.post([&order, i] { order.push_back(i); }));
    }  // destruction drains and joins
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(order[i], i);
}

TEST(ThreadPool, WorkersRunSideBySide) {
    ThreadPool pool(3);
    Monitor monitor;
    int started = 0;
    std::atomic<int> sawAll{0};
    for (int i = 0; i < 3; ++i)
        pool.post([&] {
            auto lock = monitor.lock();
            // Waiting has to give up the lock, or the second job could never raise the count.
            ++started;
            monitor.notifyAll();
            // Only possible when all three jobs run at once.
            if (lock.waitFor(5s, [&] { return started == 3; })) ++sawAll;
        });
    pool.shutdown();
    EXPECT_EQ(sawAll, 3);
}

TEST(ThreadPool, AFailingJobIsLoggedAndTheWorkerGoesOn) {
    LogCapture capture;
    std::atomic<bool> after{false};
    {
        ThreadPool pool(1);
        pool.post([] { throw std::runtime_error("worker boom"); });
        // This job shares the single worker with the throwing one, so it runs only if that worker
        // survived the exception.
        pool.post([&] { after = true; });
    }
    EXPECT_TRUE(capture.contains("worker boom"));
    EXPECT_TRUE(after);
}

TEST(ThreadPool, ShutdownRunsQueuedWorkAndTheirFollowUpsThenJoins) {
    ThreadPool pool(1);
    Gate gate;
    std::atomic<int> ran{0};
    std::atomic<bool> followUpRan{false};
    // Holding the only worker keeps all later jobs queued until shutdown has begun.
    pool.post([&] { gate.waitOpen(); });
    for (int i = 0; i < 20; ++i) pool.post([&] { ++ran; });
    // Work already queued may still post while the pool drains.
    pool.post([&] { EXPECT_TRUE(pool.post([&] { followUpRan = true; })); });

    // shutdown waits for the held worker, so it needs its own thread while this one opens the
    // gate.
    std::thread stopper([&] { pool.shutdown(); });
    // Outside work is refused as soon as shutdown has begun (the worker is still held).
    const auto limit = std::chrono::steady_clock::now() + 5s;
    bool refused = false;
    while (!refused && std::chrono::steady_clock::now() < limit) {
        // The stopper may not have started yet, hence the polling. Probes accepted meanwhile are
        // empty and leave the counts alone.
        refused = !pool.post([] {});
        if (!refused) std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(refused);
    gate.release();
    stopper.join();

    EXPECT_EQ(ran, 20);
    EXPECT_TRUE(followUpRan);
    EXPECT_FALSE(pool.post([&] { ++ran; }));
    pool.shutdown();  // a second shutdown is harmless
}

TEST(ThreadPool, HandleOutlivingItsPoolRefusesWork) {
    ThreadPool::Handle handle;
    std::atomic<int> ran{0};
    {
        ThreadPool pool(2);
        handle = pool.handle();
        EXPECT_TRUE(handle.post([&] { ++ran; }));
    }
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(handle.post([&] { ++ran; }));
    EXPECT_FALSE(ThreadPool::Handle().post([] {}));
}

TEST(Monitor, WaitReturnsOnceTheStateChangesAndWaitForTimesOut) {
    Monitor monitor;
    std::vector<int> items;
    std::thread producer([&] {
        for (int i = 1; i <= 3; ++i) {
            {
                auto lock = monitor.lock();
                items.push_back(i);
            }
            monitor.notifyAll();
        }
    });
    {
        auto lock = monitor.lock();
        // The lock is held again when wait returns, so items can be compared without the producer
        // interfering.
        lock.wait([&] { return items.size() == 3; });
        EXPECT_EQ(items, (std::vector<int>{1, 2, 3}));
    }
    producer.join();

    auto lock = monitor.lock();
    EXPECT_FALSE(lock.waitFor(2ms, [&] { return items.empty(); }));
}
