#include "screens/developer/DebugLabel.h"

#include "data/SaveManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

void DebugLabel::awake() { debugText = gameObject().getComponent<engine::Label>(); }

void DebugLabel::onEnable() {
    if (debugText && SaveManager::Instance) debugText->text = SaveManager::Instance->logs;
}
