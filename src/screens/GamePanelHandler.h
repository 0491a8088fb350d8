#pragma once

#include "platform/core/Component.h"
#include "platform/core/Input.h"

// Two fingers zoom the game panel (on a desktop: Ctrl and the mouse wheel).
// Each pinch measures from its own start, so zooms never add up from one pinch
// to the next; a pinch that would shrink the panel to 0.8 or less leaves it at
// its last scale.
class GamePanelHandler : public engine::Component {
public:
    engine::Touch touchZero;
    engine::Touch touchOne;
    bool firstTouch = true;
    float firstmagintude = 0;

protected:
    void update() override;
};
