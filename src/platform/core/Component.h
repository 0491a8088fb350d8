#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Ref.h"

namespace engine {

class GameObject;
class Scene;
class Transform;
class Routine;

// Identifies one started routine, so its starter can stop it early.
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

// Behaviour attached to a GameObject. The scene calls the lifecycle hooks:
//   awake      once, when the object is first active in the hierarchy
//   onEnable   each time it becomes active and enabled
//   start      once per life, before its first update
//   update / fixedUpdate / lateUpdate while active and enabled
//   onDisable  each time it stops being active and enabled
//   onDestroy  once, if it was ever awake
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;
    Lifetime& lifetime() { return lifetime_; }
    bool destroyed() const { return !lifetime_.alive(); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Routines run on this component: they stop, without running the rest of
    // their steps, when its object is deactivated or the component destroyed.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // A call after `delay` seconds of game time. Delayed calls survive
    // deactivation; only cancelInvoke or destruction stops them.
    void invoke(const std::string& name, float delay, std::function<void()> action);
    // Repeated every `rate` seconds after the first `delay`. While the object is
    // inactive the calls are skipped unless `whileInactive` is set.
    void invokeRepeating(const std::string& name, float delay, float rate, std::function<void()> action,
                         bool whileInactive = false);
    void cancelInvoke(const std::string& name);
    void cancelInvoke();
    bool isInvoking(const std::string& name) const;

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // The player closes the app (the window's close button): the last word
    // of every active component before the app quits.
    virtual void onApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner_ = nullptr;
    Lifetime lifetime_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not yet
};

// Removes an object (with its children) from the scene. Handles to it read
// null at once; the memory goes at the end of the frame.
void destroy(GameObject* object);
void destroy(Component* component);

}  // namespace engine
