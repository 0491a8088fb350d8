/*
 * Passes actions on to the main-thread queue, dropping empty ones with a warning.
 */
#include "online/dispatcher.h"

#include "platform/core/Log.h"

void dispatcher::Invoke(Action action) {
    if (!action) {
        engine::Log::warning("dispatcher: an empty action was posted and is ignored");
        return;
    }
    queue_.post(std::move(action));
}
