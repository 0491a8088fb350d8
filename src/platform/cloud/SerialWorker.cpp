/*
 * Runs posted jobs one after another on its own thread. The lock guards the queue and the stop
 * flag, while jobs and cancels run outside it and so may post again.
 */
#include "platform/cloud/SerialWorker.h"

namespace engine {

// thread_ is declared last, so the lock, queue and flag that loop uses exist before it starts.
SerialWorker::SerialWorker() : thread_([this] { loop(); }) {}

SerialWorker::~SerialWorker() { shutdown(); }

void SerialWorker::post(Job job) {
    {
        std::lock_guard guard(lock_);
        if (!stopping_) {
            jobs_.push_back(std::move(job));
            wake_.notify_one();
            return;
        }
    }
    if (job.cancel) job.cancel();
}

void SerialWorker::loop() {
    while (true) {
        Job job;
        {
            std::unique_lock guard(lock_);
            wake_.wait(guard, [this] { return stopping_ || !jobs_.empty(); });
            // Tested before the queue, so no waiting job starts once shutdown has begun.
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job.run();
    }
}

void SerialWorker::shutdown(const std::function<void()>& interrupt) {
    std::deque<Job> pending;
    {
        std::lock_guard guard(lock_);
        stopping_ = true;
        pending.swap(jobs_);
        wake_.notify_all();
    }
    if (interrupt) interrupt();
    // A job may itself call shutdown; a thread cannot join itself, so the join is skipped then.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
    for (auto& job : pending)
        if (job.cancel) job.cancel();
}

}  // namespace engine
