#include "online/dispatcher.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"

void dispatcher::Invoke(Action action) {
    if (!action) {
        engine::Log::warning("dispatcher: an empty action was posted and is ignored");
        return;
    }
    std::lock_guard lock(pendingLock);
    pending.push_back(std::move(action));
}

void dispatcher::InvokePending() {
    std::vector<Action> batch;
    {
        std::lock_guard lock(pendingLock);
        batch.swap(pending);
    }
    for (Action& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            engine::Log::error(std::string("dispatcher: a posted action failed: ") + e.what());
        } catch (...) {
            engine::Log::error("dispatcher: a posted action failed with an unknown error");
        }
    }
}
