#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// One thread running jobs in the order they were posted. At shutdown the
// job in flight finishes (`interrupt` is called first, so it can end early)
// and every job still waiting runs its cancel instead; later posts cancel at once.
class SerialWorker {
public:
    struct Job {
        std::function<void()> run;
        std::function<void()> cancel;
    };

    SerialWorker();
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    void post(Job job);
    void shutdown(const std::function<void()>& interrupt = {});

private:
    void loop();
    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
