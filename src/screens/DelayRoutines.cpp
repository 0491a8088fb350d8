/*
 * Runs a callback after a wait; an empty one is skipped.
 */
#include "screens/DelayRoutines.h"

// Taken by value, the callback lives in the coroutine until the wait ends.
engine::Routine DelayRoutines::DelaySeconds(std::function<void()> action, float delay) {
    co_await engine::waitSeconds(delay);
    if (action) action();
}
