/*
 * Keeps one manager registered: a later one destroys its own object, and a destroyed one clears
 * the pointer only if it was registered.
 */
#include "online/AnalyticsManager.h"

#include "platform/core/GameObject.h"

std::atomic<AnalyticsManager*> AnalyticsManager::_instance{nullptr};

void AnalyticsManager::awake() {
    AnalyticsManager* current = _instance.load();
    if (current && current != this) {
        engine::destroy(&gameObject());
        return;
    }
    _instance.store(this);
}

void AnalyticsManager::onDestroy() {
    AnalyticsManager* self = this;
    _instance.compare_exchange_strong(self, nullptr);
}
