#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "platform/window/RichTextRuns.h"

namespace engine {

class Graphic;
class Scene;
class Texture2D;

// A corner of a triangle: a screen point (pixels, origin bottom-left) and the
// texture point drawn there (0..1, v = 0 the texture's bottom row).
struct DrawVertex {
    Vec2 position;
    Vec2 uv;
    bool operator==(const DrawVertex&) const = default;
};

// A label's text, to be laid out with real fonts when drawn.
struct DrawText {
    std::vector<TextRun> runs;  // colours carry the final alpha
    TextAlignment alignment = TextAlignment::TopLeft;
    Rect box;                  // screen pixels, before turning
    Vec2 pivot;                // the screen point the text turns about
    float pixelsPerUnit = 1;   // screen pixels per unit of the runs' sizes
    bool caret = false;        // a focused text input's caret, shown after the text
    Color caretColor;
    bool operator==(const DrawText&) const = default;
};

// One thing to draw, in order: triangles of a plain colour or of a texture
// tinted by `color`, or a text.
struct DrawCommand {
    const Graphic* graphic = nullptr;
    std::optional<Rect> clip;  // screen pixels; nothing outside is drawn
    float rotation = 0;        // degrees counter-clockwise about the pivot (text only; shapes come turned)
    std::shared_ptr<Texture2D> texture;
    Color color;
    std::vector<DrawVertex> triangles;
    std::optional<DrawText> text;
};

// What the scene's UI shows this frame, back to front: the drawn canvases by
// sorting order (equal orders in hierarchy order), inside each the graphics in
// hierarchy order, parents before children. Images give triangles (the whole
// rectangle, or the filled part; a sprite's region of its texture, else a
// plain colour; a sliced sprite with a border in nine pieces, a tiled one in
// repeats, see SliceGeometry.h); labels give their runs. Masks clip what lies under them to
// their rectangle, and draw their own graphic only with showMaskGraphic.
// Alpha is the graphic's visible alpha (colour, renderer and canvas groups);
// a selectable's target graphic is tinted by its state (pressed darker,
// disabled dimmed). Reads the scene only.
std::vector<DrawCommand> buildDrawList(Scene& scene);

// The multiplier a selectable's state gives its target graphic.
Color selectionTint(Selectable::SelectionState state);

// The drawn turn of an object, in degrees: its own z angle and its parents'.
float drawnRotation(const GameObject& object);

}  // namespace engine
