/*
 * Lets a component reach its owner's scene and keeps its enabled flag in step with the onEnable
 * and onDisable hooks. Routines and delayed calls are handed to the scene with this component as
 * their owner. Everything here that goes through owner_ needs the component to be attached first,
 * so none of it works in a component's constructor.
 */
#include "platform/core/Component.h"

#include "platform/core/Scene.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }

bool Component::isActiveAndEnabled() const { return !destroyed() && enabled_ && owner_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed()) return;
    enabled_ = enabled;
    // The flag alone changes here; GameObject runs the hooks later, when it activates or first
    // wakes the component.
    if (!owner_->activeInHierarchy() || !awoken_) return;
    if (enabled && !enabledCalled_) {
        // Marked before the hook runs, so an onEnable that calls setEnabled(false) still gets its
        // onDisable.
        enabledCalled_ = true;
        onEnable();
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        onDisable();
    }
}

RoutineId Component::startRoutine(Routine routine) { return scene().startRoutine(*this, std::move(routine)); }
void Component::stopRoutine(RoutineId id) { scene().stopRoutine(id); }
void Component::stopAllRoutines() { scene().stopRoutinesOf(*this); }

void Component::invoke(const std::string& name, float delay, std::function<void()> action) {
    scene().invoke(*this, name, delay, -1, std::move(action), true);
}

void Component::invokeRepeating(const std::string& name, float delay, float rate, std::function<void()> action,
                                bool whileInactive) {
    scene().invoke(*this, name, delay, rate, std::move(action), whileInactive);
}

// A null name in place of a pointer selects all of this component's calls.
void Component::cancelInvoke(const std::string& name) { scene().cancelInvoke(*this, &name); }
void Component::cancelInvoke() { scene().cancelInvoke(*this, nullptr); }
bool Component::isInvoking(const std::string& name) const { return scene().isInvoking(*this, name); }

// Null or an already destroyed object is ignored, so destroying twice does nothing.
void destroy(GameObject* object) {
    if (object && !object->destroyed()) object->scene().destroyObject(*object);
}

void destroy(Component* component) {
    if (component && !component->destroyed()) component->scene().destroyComponent(*component);
}

}  // namespace engine
