#pragma once

#include <cstdint>
#include <deque>

#include "platform/core/RandomSource.h"

namespace zarnikel::testing {

// Hands out the draws a test scripted, in order: `offset(k)` makes the next
// range(min, max) give min + k, `fraction(f)` makes the next value() give f.
// Once the script is used up it draws from a fixed seed, and counts those.
class ScriptedRandom : public engine::RandomSource {
public:
    ScriptedRandom& offset(std::uint32_t k) {
        script.push_back(k);
        return *this;
    }
    ScriptedRandom& fraction(float f) {
        script.push_back(static_cast<std::uint32_t>(static_cast<double>(f) * 4294967296.0));
        return *this;
    }
    std::uint32_t nextUInt() override {
        ++draws;
        if (script.empty()) {
            ++unscripted;
            return fallback.nextUInt();
        }
        const std::uint32_t next = script.front();
        script.pop_front();
        return next;
    }
    bool scriptUsedUp() const { return script.empty(); }
    void clear() { script.clear(); }

    int draws = 0;
    int unscripted = 0;

private:
    std::deque<std::uint32_t> script;
    engine::SeededRandom fallback{12345};
};

}  // namespace zarnikel::testing
