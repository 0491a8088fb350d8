#pragma once

#include <functional>

#include "platform/core/Routine.h"

class DelayRoutines {
public:
    // Waits `delay` seconds of game time, then runs the action once. Started on
    // an object of the caller's choice; like every routine it ends without
    // running the action if that object is deactivated first.
    static engine::Routine DelaySeconds(std::function<void()> action, float delay);

    DelayRoutines() = delete;
};
