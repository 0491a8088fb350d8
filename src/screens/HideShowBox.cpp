/*
 * Sets the active state of one linked object, or logs a warning when none is linked.
 */
#include "screens/HideShowBox.h"

#include "platform/core/Log.h"

void HideShowBox::hideObject(bool isHiding) {
    if (!whatToHide) {
        engine::Log::warning("HideShowBox on '" + gameObject().name() + "' has nothing to show or hide");
        return;
    }
    whatToHide->setActive(isHiding);
}
