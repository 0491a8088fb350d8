#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Label;

// The size a label's text takes when set as the window sets it: lines broken
// between words where they grow wider than `wrapWidth` (in the label's own
// units), the widest line and all lines' height. Measured with the game's
// fonts whether or not a window is open, so layouts are the same headless.
// Without fonts (said once in the log) every text measures 0 x 0.
Vec2 preferredTextSize(const Label& label, float wrapWidth);

// Where the words of the label's "<link=id>" spans lie on the screen (y up),
// laid out exactly as the window draws the label: one rectangle per piece of
// a line, in reading order.
struct TextLinkArea {
    std::string id;
    Rect area;
};
std::vector<TextLinkArea> textLinkAreas(const Label& label);
// The id of the link under a screen point; none between or beside links.
std::optional<std::string> textLinkAt(const Label& label, Vec2 screenPoint);

}  // namespace engine
