#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace detail {
struct PoolCore;
}

// A fixed set of worker threads taking jobs in posting order.
//
// Shutdown (also on destruction) stops taking jobs from outside, lets the
// workers finish everything already queued, together with whatever those jobs
// post in turn (a task's continuations), and joins every worker. A job that
// throws is logged and the worker goes on.
class ThreadPool {
public:
    using Job = std::function<void()>;

    explicit ThreadPool(std::size_t workerCount);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // False when the pool is shutting down (the job is dropped unrun).
    bool post(Job job);
    void shutdown();

    std::size_t workerCount() const { return workers_.size(); }
    bool onWorkerThread() const;

    // A weak way to post, for work that may outlive the pool: once the pool
    // is gone, post() answers false instead of touching freed memory.
    class Handle {
    public:
        Handle() = default;
        bool post(Job job) const;

    private:
        friend class ThreadPool;
        explicit Handle(std::weak_ptr<detail::PoolCore> core) : core_(std::move(core)) {}
        std::weak_ptr<detail::PoolCore> core_;
    };
    Handle handle() const;

    // The pool that game work runs on when no other is given.
    static ThreadPool& shared();

private:
    std::shared_ptr<detail::PoolCore> core_;
    std::vector<std::thread> workers_;
    std::mutex joinMutex_;
};

}  // namespace engine
