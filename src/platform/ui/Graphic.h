#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Canvas;

// Something a canvas draws: the base of images and labels. Only graphics with
// raycastTarget set are found by the UI ray cast, whatever their alpha: a
// fully transparent image still takes clicks.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Multiplied into the drawn alpha apart from the colour; toggles show and
    // hide their check mark with it.
    float rendererAlpha = 1;

    // The nearest canvas that draws it, or null (then it is not drawn at all).
    Canvas* canvas() const;
    // colour alpha x renderer alpha x the alpha of the canvas groups above.
    float visibleAlpha() const;
    // The same, given the groups' alpha (a walk down the hierarchy carries it).
    float visibleAlpha(float groupAlpha) const { return color.a * rendererAlpha * groupAlpha; }
    // Drawn this frame: active, enabled, under an enabled canvas and not fully transparent.
    bool isVisible() const;
    // Whether a screen point falls inside its rectangle (half-open, so that
    // tiles sharing an edge never both take a point; an empty rectangle takes none).
    bool containsScreenPoint(Vec2 screenPoint) const;
};

}  // namespace engine
