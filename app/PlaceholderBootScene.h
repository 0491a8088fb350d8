#pragma once

#include "platform/core/Math.h"

namespace engine {
class Scene;
}

// PLACEHOLDER BOOT SCENE, to be replaced by the game's own scene once its
// screens exist: a panel, a label and a button, so that the window shows
// something real and a screenshot can be checked. main.cpp is the only user.
//
// The panel covers the middle of the screen; its centre shows nothing else,
// so a screenshot's centre pixel is the panel's colour.
inline constexpr engine::Color kPlaceholderPanelColor{0xF2 / 255.0f, 0xA5 / 255.0f, 0x41 / 255.0f, 1};

void buildPlaceholderBootScene(engine::Scene& scene);
