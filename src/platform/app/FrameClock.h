#pragma once

#include <chrono>

namespace engine {

// The real clock the frame loop paces itself by; tests give a fake one.
class FrameClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    virtual ~FrameClock() = default;
    virtual TimePoint now() = 0;
    virtual void sleepUntil(TimePoint when) = 0;
};

class SteadyFrameClock : public FrameClock {
public:
    TimePoint now() override;
    void sleepUntil(TimePoint when) override;
};

}  // namespace engine
