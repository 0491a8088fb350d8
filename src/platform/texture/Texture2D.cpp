/*
 * Stores pixels as four bytes each and funnels the colour setters through setPixel32 and the
 * readers through getPixel32. Those two hold the rules for coordinates outside the texture, so
 * block and whole-texture calls need no clipping of their own. Setters mark the texture pending,
 * and apply() clears the mark and raises the revision. Bytes written through mutableData() do not
 * set the mark.
 */
#include "platform/texture/Texture2D.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {

// The buffer is sized from the clamped members, which works because width_ and height_ are
// declared before pixels_.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4, 0) {}

void Texture2D::setPixel32(int x, int y, Color32 color) {
    if (!inside(x, y)) return;
    std::uint8_t* p = pixels_.data() + offset(x, y);
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
    pending_ = true;
}

void Texture2D::setPixel(int x, int y, Color color) { setPixel32(x, y, Color32::from(color)); }

Color32 Texture2D::getPixel32(int x, int y) const {
    // Must come before the clamps, whose upper bound would be -1 on an empty texture.
    if (width_ == 0 || height_ == 0) return {};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const std::uint8_t* p = pixels_.data() + offset(x, y);
    return {p[0], p[1], p[2], p[3]};
}

Color Texture2D::getPixel(int x, int y) const { return getPixel32(x, y).toColor(); }

bool Texture2D::setPixels(const std::vector<Color>& colors) { return setPixels(0, 0, width_, height_, colors); }

bool Texture2D::setPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors) {
    // Negative sizes are refused first, since the casts would turn them into huge counts.
    if (blockWidth < 0 || blockHeight < 0 ||
        colors.size() != static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight)) {
        Log::error("Texture2D::setPixels: " + std::to_string(colors.size()) + " colours for a block of " +
                   std::to_string(blockWidth) + " x " + std::to_string(blockHeight));
        return false;
    }
    // Colours run row by row: in a block 3 wide, i 1 and j 2 read index 7. With x at -1, column 0
    // of the block is dropped and column 1 lands in the texture's column 0.
    for (int j = 0; j < blockHeight; ++j)
        for (int i = 0; i < blockWidth; ++i)
            setPixel(x + i, y + j, colors[static_cast<std::size_t>(j) * blockWidth + i]);
    return true;
}

std::vector<Color> Texture2D::getPixels() const {
    std::vector<Color> out;
    out.reserve(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.push_back(getPixel(x, y));
    return out;
}

Texture2D Texture2D::region(int x, int y, int regionWidth, int regionHeight) const {
    Texture2D out(regionWidth, regionHeight);
    out.filterMode = filterMode;
    // The inside test is needed because getPixel32 would repeat the edge pixel, where the region
    // should stay transparent. The filter mode is carried over; the name is not.
    for (int j = 0; j < out.height(); ++j)
        for (int i = 0; i < out.width(); ++i)
            if (inside(x + i, y + j)) out.setPixel32(i, j, getPixel32(x + i, y + j));
    return out;
}

void Texture2D::apply() {
    ++appliedRevision_;
    pending_ = false;
}

}  // namespace engine
