#pragma once

#include "platform/core/Math.h"

// What the board asks of the screens around it: the top header, the main
// camera and the way back to the menu.
class BoardScreens {
public:
    virtual ~BoardScreens() = default;
    virtual void ActivateRandomProMode(bool isRandomPro) = 0;
    virtual void UpdateRandomProScore() = 0;
    virtual void setCameraBackgroundColor(engine::Color color) = 0;
    // Loads the scene "MenuScene" again: every object of the game is rebuilt.
    virtual void reloadMenuScene() = 0;
};
