#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace engine {

// Identifies one listener, so the code that added it can take it off again.
struct ListenerId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const ListenerId&) const = default;
};

// A widget's event (a click, a changed value). Two kinds of listeners:
//   persistent: bound when the scene is built, like an editor binding; they
//               stay for the widget's life and removeAllListeners leaves them;
//   runtime:    added by game code while it runs; removeAllListeners drops
//               all of them at once, removeListener one.
// Listeners run in the order they were added, persistent ones first. A listener
// added while the event runs waits for the next call; one removed while it runs
// is skipped. A listener that throws is logged and the others still run.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId addPersistentListener(Listener listener) { return add(std::move(listener), true, nullptr); }
    // Skipped once `target` is destroyed, so a binding never calls into a dead component.
    ListenerId addPersistentListener(Component& target, Listener listener) {
        return add(std::move(listener), true, &target);
    }
    ListenerId addListener(Listener listener) { return add(std::move(listener), false, nullptr); }
    ListenerId addListener(Component& target, Listener listener) { return add(std::move(listener), false, &target); }

    // Removes one listener of either kind.
    void removeListener(ListenerId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if ((*it)->id == id) {
                (*it)->removed = true;
                entries_.erase(it);
                return;
            }
    }
    // Removes the runtime listeners only; the scene's bindings stay.
    void removeAllListeners() {
        std::vector<std::shared_ptr<Entry>> kept;
        for (auto& e : entries_) {
            if (e->persistent)
                kept.push_back(e);
            else
                e->removed = true;
        }
        entries_ = std::move(kept);
    }

    int listenerCount() const { return count(false); }
    int persistentListenerCount() const { return count(true); }

    void invoke(Args... args) {
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (e->removed) continue;
            if (e->hasTarget && e->target.expired()) continue;
            try {
                e->listener(args...);
            } catch (const std::exception& error) {
                Log::error(std::string("UI event listener failed: ") + error.what());
            } catch (...) {
                Log::error("UI event listener failed: unknown error");
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        bool persistent = false;
        bool removed = false;
        bool hasTarget = false;
        std::weak_ptr<char> target;
    };

    ListenerId add(Listener listener, bool persistent, Component* target) {
        if (!listener) return {};
        auto e = std::make_shared<Entry>();
        e->id = ListenerId{nextId_++};
        e->listener = std::move(listener);
        e->persistent = persistent;
        if (target) {
            e->hasTarget = true;
            e->target = target->lifetime().watch();
        }
        // Persistent listeners run before runtime ones, as scene bindings do.
        if (persistent) {
            auto it = entries_.begin();
            while (it != entries_.end() && (*it)->persistent) ++it;
            entries_.insert(it, e);
        } else {
            entries_.push_back(e);
        }
        return e->id;
    }

    int count(bool persistent) const {
        int n = 0;
        for (auto& e : entries_)
            if (e->persistent == persistent) ++n;
        return n;
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
