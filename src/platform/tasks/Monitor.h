#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine {

// A mutex with its condition: state shared between threads is read and
// changed only while a Lock is held, and a thread waits for a change of it
// inside the lock.
//
//   Monitor monitor;  bool ready = false;
//   { auto lock = monitor.lock(); ready = true; }  monitor.notifyAll();
//   { auto lock = monitor.lock(); lock.wait([&] { return ready; }); }
class Monitor {
public:
    class [[nodiscard]] Lock {
    public:
        explicit Lock(Monitor& monitor) : monitor_(&monitor), lock_(monitor.mutex_) {}
        Lock(Lock&&) noexcept = default;
        Lock& operator=(Lock&&) noexcept = default;

        // The lock is released while waiting and held again on return.
        template <class Predicate>
        void wait(Predicate ready) {
            monitor_->changed_.wait(lock_, ready);
        }
        // False when the time ran out before `ready` held.
        template <class Predicate>
        bool waitFor(std::chrono::milliseconds limit, Predicate ready) {
            return monitor_->changed_.wait_for(lock_, limit, ready);
        }

    private:
        Monitor* monitor_;
        std::unique_lock<std::mutex> lock_;
    };

    Lock lock() { return Lock(*this); }
    void notifyOne() { changed_.notify_one(); }
    void notifyAll() { changed_.notify_all(); }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
};

}  // namespace engine
