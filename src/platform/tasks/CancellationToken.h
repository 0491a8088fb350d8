#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>

namespace engine {

struct OperationCancelled : std::runtime_error {
    OperationCancelled() : std::runtime_error("operation cancelled") {}
};

// Shared between the one who may cancel and the work that checks. A time-out
// is a deadline on the real clock: work on a worker thread runs in real time.
class CancellationToken {
public:
    CancellationToken() = default;  // never cancelled
    bool isCancellationRequested() const;
    void throwIfCancellationRequested() const {
        if (isCancellationRequested()) throw OperationCancelled();
    }

private:
    friend class CancellationSource;
    struct State {
        std::atomic<bool> cancelled{false};
        std::atomic<std::int64_t> deadlineNs{INT64_MAX};
    };
    explicit CancellationToken(std::shared_ptr<State> s) : state_(std::move(s)) {}
    std::shared_ptr<State> state_;
};

class CancellationSource {
public:
    CancellationSource() : state_(std::make_shared<CancellationToken::State>()) {}
    CancellationToken token() const { return CancellationToken(state_); }
    void cancel() { state_->cancelled = true; }
    void cancelAfter(std::chrono::milliseconds delay);
    bool isCancellationRequested() const { return token().isCancellationRequested(); }

private:
    std::shared_ptr<CancellationToken::State> state_;
};

}  // namespace engine
