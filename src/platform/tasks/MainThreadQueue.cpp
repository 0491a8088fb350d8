/*
 * Collects actions in a mutex-guarded inbox and runs them in batches on the thread that calls
 * drain. The queue and its senders share ownership of the inbox, so a sender that outlives the
 * queue still finds a valid object, marked closed, and its post returns false.
 */
#include "platform/tasks/MainThreadQueue.h"

#include <exception>
#include <mutex>
#include <string>

#include "platform/core/Log.h"

namespace engine {

struct MainThreadQueue::Sender::Inbox {
    mutable std::mutex mutex;
    std::vector<Action> pending;
    bool closed = false;
};

bool MainThreadQueue::Sender::post(Action action) const {
    // An empty function is refused here, as calling it in drain would throw.
    if (!inbox_ || !action) return false;
    std::lock_guard lock(inbox_->mutex);
    if (inbox_->closed) return false;
    inbox_->pending.push_back(std::move(action));
    return true;
}

bool MainThreadQueue::Sender::open() const {
    if (!inbox_) return false;
    std::lock_guard lock(inbox_->mutex);
    return !inbox_->closed;
}

MainThreadQueue::MainThreadQueue() : inbox_(std::make_shared<Sender::Inbox>()) {}

MainThreadQueue::~MainThreadQueue() {
    std::vector<Action> dropped;
    {
        std::lock_guard lock(inbox_->mutex);
        // Closing and emptying happen under one lock, so no post can slip in between and leave an
        // action behind.
        inbox_->closed = true;
        dropped.swap(inbox_->pending);
    }
    // `dropped` is destroyed here, outside the lock: what the actions captured
    // may post in its own destructor.
}

void MainThreadQueue::post(Action action) { sender().post(std::move(action)); }

std::size_t MainThreadQueue::drain() {
    std::vector<Action> batch;
    {
        std::lock_guard lock(inbox_->mutex);
        batch.swap(inbox_->pending);
    }
    for (Action& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::error(std::string("main-thread action failed: ") + e.what());
        } catch (...) {
            Log::error("main-thread action failed: unknown error");
        }
    }
    // Actions that threw are counted too.
    return batch.size();
}

std::size_t MainThreadQueue::pendingCount() const {
    std::lock_guard lock(inbox_->mutex);
    return inbox_->pending.size();
}

}  // namespace engine
