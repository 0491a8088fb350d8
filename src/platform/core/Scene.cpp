/*
 * Drives the life of a scene: it creates objects, steps them through each frame, resumes routines,
 * makes delayed calls and frees what was destroyed. Callbacks may create, destroy, stop or cancel
 * in the middle of a frame, so those actions only append to the scene's lists or set flags and end
 * life tokens. The loops go by index or over a snapshot and skip dead entries, and compact removes
 * them near the end of the step. Destroyed objects and components therefore stay in memory until
 * then, though a Ref to them already reads null.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"

namespace engine {

namespace {
// Slack for time comparisons, so rounding in the summed clock does not delay an event by a whole
// frame.
constexpr double kTimeEpsilon = 1e-6;
// Bounds the catch-up after a long frame. With steps of 0.02 s, one frame simulates at most 20 s,
// and the rest stays in the accumulator.
constexpr int kMaxFixedStepsPerFrame = 1000;

// An exception_ptr cannot be read directly, so the error is thrown again to reach its message.
std::string describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}
}  // namespace

Scene::Scene() = default;

// Objects are destroyed first, while the systems still exist to be told of it. Routine frames go
// next, since their locals may refer to objects, and the systems are freed last.
Scene::~Scene() {
    tearingDown_ = true;
    for (GameObject* root : roots()) destroyObject(*root);
    for (auto& s : routines_) s->entry.root = Routine{};
    routines_.clear();
    invocations_.clear();
    components_.clear();
    objects_.clear();
    deadComponents_.clear();
    systems_.clear();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    // Each object has its own allocation, so the returned reference stays valid when the list
    // grows.
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    if (parent) object.setParent(parent, false);
    return object;
}

GameObject& Scene::instantiate(const Prefab& prefab) {
    GameObject& object = createObject(prefab.name);
    // Built inactive so that every component wakes once the whole copy exists.
    object.activeSelf_ = false;
    object.transform().localPosition = prefab.position;
    if (prefab.build) prefab.build(object);
    if (prefab.active) object.setActive(true);
    return object;
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> result;
    for (auto& o : objects_)
        if (!o->destroyed() && !o->parent_) result.push_back(o.get());
    return result;
}

GameObject* Scene::find(const std::string& name) const {
    for (GameObject* root : roots()) {
        if (root->name() == name) return root;
        if (GameObject* found = root->find(name)) return found;
    }
    return nullptr;
}

// Deactivates the whole branch first, then tears it down children before parent. Memory is freed
// later, in compact.
void Scene::destroyObject(GameObject& object) {
    if (object.destroyed()) return;
    if (object.activeInHierarchy()) {
        object.activeSelf_ = false;
        object.propagateActivation(false);
    }
    std::function<void(GameObject&)> tearDown = [&](GameObject& o) {
        // Weak handles to a copy of the list, because an onDestroy may change the children or
        // destroy a sibling.
        std::vector<Ref<GameObject>> children(o.children_.begin(), o.children_.end());
        for (auto& child : children)
            if (child) tearDown(*child);
        for (auto& c : o.components_) {
            if (c->destroyed()) continue;
            stopRoutinesOf(*c);
            cancelInvoke(*c, nullptr);
            // The life token ends after onDestroy, so handles to the component still work inside
            // it. A component that never awoke gets no onDestroy.
            if (c->awoken_) c->onDestroy();
            c->lifetime_.end();
        }
        for (auto key : systemOrder_) systems_[key]->objectDestroyed(o);
        o.lifetime_.end();
    };
    tearDown(object);
    object.detachFromParent();
}

void Scene::destroyComponent(Component& component) {
    if (component.enabledCalled_) {
        component.enabledCalled_ = false;
        component.onDisable();
    }
    stopRoutinesOf(component);
    cancelInvoke(component, nullptr);
    if (component.awoken_) component.onDestroy();
    component.lifetime_.end();
}

void Scene::requestClose() {
    if (quitRequested_) return;
    // Goes through forEachComponent, so a component that has not started yet is not told. The
    // early return above keeps a second request from repeating the callbacks.
    forEachComponent([](Component& c) { c.onApplicationQuit(); });
    quitRequested_ = true;
}

void Scene::forEachComponent(const std::function<void(Component&)>& call) {
    // The count is fixed up front: components added by a callback wait for the next pass. Indexing
    // survives the list being reallocated as it grows.
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c->destroyed() && c->started_ && c->isActiveAndEnabled()) call(*c);
    }
}

void Scene::runStarts() {
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c->destroyed() && !c->started_ && c->awoken_ && c->isActiveAndEnabled()) {
            // Set before the call, so start runs once even if it leads back here.
            c->started_ = true;
            c->start();
        }
    }
}

void Scene::step(float dt) {
    time_.deltaTime = dt;
    time_.time += dt;
    ++time_.frameCount;

    for (std::size_t i = 0; i < systemOrder_.size(); ++i) systems_[systemOrder_[i]]->earlyUpdate(*this);
    runStarts();

    fixedAccumulator_ += dt;
    int fixedSteps = 0;
    // At 60 frames a second and steps of 0.02 s, the first frame runs no step (0.0167 saved up),
    // the second runs one and keeps 0.0133, and six frames run five steps in all.
    while (time_.fixedDeltaTime > 0 && fixedAccumulator_ + kTimeEpsilon >= time_.fixedDeltaTime &&
           fixedSteps++ < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        forEachComponent([](Component& c) { c.fixedUpdate(); });
    }

    forEachComponent([](Component& c) { c.update(); });
    // Routines waiting for the end of the frame are left to the second pass below, after
    // lateUpdate and the late systems.
    runRoutines(false);
    runInvokes();
    forEachComponent([](Component& c) { c.lateUpdate(); });
    for (std::size_t i = 0; i < systemOrder_.size(); ++i) systems_[systemOrder_[i]]->lateUpdate(*this);
    runRoutines(true);

    compact();
    // Objects destroyed during this frame have been freed by now, so a system must not use raw
    // pointers to them here.
    for (std::size_t i = 0; i < systemOrder_.size(); ++i) systems_[systemOrder_[i]]->endOfFrame(*this);
    input_.endFrame();
}

void Scene::runFor(double seconds, float frameDt) {
    const double end = time_.time + seconds;
    while (time_.time + kTimeEpsilon < end) step(frameDt);
}

// The predicate is tested before the first step and once more after the last one, so it can
// succeed without a frame being run.
bool Scene::runUntil(const std::function<bool()>& predicate, double timeoutSeconds, float frameDt) {
    const double end = time_.time + timeoutSeconds;
    while (!predicate()) {
        if (time_.time >= end) return false;
        step(frameDt);
    }
    return true;
}

// ---- routines ----

RoutineId Scene::startRoutine(Component& owner, Routine routine) {
    if (!routine.valid() || owner.destroyed()) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        Log::warning("routine not started: '" + owner.gameObject().name() + "' is inactive");
        return {};
    }
    auto scheduled = std::make_unique<Scheduled>();
    scheduled->owner = Ref<Component>(&owner);
    scheduled->ownerKey = &owner;
    scheduled->id = RoutineId{nextRoutineId_++};
    scheduled->entry.root = std::move(routine);
    scheduled->entry.current = scheduled->entry.root.handle();
    // Must be set before the first resume, since the awaiters reach the scheduler through it. The
    // entry sits in its own allocation, so the pointer holds when routines_ grows.
    scheduled->entry.root.handle().promise().entry = &scheduled->entry;
    Scheduled& s = *scheduled;
    routines_.push_back(std::move(scheduled));
    // Like a call: the routine runs at once up to its first wait.
    resume(s);
    return s.id;
}

// Runs the routine to its next suspension, then deals with the three outcomes: finished or failed,
// stopped from within, or waiting.
void Scene::resume(Scheduled& s) {
    s.entry.running = true;
    s.entry.current.resume();
    s.entry.running = false;
    if (s.entry.root.done()) {
        // An error in an inner routine is rethrown in the one awaiting it, so whatever nobody
        // caught ends up in the root's promise.
        if (auto error = s.entry.root.handle().promise().error)
            Log::error("routine on '" + (s.owner ? s.owner->gameObject().name() : std::string("?")) +
                       "' failed: " + describe(error));
        s.finished = true;
        return;
    }
    // The routine was stopped while it ran. Its frame could not be destroyed under it, so that
    // happens now that it is suspended.
    if (s.entry.stopped) {
        s.finished = true;
        s.entry.root = Routine{};
        return;
    }
    RoutineWait& w = s.entry.wait;
    // Turns a relative wait into an absolute one: waitSeconds(2) reached at time 5 gives untilTime
    // 7. Clearing fresh keeps the time from being added twice.
    if (w.fresh) {
        w.fresh = false;
        w.afterFrame = time_.frameCount;
        if (w.kind == RoutineWait::Kind::Seconds) w.untilTime += time_.time;
    }
}

void Scene::stopRoutine(RoutineId id) {
    for (auto& s : routines_) {
        if (s->id != id || s->finished) continue;
        s->entry.stopped = true;
        if (!s->entry.running) {
            s->finished = true;
            s->entry.root = Routine{};
        }
    }
}

// Matches by address rather than by the weak handle, and leaves a routine that is running now to
// be destroyed by resume, as when a routine destroys its own component.
void Scene::stopRoutinesOf(const Component& owner) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        Scheduled& s = *routines_[i];
        if (s.ownerKey != &owner || s.finished) continue;
        s.entry.stopped = true;
        if (!s.entry.running) {
            s.finished = true;
            s.entry.root = Routine{};
        }
    }
}

int Scene::runningRoutineCount() const {
    return static_cast<int>(std::count_if(routines_.begin(), routines_.end(),
                                          [](auto& s) { return !s->finished && !s->entry.stopped; }));
}

void Scene::runRoutines(bool endOfFramePhase) {
    using Kind = RoutineWait::Kind;
    // A routine that starts or waits again during this pass is not in the snapshot a second time.
    // This is what keeps a loop on endOfFrame to one turn per frame.
    std::vector<Scheduled*> snapshot;
    for (auto& s : routines_) {
        if (s->finished || s->entry.stopped) continue;
        if ((s->entry.wait.kind == Kind::EndOfFrame) == endOfFramePhase) snapshot.push_back(s.get());
    }
    for (Scheduled* s : snapshot) {
        if (s->finished || s->entry.stopped || s->entry.running) continue;
        Component* owner = s->owner.get();
        // Deactivating the object ends its routines for good at their next check; they do not
        // continue when it becomes active again.
        if (!owner || !owner->gameObject().activeInHierarchy()) {
            s->finished = true;
            s->entry.root = Routine{};
            continue;
        }
        const RoutineWait& w = s->entry.wait;
        bool ready = false;
        switch (w.kind) {
            case Kind::Seconds: ready = time_.frameCount > w.afterFrame && time_.time + kTimeEpsilon >= w.untilTime; break;
            case Kind::None:
            case Kind::NextFrame: ready = time_.frameCount > w.afterFrame; break;
            case Kind::EndOfFrame: ready = true; break;
            case Kind::Until: ready = !w.condition || w.condition(); break;
        }
        if (ready) resume(*s);
    }
}

// ---- delayed calls ----

void Scene::invoke(Component& owner, const std::string& name, float delay, float rate, std::function<void()> action,
                   bool whileInactive) {
    if (owner.destroyed() || !action) return;
    Invocation inv;
    inv.owner = Ref<Component>(&owner);
    inv.ownerKey = &owner;
    inv.name = name;
    // A negative delay counts as zero. Even then the call waits for the next frame, because
    // runInvokes compares createdFrame.
    inv.due = time_.time + std::max(0.f, delay);
    inv.rate = rate;
    inv.whileInactive = whileInactive;
    inv.createdFrame = time_.frameCount;
    inv.action = std::move(action);
    invocations_.push_back(std::move(inv));
}

// A null name cancels every delayed call of the owner. Entries are only flagged, so this may be
// called from inside a running action.
void Scene::cancelInvoke(const Component& owner, const std::string* name) {
    for (auto& inv : invocations_)
        if (inv.ownerKey == &owner && (!name || inv.name == *name)) inv.cancelled = true;
}

bool Scene::isInvoking(const Component& owner, const std::string& name) const {
    return std::any_of(invocations_.begin(), invocations_.end(), [&](const Invocation& inv) {
        return !inv.cancelled && inv.ownerKey == &owner && inv.name == name && inv.owner;
    });
}

void Scene::runInvokes() {
    const std::size_t n = invocations_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Invocation& inv = invocations_[i];
        if (inv.cancelled) continue;
        Component* owner = inv.owner.get();
        if (!owner) {
            inv.cancelled = true;
            continue;
        }
        if (time_.frameCount <= inv.createdFrame || time_.time + kTimeEpsilon < inv.due) continue;
        const bool call = inv.whileInactive || owner->gameObject().activeInHierarchy();
        std::function<void()> action = inv.action;  // the list may grow while it runs
        // The entry is updated before the action runs, because the action may add calls and so
        // invalidate inv. Adding the rate to the old due time prevents drift: due at 1.0 with rate
        // 0.5 and called at 1.01, it is next due at 1.5. A rate of 0 repeats every frame.
        if (inv.rate < 0)
            inv.cancelled = true;
        else
            inv.due += inv.rate;
        // A call that falls due while the owner is inactive is used up, not postponed, unless
        // whileInactive is set.
        if (call) action();
    }
}

// ---- end of frame ----

void Scene::compact() {
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& s) { return s->finished; }),
                    routines_.end());
    invocations_.erase(std::remove_if(invocations_.begin(), invocations_.end(),
                                      [](const Invocation& inv) { return inv.cancelled; }),
                       invocations_.end());
    // These raw pointers must go before the components are freed below, since the test reads the
    // component.
    components_.erase(std::remove_if(components_.begin(), components_.end(),
                                     [](Component* c) { return c->destroyed(); }),
                      components_.end());
    for (auto& o : objects_) {
        auto& list = o->components_;
        // Dead components are moved out first and destroyed together once the objects' lists are
        // tidy, while their objects still exist.
        for (auto& c : list)
            if (c->destroyed()) deadComponents_.push_back(std::move(c));
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    }
    deadComponents_.clear();
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return o->destroyed(); }),
                   objects_.end());
}

}  // namespace engine
