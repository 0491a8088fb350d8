#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FrameSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Prefab.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace engine {

// The one scene: owns every object, drives the frame and the fixed step, runs
// routines and delayed calls. Updates run in creation order.
//
// One frame (step):
//   clock, early systems (UI events), start, fixed steps, update, routines,
//   delayed calls, lateUpdate, late systems (tweens), end-of-frame routines,
//   freeing of destroyed objects, input reset.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // A copy of a template at the root of the scene, active as the template says.
    GameObject& instantiate(const Prefab& prefab);
    // First live object of that name, searching roots then depth first.
    GameObject* find(const std::string& name) const;
    std::vector<GameObject*> roots() const;

    void step(float dt);
    // Test drivers: frames of `frameDt` until the time has passed or the predicate holds.
    void runFor(double seconds, float frameDt = 1.0f / 60);
    bool runUntil(const std::function<bool()>& predicate, double timeoutSeconds = 60, float frameDt = 1.0f / 60);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    ScreenInfo& screen() { return screen_; }
    bool quitRequested() const { return quitRequested_; }
    void requestQuit() { quitRequested_ = true; }
    // The player closes the app from outside (the window's close request):
    // every active component hears it (onApplicationQuit), then the app quits.
    void requestClose();

    template <class T>
    T& system();

    // Routines and delayed calls (Component forwards here).
    RoutineId startRoutine(Component& owner, Routine routine);
    void stopRoutine(RoutineId id);
    void stopRoutinesOf(const Component& owner);
    int runningRoutineCount() const;
    void invoke(Component& owner, const std::string& name, float delay, float rate, std::function<void()> action,
                bool whileInactive);
    void cancelInvoke(const Component& owner, const std::string* name);
    bool isInvoking(const Component& owner, const std::string& name) const;

private:
    friend class GameObject;
    friend class Component;
    friend void destroy(GameObject*);
    friend void destroy(Component*);

    struct Scheduled {
        RoutineEntry entry;
        Ref<Component> owner;
        const Component* ownerKey = nullptr;
        RoutineId id;
        bool finished = false;
    };
    struct Invocation {
        Ref<Component> owner;
        const Component* ownerKey = nullptr;
        std::string name;
        double due = 0;
        double rate = -1;  // below 0: once
        bool whileInactive = false;
        std::uint64_t createdFrame = 0;
        std::function<void()> action;
        bool cancelled = false;
    };

    void registerComponent(Component& c) { components_.push_back(&c); }
    void destroyObject(GameObject& object);
    void destroyComponent(Component& component);
    void runStarts();
    void resume(Scheduled& s);
    void runRoutines(bool endOfFramePhase);
    void runInvokes();
    void compact();
    void forEachComponent(const std::function<void(Component&)>& call);

    Time time_;
    Input input_;
    ScreenInfo screen_;
    bool quitRequested_ = false;
    double fixedAccumulator_ = 0;
    std::uint64_t nextRoutineId_ = 1;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::vector<std::unique_ptr<Scheduled>> routines_;
    std::vector<Invocation> invocations_;
    std::vector<std::type_index> systemOrder_;
    std::unordered_map<std::type_index, std::unique_ptr<FrameSystem>> systems_;
    bool tearingDown_ = false;
};

template <class T>
T& Scene::system() {
    auto key = std::type_index(typeid(T));
    auto it = systems_.find(key);
    if (it == systems_.end()) {
        it = systems_.emplace(key, std::make_unique<T>()).first;
        systemOrder_.push_back(key);
    }
    return static_cast<T&>(*it->second);
}

}  // namespace engine
