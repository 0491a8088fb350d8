/*
 * Builds sprites, checking every argument that later arithmetic or drawing depends on before the
 * object exists. Both create overloads end in the same checks, and the first one that fails logs
 * its reason and returns null. A sprite holds a share of its texture, so the texture lives at
 * least as long as the sprite.
 */
#include "platform/texture/Sprite.h"

#include <cmath>

#include "platform/core/Log.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture2D> texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
                                       std::string name, SpriteBorder border) {
    if (!texture) {
        Log::error("Sprite::create: no texture for sprite \"" + name + "\"");
        return nullptr;
    }
    // Written as what must hold, so a NaN in the rectangle makes a comparison false and is
    // refused. Touching the far edge is allowed: x 60 with width 40 fits a texture 100 wide.
    const bool fits = rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
                      rect.x + rect.width <= static_cast<float>(texture->width()) &&
                      rect.y + rect.height <= static_cast<float>(texture->height());
    if (!fits) {
        Log::error("Sprite::create: rectangle of sprite \"" + name + "\" lies outside its " +
                   std::to_string(texture->width()) + " x " + std::to_string(texture->height()) + " texture");
        return nullptr;
    }
    // The negated test also catches NaN, and isfinite catches infinity; size() divides by this
    // value.
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) {
        Log::error("Sprite::create: pixels per unit of sprite \"" + name + "\" must be above 0");
        return nullptr;
    }
    if (!border.fits(rect.width, rect.height)) {
        Log::error("Sprite::create: the border of sprite \"" + name + "\" does not fit its " +
                   std::to_string(static_cast<int>(rect.width)) + " x " + std::to_string(static_cast<int>(rect.height)) +
                   " rectangle");
        return nullptr;
    }
    // make_shared needs a public constructor; the private Key type keeps code outside from naming
    // what it takes.
    return std::make_shared<Sprite>(Key{}, std::move(texture), rect, pivot, pixelsPerUnit, std::move(name), border);
}

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture2D> texture, Vec2 pivot, float pixelsPerUnit,
                                       std::string name) {
    // Measured before the texture is moved away below. A null texture gives an empty rectangle,
    // and the other overload reports the missing texture before it looks at the rectangle.
    Rect whole{0, 0, texture ? static_cast<float>(texture->width()) : 0.0f,
               texture ? static_cast<float>(texture->height()) : 0.0f};
    return create(std::move(texture), whole, pivot, pixelsPerUnit, std::move(name));
}

}  // namespace engine
