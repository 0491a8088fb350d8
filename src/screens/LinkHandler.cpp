#include "screens/LinkHandler.h"

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/TextMeasure.h"

void LinkHandler::onPointerClick(engine::PointerEventData& eventData) {
    const auto* label = gameObject().getComponent<engine::Label>();
    if (!label) return;
    // openURL refuses and logs anything but a web or mail address.
    if (const auto link = engine::textLinkAt(*label, eventData.position)) engine::Application::openURL(*link);
}
