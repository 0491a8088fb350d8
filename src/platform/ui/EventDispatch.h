#pragma once

#include <exception>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

// Sending one kind of event (handler interface H) to objects. Only components
// that are active and enabled receive it; a handler that throws is logged and
// the others still run.

template <class H>
bool hasEventHandler(const GameObject& object) {
    for (auto& c : object.components())
        if (!c->destroyed() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

// Calls `call(handler)` on every handler of that kind on the object; false when there was none.
template <class H, class F>
bool sendEvent(GameObject* object, F&& call) {
    if (!object || object->destroyed()) return false;
    std::vector<Ref<Component>> targets;
    for (auto& c : object->components())
        if (!c->destroyed() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    for (auto& target : targets) {
        Component* c = target.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<H*>(c));
        } catch (const std::exception& error) {
            Log::error("UI event handler on '" + c->gameObject().name() + "' failed: " + error.what());
        } catch (...) {
            Log::error("UI event handler on '" + c->gameObject().name() + "' failed: unknown error");
        }
    }
    return !targets.empty();
}

// The object itself or its nearest ancestor with a handler of that kind.
template <class H>
GameObject* findEventHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent())
        if (!o->destroyed() && hasEventHandler<H>(*o)) return o;
    return nullptr;
}

// Sends to the nearest handler at or above the object and returns its object.
template <class H, class F>
GameObject* sendEventUpwards(GameObject* object, F&& call) {
    GameObject* handler = findEventHandler<H>(object);
    if (handler) sendEvent<H>(handler, call);
    return handler;
}

}  // namespace engine
