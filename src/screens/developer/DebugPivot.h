#pragma once

#include "platform/core/Component.h"

// A developer aid on an image: each frame the rectangle takes its sprite's
// size (in units of 100 pixels) and pivot, so a picture's pivot can be seen.
class DebugPivot : public engine::Component {
protected:
    void update() override;
};
