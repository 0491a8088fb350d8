#include "platform/tasks/ThreadPool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace engine {

namespace detail {
struct PoolCore {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<ThreadPool::Job> queue;
    std::size_t running = 0;
    bool stopping = false;

    bool post(ThreadPool::Job job);
    void workerLoop();
};
}  // namespace detail

namespace {
// Which pool's worker this thread is, so that a job may still post its
// follow-ups while its pool drains.
thread_local const detail::PoolCore* currentCore = nullptr;
}  // namespace

bool detail::PoolCore::post(ThreadPool::Job job) {
    if (!job) return false;
    {
        std::lock_guard lock(mutex);
        if (stopping && currentCore != this) return false;
        queue.push_back(std::move(job));
    }
    wake.notify_one();
    return true;
}

void detail::PoolCore::workerLoop() {
    currentCore = this;
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [&] { return !queue.empty() || (stopping && running == 0); });
        if (queue.empty()) {
            // Stopping and nobody left who could post more: every worker may go.
            wake.notify_all();
            return;
        }
        ThreadPool::Job job = std::move(queue.front());
        queue.pop_front();
        ++running;
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            Log::error(std::string("thread pool job failed: ") + e.what());
        } catch (...) {
            Log::error("thread pool job failed: unknown error");
        }
        job = nullptr;  // release what it captured outside the lock
        lock.lock();
        --running;
        if (stopping && running == 0 && queue.empty()) wake.notify_all();
    }
}

ThreadPool::ThreadPool(std::size_t workerCount) : core_(std::make_shared<detail::PoolCore>()) {
    workerCount = std::max<std::size_t>(1, workerCount);
    workers_.reserve(workerCount);
    for (std::size_t i = 0; i < workerCount; ++i) workers_.emplace_back([core = core_] { core->workerLoop(); });
}

ThreadPool::~ThreadPool() { shutdown(); }

bool ThreadPool::post(Job job) { return core_->post(std::move(job)); }

bool ThreadPool::onWorkerThread() const { return currentCore == core_.get(); }

void ThreadPool::shutdown() {
    if (onWorkerThread()) {
        Log::error("thread pool: shutdown called from one of its own workers; ignored");
        return;
    }
    std::lock_guard joinLock(joinMutex_);
    {
        std::lock_guard lock(core_->mutex);
        core_->stopping = true;
    }
    core_->wake.notify_all();
    for (auto& worker : workers_)
        if (worker.joinable()) worker.join();
}

ThreadPool::Handle ThreadPool::handle() const { return Handle(core_); }

bool ThreadPool::Handle::post(Job job) const {
    auto core = core_.lock();
    return core && core->post(std::move(job));
}

ThreadPool& ThreadPool::shared() {
    // Transfers block a worker while they wait on the network, so the pool is
    // a little wider than the machine's core count on small devices.
    static ThreadPool pool(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 4, 8));
    return pool;
}

}  // namespace engine
