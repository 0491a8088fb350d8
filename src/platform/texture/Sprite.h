#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/texture/Texture2D.h"

namespace engine {

// A picture cut from a texture: a pixel rectangle of it, a pivot (0..1 of the
// rectangle, (0.5, 0.5) is the centre) and the pixels that make one world unit.
// Several sprites may share one texture.
class Sprite {
public:
    // Null, with a logged error, when there is no texture or the rectangle is
    // empty or reaches outside it.
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture2D> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, std::string name = {});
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
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

private:
    struct Key {};

public:
    Sprite(Key, std::shared_ptr<Texture2D> texture, Rect rect, Vec2 pivot, float pixelsPerUnit, std::string name)
        : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit),
          name_(std::move(name)) {}

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vec2 pivot_;
    float pixelsPerUnit_;
    std::string name_;
};

}  // namespace engine
