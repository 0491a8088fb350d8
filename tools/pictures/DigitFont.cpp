/*
 * Builds digits and whole numbers as Shapes, ready to fill on a Canvas. designDigit lays strokes
 * out in fixed design units, digit scales and moves the result, and number sets digits side by
 * side, centred by means of width. Negative values count as 0 in both width and number.
 */
#include "DigitFont.h"

#include <string>

namespace pictures {

namespace {

constexpr float kHalf = 8;  // half the stroke, in design units

// Centre lines run from about y 8 to 92, so strokes of half-width 8 fill roughly 0 to 100.
Shape designDigit(int d, float w) {
    switch (d) {
        case 0:
            return outline(capsule({30, 31}, {30, 69}, 22), w);
        case 1:
            return unite({capsule({33, 8}, {33, 92}, w), capsule({33, 8}, {14, 25}, w)});
        case 2:
            return unite({arc({30, 30}, 22, 165, 395, w), capsule({46.9f, 44.1f}, {8, 92}, w), capsule({8, 92}, {52, 92}, w)});
        case 3:
            return unite({arc({30, 29}, 21, 195, 450, w), arc({30, 71}, 21, 270, 525, w), capsule({22, 50}, {30, 50}, w)});
        case 4:
            return unite({capsule({41, 92}, {41, 8}, w), capsule({41, 8}, {8, 66}, w), capsule({8, 66}, {54, 66}, w)});
        case 5:
            return unite({capsule({50, 8}, {13, 8}, w), capsule({13, 8}, {11, 47}, w), arc({29, 66}, 22, 218, 520, w)});
        case 6:
            return unite({outline(circle({30, 70}, 22), w), capsule({9, 66}, {38, 8}, w)});
        case 7:
            return unite({capsule({8, 8}, {52, 8}, w), capsule({52, 8}, {22, 92}, w)});
        case 8:
            return unite({outline(circle({30, 28}, 19), w), outline(circle({30, 71}, 22), w)});
        case 9:
            return unite({outline(circle({30, 30}, 22), w), capsule({51, 34}, {22, 92}, w)});
        default:
            // Far outside at any point, with empty bounds, so an unexpected d draws nothing.
            return {[](Vec2) { return 1e6f; }, {0, 0, 0, 0}};
    }
}

}  // namespace

Shape DigitFont::digit(int d, Vec2 topLeft, float height, float strokeScale) {
    const float s = height / kHeight;
    // Scaled about the origin before moving, so topLeft stays in canvas pixels.
    return translate(scale(designDigit(d, kHalf * strokeScale), {0, 0}, s), topLeft.x, topLeft.y);
}

float DigitFont::width(int value, float height, float gap) {
    const auto count = static_cast<float>(std::to_string(value < 0 ? 0 : value).size());
    // Gaps stand between digits and not after the last: 120 has three widths and two gaps.
    return count * kWidth * height / kHeight + (count - 1) * gap;
}

Shape DigitFont::number(int value, Vec2 centre, float height, float gap, float strokeScale) {
    const std::string text = std::to_string(value < 0 ? 0 : value);
    const float w = width(value, height, gap);
    float x = centre.x - w / 2;
    std::vector<Shape> glyphs;
    for (char c : text) {
        glyphs.push_back(digit(c - '0', {x, centre.y - height / 2}, height, strokeScale));
        // Must match the step used in width, or the number drifts off centre.
        x += kWidth * height / kHeight + gap;
    }
    return unite(glyphs);
}

}  // namespace pictures
