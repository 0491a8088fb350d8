#include "board/ListExtension.h"

#include <chrono>

std::uint32_t ListExtension::currentMillisecond() {
    // Time zones move the clock by whole minutes, so the millisecond of the
    // local time is that of the system clock.
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    return static_cast<std::uint32_t>(((ms % 1000) + 1000) % 1000);
}
