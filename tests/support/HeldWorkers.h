#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/tasks/ThreadPool.h"

namespace zarnikel::testing {

// Keeps every worker of the shared pool busy until release (or the end of
// the scope): a job posted meanwhile is queued and cannot have run, so what
// a test sees then was done on the main thread.
class HeldWorkers {
public:
    HeldWorkers() {
        engine::ThreadPool& pool = engine::ThreadPool::shared();
        const std::size_t workers = pool.workerCount();
        for (std::size_t i = 0; i < workers; ++i)
            pool.post([state = state_] {
                std::unique_lock lock(state->mutex);
                ++state->holding;
                state->changed.notify_all();
                state->changed.wait(lock, [&] { return state->released; });
            });
        std::unique_lock lock(state_->mutex);
        state_->changed.wait(lock, [&] { return state_->holding == workers; });
    }
    ~HeldWorkers() { release(); }
    HeldWorkers(const HeldWorkers&) = delete;
    HeldWorkers& operator=(const HeldWorkers&) = delete;

    void release() {
        std::lock_guard lock(state_->mutex);
        state_->released = true;
        state_->changed.notify_all();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        std::size_t holding = 0;
        bool released = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace zarnikel::testing
