#pragma once

#include "platform/core/Component.h"

namespace engine {

// Clips its children to its rectangle, both when drawn and for ray casts: a
// widget scrolled out of a viewport cannot be clicked. The graphic of the
// masking object itself is drawn only with showMaskGraphic.
class Mask : public Component {
public:
    bool showMaskGraphic = true;
};

// The same clipping by rectangle, without a graphic of its own.
class RectMask2D : public Component {};

}  // namespace engine
