#pragma once

#include "platform/core/Math.h"

// The clues stand on a plate of the empty cells' sage, which every palette
// colour stands out from, whatever colour the background has taken.
inline constexpr engine::Color CLUE_PLATE{0.77f, 0.855f, 0.76f, 1};
