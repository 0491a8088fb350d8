/*
 * A left click and a call from code share one path, click().
 */
#include "platform/ui/Button.h"

namespace engine {

bool Button::click() {
    if (!isUsable()) return false;
    onClick.invoke();
    return true;
}

void Button::onPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    click();
}

}  // namespace engine
