#include "screens/developer/DebugScreenBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "screens/ScreensManager.h"

void DebugScreenBuilder::revealOrCreateDebugScreen() {
    ScreensManager* screens = ScreensManager::instance;
    if (!go) {
        go = &scene().instantiate(debugScreenTemplate);
        // The template's own placement, inside the canvas: its offset from its
        // anchors, which only mean something once it has its parent.
        const engine::Vec2 placed = go->transform().anchoredPosition();
        if (screens && screens->canvasUI) go->setParent(screens->canvasUI.get(), false);
        go->transform().setAnchoredPosition(placed);
    }
    go->setActive(true);
    if (screens) screens->CloseAllScreen();
}
