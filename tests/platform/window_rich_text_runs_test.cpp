/*
 * Checks how richTextRuns cuts marked-up label text into runs of one style each, given a base
 * colour, a base size and optionally a switch that turns markup off. Joined together, the runs
 * must give the same visible text as stripRichText, also for broken or unknown tags.
 * parseRichTextColor is checked on its own, and the last test holds sizes and text length to their
 * limits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/RichText.h"
#include "platform/window/RichTextRuns.h"

using namespace engine;

namespace {

// An alpha other than 1 lets the tests tell the label's alpha from the one a tag's colour brings.
constexpr Color kInk{0.1f, 0.2f, 0.3f, 0.5f};

std::string joined(const std::vector<TextRun>& runs) {
    std::string all;
    for (const TextRun& r : runs) all += r.text;
    return all;
}

void expectColor(Color actual, Color expected) {
    // The tolerance is finer than one 8-bit colour step, which is about 0.004.
    EXPECT_NEAR(actual.r, expected.r, 1e-3f);
    EXPECT_NEAR(actual.g, expected.g, 1e-3f);
    EXPECT_NEAR(actual.b, expected.b, 1e-3f);
    EXPECT_NEAR(actual.a, expected.a, 1e-3f);
}

}  // namespace

TEST(RichTextRuns, ColourAndBoldSpansSplitTheText) {
    auto runs = richTextRuns("Score <color=#FF0000>12</color> of <b>15</b>", kInk, 40);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "Score ");
    expectColor(runs[0].color, kInk);
    EXPECT_EQ(runs[1].text, "12");
    // The tag's colour replaces red, green and blue; the label's alpha still applies.
    expectColor(runs[1].color, {1, 0, 0, 0.5f});
    EXPECT_EQ(runs[2].text, " of ");
    expectColor(runs[2].color, kInk);
    EXPECT_FALSE(runs[2].bold);
    EXPECT_EQ(runs[3].text, "15");
    EXPECT_TRUE(runs[3].bold);
    for (const TextRun& r : runs) EXPECT_EQ(r.size, 40);
}

TEST(RichTextRuns, NestedTagsCloseInnermostFirst) {
    // Closing blue returns to the enclosing green, not to the label's white. The bold and italic
    // tags cross on purpose: closing bold first must leave italic on for "f".
    auto runs = richTextRuns("<#00FF00>a<color=blue>b</color>c</color>d<b><i>e</b>f</i>", Color::white(), 10);
    ASSERT_EQ(joined(runs), "abcdef");
    ASSERT_EQ(runs.size(), 6u);
    expectColor(runs[0].color, {0, 1, 0, 1});
    expectColor(runs[1].color, {0, 0, 1, 1});
    expectColor(runs[2].color, {0, 1, 0, 1});
    expectColor(runs[3].color, Color::white());
    EXPECT_TRUE(runs[4].bold && runs[4].italic);
    EXPECT_TRUE(!runs[5].bold && runs[5].italic);
}

TEST(RichTextRuns, SizesLineBreaksAndTheSameVisibleTextAsALabel) {
    auto runs = richTextRuns("<size=20>s</size><size=150%>p</size><size=+6>q</size>a<br>b", Color::white(), 40);
    // The line break becomes a newline inside the last run and does not start a fifth one.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].size, 20);
    // 150% is taken of the label's size, 40 to 60, and +6 is added to it, giving 46.
    EXPECT_EQ(runs[1].size, 60);
    EXPECT_EQ(runs[2].size, 46);
    EXPECT_EQ(runs[3].text, "a\nb");
    EXPECT_EQ(runs[3].size, 40);

    // Whatever the markup, the runs show exactly what the label tells a player it shows.
    const std::vector<std::string> texts = {
        "plain",
        "<color=#12345678>x</color><color=nope>y</color>z",
        "unknown <tag> stays, <b>known</b> goes",
        "</color></b>closing first",
        "<link=\"faq\"><u>FAQ</u></link> and a < b > c",
        "<size=abc>bad size</size><#GGG>bad colour",
        "unterminated <b",
    };
    for (const std::string& t : texts) EXPECT_EQ(joined(richTextRuns(t, Color::white(), 36)), stripRichText(t)) << t;
}

TEST(RichTextRuns, PlainLabelsKeepTheirTags) {
    auto runs = richTextRuns("<b>typed</b>", kInk, 30, false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<b>typed</b>");
    EXPECT_FALSE(runs[0].bold);
    // Empty text gives no runs at all, not one empty run.
    EXPECT_TRUE(richTextRuns("", kInk, 30).empty());
}

TEST(RichTextRuns, ColourValues) {
    struct Case {
        const char* value;
        bool valid;
        Color color;
    };
    // Short forms double each digit, so the 8 in #F008 means 0x88. Names match whatever their
    // case, but only as a whole: "reddish" is not red.
    const Case cases[] = {
        {"#FF5656", true, {1, 0x56 / 255.f, 0x56 / 255.f, 1}},
        {"#ff565680", true, {1, 0x56 / 255.f, 0x56 / 255.f, 0x80 / 255.f}},
        {"#F00", true, {1, 0, 0, 1}},
        {"#F008", true, {1, 0, 0, 0x88 / 255.f}},
        {"orange", true, {1, 0xa5 / 255.f, 0, 1}},
        {"Red", true, {1, 0, 0, 1}},
        {"#12345", false, {}},
        {"#GG0000", false, {}},
        {"", false, {}},
        {"reddish", false, {}},
    };
    for (const Case& c : cases) {
        auto parsed = parseRichTextColor(c.value);
        EXPECT_EQ(parsed.has_value(), c.valid) << c.value;
        // A value wrongly accepted or refused is reported above; the colour is compared only where
        // there is one to compare.
        if (parsed && c.valid) expectColor(*parsed, c.color);
    }
}

// Label texts come from downloads and players: no tag or length may ask for unbounded fonts.
TEST(RichTextRuns, SizesAndLengthsAreCapped) {
    // Absolute, relative and percentage sizes are each tried, since each reaches its huge value in
    // another way.
    for (const char* tag : {"<size=1e30>", "<size=+1e30>", "<size=1e30%>", "<size=inf>", "<size=99999px>"}) {
        const auto runs = richTextRuns(std::string(tag) + "huge</size>", kInk, 36);
        ASSERT_EQ(runs.size(), 1u) << tag;
        EXPECT_LE(runs[0].size, kMaxRichTextSize) << tag;
        EXPECT_GE(runs[0].size, 1) << tag;
    }
    // The label's own size is capped as well, without any tag.
    EXPECT_LE(richTextRuns("x", kInk, 1e30f)[0].size, kMaxRichTextSize);

    // A long text is cut, never inside a character: "é" is two bytes.
    std::string longText = "a";
    // Adds two bytes per round, so the text ends up at twice the limit plus one byte.
    for (std::size_t i = 0; i < kMaxLabelTextBytes; ++i) longText += "\xc3\xa9";
    const std::string set = joined(richTextRuns(longText, kInk, 36));
    EXPECT_LE(set.size(), kMaxLabelTextBytes);
    // Keeping characters whole costs at most one byte: with an even limit, the "a" and the pairs
    // stop one short of it.
    EXPECT_GE(set.size(), kMaxLabelTextBytes - 1);
    EXPECT_EQ(set.size() % 2, 1u) << "the leading 'a' and whole two-byte characters";
    EXPECT_EQ(joined(richTextRuns("short <b>text</b>", kInk, 36)), "short text");
}
