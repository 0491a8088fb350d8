#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/texture/Color32.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

// An RGBA8 pixel buffer. Pixel (0, 0) is the bottom-left corner and rows run
// upward, as a renderer samples them. Writes change the buffer at once; a
// renderer shows them only after apply(), which bumps the revision it watches.
class Texture2D {
public:
    Texture2D() = default;
    // Transparent black. A negative size reads as 0.
    Texture2D(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::string name;
    FilterMode filterMode = FilterMode::Point;

    // Outside the texture a write is dropped and a read takes the nearest edge
    // pixel (an empty texture reads transparent black).
    void setPixel(int x, int y, Color color);
    void setPixel32(int x, int y, Color32 color);
    Color getPixel(int x, int y) const;
    Color32 getPixel32(int x, int y) const;

    // Whole texture, row by row from the bottom; a list of the wrong length is
    // refused with a logged error and changes nothing.
    bool setPixels(const std::vector<Color>& colors);
    // A block whose lower-left corner is (x, y); the part outside is dropped.
    bool setPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
    std::vector<Color> getPixels() const;

    // The pixels of a rectangle as a new texture; the part outside reads transparent.
    Texture2D region(int x, int y, int regionWidth, int regionHeight) const;

    // Raw RGBA bytes, bottom row first (what PNG encoding and renderers read).
    const std::vector<std::uint8_t>& data() const { return pixels_; }
    std::vector<std::uint8_t>& mutableData() { return pixels_; }

    // Hands the current pixels to the renderer.
    void apply();
    std::uint64_t appliedRevision() const { return appliedRevision_; }
    // Pixels changed since the last apply().
    bool hasPendingChanges() const { return pending_; }

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * width_ + x) * 4; }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t appliedRevision_ = 0;
    bool pending_ = false;
};

}  // namespace engine
