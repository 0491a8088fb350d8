/*
 * Backs the frame clock with std::chrono::steady_clock, which changes to the system time do not
 * move.
 */
#include "platform/app/FrameClock.h"

#include <thread>

namespace engine {

FrameClock::TimePoint SteadyFrameClock::now() { return std::chrono::steady_clock::now(); }

void SteadyFrameClock::sleepUntil(TimePoint when) { std::this_thread::sleep_until(when); }

}  // namespace engine
