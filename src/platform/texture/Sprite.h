#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/texture/SpriteBorder.h"
#include "platform/texture/Texture2D.h"

namespace engine {

// A picture cut from a texture: a pixel rectangle of it, a pivot (0..1 of the
// rectangle, (0.5, 0.5) is the centre), the pixels that make one world unit
// and, for a nine-slice picture, its border. Several sprites may share one
// texture.
class Sprite {
public:
    // Null, with a logged error, when there is no texture, the rectangle is
    // empty or reaches outside it, or the border does not fit the rectangle.
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture2D> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, std::string name = {},
                                          SpriteBorder border = {});
    // A sprite over the whole texture.
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture2D> texture, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, std::string name = {});

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    Vec2 pivot() const { return pivot_; }
    // The pivot in pixels from the rectangle's lower-left corner.
    Vec2 pivotPixels() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units.
    Vec2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // In pixels; all 0 for a picture that is not sliced.
    const SpriteBorder& border() const { return border_; }
    bool hasBorder() const { return border_.any(); }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

private:
    struct Key {};

public:
    Sprite(Key, std::shared_ptr<Texture2D> texture, Rect rect, Vec2 pivot, float pixelsPerUnit, std::string name,
           SpriteBorder border)
        : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit),
          name_(std::move(name)), border_(border) {}

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vec2 pivot_;
    float pixelsPerUnit_;
    std::string name_;
    SpriteBorder border_;
};

}  // namespace engine
