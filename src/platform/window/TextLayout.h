#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Label.h"
#include "platform/window/RichTextRuns.h"

namespace engine {

// The font a piece of text is set in, by what changes its shape.
struct TextStyle {
    int pixelSize = 36;
    bool bold = false;
    bool italic = false;
    bool operator==(const TextStyle&) const = default;
};

// Measures text in a style; the window backend asks its fonts, tests give fixed sizes.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float width(const std::string& utf8, const TextStyle& style) = 0;
    virtual float ascent(const TextStyle& style) = 0;
    // Height of one line, baseline to baseline.
    virtual float lineHeight(const TextStyle& style) = 0;
};

// One piece of laid-out text: a run's words on one line, placed from the top
// left corner of the label's rectangle (x right, y down), in pixels.
struct PlacedText {
    std::string text;
    TextStyle style;
    Color color;
    float x = 0;
    float y = 0;  // top of the piece's line box, adjusted so that baselines line up
    float width = 0;
    float height = 0;
    std::string link;  // the run's link id; empty outside links
};

struct TextBlockLayout {
    std::vector<PlacedText> pieces;
    float width = 0;   // the widest line
    float height = 0;  // all lines
    // The caret's place: just after the last character, top of the last line.
    float caretX = 0;
    float caretY = 0;
    float caretHeight = 0;
};

// Lays runs out in a box `boxWidth` x `boxHeight` pixels, `pixelsPerUnit` being
// the pixel size of one unit of the runs' sizes. Lines break at line breaks
// and, where a line grows wider than the box, between words (a word wider
// than the box keeps a line to itself and runs over). Each line is placed by
// the horizontal part of the alignment, the block by its vertical part; text
// taller than the box runs over the box's edges.
TextBlockLayout layoutText(const std::vector<TextRun>& runs, float pixelsPerUnit, float boxWidth, float boxHeight,
                           TextAlignment alignment, FontMetrics& metrics);

// The pixel size a run is set in: at least 1.
int pixelSizeFor(float size, float pixelsPerUnit);

}  // namespace engine
