/*
 * Answers whether work should stop, from either an explicit cancel flag or a steady-clock deadline
 * that wall-clock changes do not shift.
 */
#include "platform/tasks/CancellationToken.h"

namespace engine {

namespace {
std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

bool CancellationToken::isCancellationRequested() const {
    if (!state_) return false;
    return state_->cancelled.load() || nowNs() >= state_->deadlineNs.load();
}

void CancellationSource::cancelAfter(std::chrono::milliseconds delay) {
    // A later call replaces the earlier deadline, even with a longer one.
    state_->deadlineNs = nowNs() + std::chrono::duration_cast<std::chrono::nanoseconds>(delay).count();
}

}  // namespace engine
