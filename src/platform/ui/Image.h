#pragma once

#include <algorithm>
#include <memory>

#include "platform/ui/Graphic.h"

namespace engine {

class Sprite;

// A picture: a sprite tinted by the colour, possibly drawn in part (fill).
// Without a sprite it is a plain rectangle of its colour. Sliced, a sprite
// with a border keeps its corners at their pixel size and stretches the rest;
// tiled, it repeats at its pixel size; a sprite without a border is drawn
// stretched either way, like a simple one (tiled: repeated whole).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Where the fill starts, by method.
    enum OriginHorizontal { OriginLeft = 0, OriginRight = 1 };
    enum OriginVertical { OriginBottom = 0, OriginTop = 1 };
    enum Origin90 { Origin90BottomLeft = 0, Origin90TopLeft = 1, Origin90TopRight = 2, Origin90BottomRight = 3 };
    enum Origin180 { Origin180Bottom = 0, Origin180Left = 1, Origin180Top = 2, Origin180Right = 3 };
    enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // The part drawn when the type is Filled. Kept as written (game code may
    // store a ratio above 1); drawing uses drawnFillAmount().
    float fillAmount = 1;
    bool fillCenter = true;  // sliced: draw the middle, not only the frame
    bool preserveAspect = false;
    // Sliced and tiled: sprite pixels per unit of the rectangle, times the
    // sprite's own pixels per unit over 100 (2 draws the border half as thick).
    float pixelsPerUnitMultiplier = 1;

    float drawnFillAmount() const { return type == Type::Filled ? std::clamp(fillAmount, 0.f, 1.f) : 1.f; }
};

}  // namespace engine
