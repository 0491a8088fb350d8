#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"

// The main camera of the menus: its background colour (the theme's light
// colour) shows behind every screen. The screens are screen-space canvases,
// so world positions are screen pixels and the viewport point of a world
// position is that position over the screen size.
class MainCamera : public engine::Component {
public:
    engine::Color backgroundColor = engine::Color::white();

    engine::Vec2 worldToViewportPoint(engine::Vec3 world) const {
        const engine::ScreenInfo& screen = scene().screen();
        const float w = screen.width > 0 ? static_cast<float>(screen.width) : 1;
        const float h = screen.height > 0 ? static_cast<float>(screen.height) : 1;
        return {world.x / w, world.y / h};
    }
    engine::Vec3 screenToWorldPoint(engine::Vec2 screenPoint) const { return {screenPoint.x, screenPoint.y, 0}; }
};
