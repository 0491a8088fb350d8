#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window/TextLayout.h"

using namespace engine;

namespace {

// Every character is as wide as half the pixel size; a line is the pixel size
// plus a fifth, the ascent four fifths of the size.
class FixedMetrics : public FontMetrics {
public:
    float width(const std::string& s, const TextStyle& style) override {
        return static_cast<float>(s.size()) * static_cast<float>(style.pixelSize) / 2;
    }
    float ascent(const TextStyle& style) override { return static_cast<float>(style.pixelSize) * 0.8f; }
    float lineHeight(const TextStyle& style) override { return static_cast<float>(style.pixelSize) * 1.2f; }
};

std::vector<TextRun> plain(const std::string& text, float size = 20) { return {{text, Color::white(), size}}; }

std::vector<std::string> texts(const TextBlockLayout& layout) {
    std::vector<std::string> out;
    for (const PlacedText& p : layout.pieces) out.push_back(p.text);
    return out;
}

using Texts = std::vector<std::string>;

}  // namespace

TEST(TextLayout, WrapsBetweenWordsAndKeepsLineBreaks) {
    FixedMetrics metrics;
    // Size 20: 10 pixels a character, 24 a line; the box takes 10 characters.
    auto laid = layoutText(plain("the cat sat on the mat"), 1, 100, 200, TextAlignment::TopLeft, metrics);
    EXPECT_EQ(texts(laid), (Texts{"the cat", "sat on the", "mat"}));
    ASSERT_EQ(laid.pieces.size(), 3u);
    EXPECT_FLOAT_EQ(laid.pieces[1].y, 24);
    EXPECT_FLOAT_EQ(laid.pieces[2].y, 48);
    EXPECT_FLOAT_EQ(laid.width, 100);
    EXPECT_FLOAT_EQ(laid.height, 72);

    // A word wider than the box keeps a line to itself; "\n" always breaks, empty lines keep their height.
    laid = layoutText(plain("a incomprehensibly b\n\nc"), 1, 100, 200, TextAlignment::TopLeft, metrics);
    EXPECT_EQ(texts(laid), (Texts{"a", "incomprehensibly", "b", "c"}));
    EXPECT_FLOAT_EQ(laid.pieces[3].y, 4 * 24);
    EXPECT_FLOAT_EQ(laid.width, 160);

    // The canvas scale multiplies the sizes.
    laid = layoutText(plain("ab", 20), 2, 1000, 200, TextAlignment::TopLeft, metrics);
    ASSERT_EQ(laid.pieces.size(), 1u);
    EXPECT_EQ(laid.pieces[0].style.pixelSize, 40);
    EXPECT_FLOAT_EQ(laid.pieces[0].width, 40);
}

TEST(TextLayout, AlignmentPlacesLinesAndTheBlock) {
    FixedMetrics metrics;
    struct Case {
        TextAlignment alignment;
        float x;  // of the 40 pixel wide line in a 100 pixel box
        float y;  // of the 24 pixel high block in a 100 pixel box
    };
    const Case cases[] = {
        {TextAlignment::TopLeft, 0, 0},     {TextAlignment::Top, 30, 0},     {TextAlignment::TopRight, 60, 0},
        {TextAlignment::Left, 0, 38},       {TextAlignment::Center, 30, 38}, {TextAlignment::Right, 60, 38},
        {TextAlignment::BottomLeft, 0, 76}, {TextAlignment::Bottom, 30, 76}, {TextAlignment::BottomRight, 60, 76},
    };
    for (const Case& c : cases) {
        auto laid = layoutText(plain("abcd  "), 1, 100, 100, c.alignment, metrics);  // trailing spaces do not count
        ASSERT_EQ(laid.pieces.size(), 1u);
        EXPECT_FLOAT_EQ(laid.pieces[0].x, c.x) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(laid.pieces[0].y, c.y) << static_cast<int>(c.alignment);
    }
    // Each line of a centred block is centred on its own.
    auto laid = layoutText(plain("ab\nabcd"), 1, 100, 48, TextAlignment::Center, metrics);
    ASSERT_EQ(laid.pieces.size(), 2u);
    EXPECT_FLOAT_EQ(laid.pieces[0].x, 40);
    EXPECT_FLOAT_EQ(laid.pieces[1].x, 30);
}

TEST(TextLayout, MixedRunsShareABaselineAndTheCaretFollowsTheText) {
    FixedMetrics metrics;
    std::vector<TextRun> runs = {{"big ", Color::white(), 40}, {"small", {1, 0, 0, 1}, 20, true}};
    auto laid = layoutText(runs, 1, 1000, 100, TextAlignment::TopLeft, metrics);
    ASSERT_EQ(laid.pieces.size(), 2u);
    EXPECT_EQ(laid.pieces[0].text, "big ");
    EXPECT_FLOAT_EQ(laid.pieces[0].y, 0);
    // Ascent 32 against 16: the small run sits 16 pixels lower, on the same baseline.
    EXPECT_FLOAT_EQ(laid.pieces[1].y, 16);
    EXPECT_FLOAT_EQ(laid.pieces[1].x, 80);
    EXPECT_TRUE(laid.pieces[1].style.bold);
    EXPECT_EQ(laid.pieces[1].color, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(laid.height, 48);
    EXPECT_FLOAT_EQ(laid.caretX, 130);

    // An empty text still has a caret place, by the alignment.
    laid = layoutText({}, 1, 100, 100, TextAlignment::Center, metrics);
    EXPECT_TRUE(laid.pieces.empty());
    EXPECT_FLOAT_EQ(laid.caretX, 50);
    EXPECT_GT(laid.caretHeight, 0);
}
