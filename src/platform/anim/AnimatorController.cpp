/*
 * Looks up states by name and reads curves by walking their keys, which must be in rising time
 * order.
 */
#include "platform/anim/AnimatorController.h"

namespace engine {

const AnimatorController::State* AnimatorController::findState(const std::string& name) const {
    for (const State& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

float AnimatorController::sample(const std::vector<Keyframe>& curve, float time) {
    if (curve.empty()) return 0;
    if (time <= curve.front().time) return curve.front().value;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const Keyframe& a = curve[i - 1];
        const Keyframe& b = curve[i];
        if (time > b.time) continue;
        const float span = b.time - a.time;
        // Keys (0 s, 1) and (0.5 s, 2) at 0.25 s give 1 + 1 * 0.25 / 0.5 = 1.5.
        return span <= 0 ? b.value : a.value + (b.value - a.value) * (time - a.time) / span;
    }
    return curve.back().value;
}

}  // namespace engine
