#pragma once

#include "platform/core/Math.h"

namespace engine {

class Label;

// The size a label's text takes when set as the window sets it: lines broken
// between words where they grow wider than `wrapWidth` (in the label's own
// units), the widest line and all lines' height. Measured with the game's
// fonts whether or not a window is open, so layouts are the same headless.
// Without fonts (said once in the log) every text measures 0 x 0.
Vec2 preferredTextSize(const Label& label, float wrapWidth);

}  // namespace engine
