/*
 * Connects routines to their scheduler: waits are recorded in the shared RoutineEntry, and a
 * finished inner routine passes control to the one awaiting it.
 */
#include "platform/core/Routine.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& promise = h.promise();
    if (promise.continuation) {
        // Hand control back to the routine that awaited this one.
        if (promise.entry)
            promise.entry->current = Routine::Handle::from_address(promise.continuation.address());
        return promise.continuation;
    }
    // An outermost routine has no continuation, so control returns to whoever resumed it.
    return std::noop_coroutine();
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    // Nested routines share one entry, so the scheduler sees the innermost wait, whichever depth
    // it came from.
    if (RoutineEntry* entry = h.promise().entry) entry->wait = std::move(wait);
}

WaitAwaiter waitSeconds(double seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Seconds;
    w.untilTime = seconds;  // relative here; the scheduler makes it absolute
    return WaitAwaiter{std::move(w)};
}

WaitAwaiter nextFrame() {
    RoutineWait w;
    w.kind = RoutineWait::Kind::NextFrame;
    return WaitAwaiter{std::move(w)};
}

WaitAwaiter endOfFrame() {
    RoutineWait w;
    w.kind = RoutineWait::Kind::EndOfFrame;
    return WaitAwaiter{std::move(w)};
}

WaitAwaiter until(std::function<bool()> condition) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    w.condition = std::move(condition);
    return WaitAwaiter{std::move(w)};
}

}  // namespace engine
