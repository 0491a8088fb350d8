/*
 * Keeps the list of running cores and moves each top-level one by the scene's clock every frame.
 * add stamps the creation time, lateUpdate hands each core its age, and compact then removes those
 * that died or went into a sequence. Killing and dropping only mark a core as dead; the list
 * shrinks in compact alone, after the pass, so a kill from a callback does not shift the indices
 * in use.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/tween/TweenCore.h"

namespace engine {

using tween::detail::TweenCore;

Tween TweenSystem::add(std::shared_ptr<TweenCore> core, double now) {
    core->born = now;
    tweens_.push_back(core);
    return Tween(std::move(core));
}

void TweenSystem::lateUpdate(Scene& scene) {
    const double now = scene.time().time;
    // Tweens made by a callback during this pass start on the next frame.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A copy of the pointer, since a callback may add a tween and move the vector's storage.
        std::shared_ptr<TweenCore> core = tweens_[i];
        if (core->nested || core->dead()) continue;
        core->goTo(now - core->born);
    }
    compact();
}

void TweenSystem::compact() {
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const std::shared_ptr<TweenCore>& c) { return c->nested || c->dead(); }),
                  tweens_.end());
}

void TweenSystem::objectDestroyed(GameObject& object) {
    // Nested cores are left to their sequence, which passes the call on to its children.
    for (auto& core : tweens_)
        if (!core->nested) core->dropDeadTargets(&object);
}

template <class Pick>
int TweenSystem::killWhere(Pick pick, bool complete) {
    // Completion callbacks may start new tweens; those are not this call's.
    int killed = 0;
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<TweenCore> core = tweens_[i];
        // Checked at each step, since the completion callback of an earlier tween may have killed
        // this one.
        if (core->nested || core->dead() || !pick(*core)) continue;
        core->kill(complete);
        ++killed;
    }
    return killed;
}

int TweenSystem::killTweensOf(const void* key, bool complete) {
    if (!key) return 0;
    // A sequence holding a match is killed whole and counts as one.
    return killWhere([key](const TweenCore& c) { return c.touches(key); }, complete);
}

void TweenSystem::killAll(bool complete) {
    killWhere([](const TweenCore&) { return true; }, complete);
}

bool TweenSystem::isTweening(const void* key) const {
    return key && std::any_of(tweens_.begin(), tweens_.end(), [key](const std::shared_ptr<TweenCore>& c) {
               return !c->nested && !c->dead() && c->touches(key);
           });
}

// Tweens still waiting out their delay count too.
int TweenSystem::activeCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<TweenCore>& c) {
        return !c->nested && !c->dead();
    }));
}

}  // namespace engine
