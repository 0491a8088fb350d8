/*
 * Checks the text, transform, delay and show/hide helpers against exact expected results. Timer,
 * placeholder and wrapping cases come from tables: a struct row holds the input and the expected
 * text, the TEST_P body makes one call with it, and INSTANTIATE_TEST_SUITE_P supplies the rows, so
 * a new case is one more row. Tests that need game objects build their own Scene, so no state
 * passes from one test to the next. Weighted draws use a seeded generator wherever chance could
 * change the result.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "screens/DelayRoutines.h"
#include "screens/HideShowBox.h"
#include "screens/TextUtilsBV.h"
#include "screens/TransformExtension.h"

using namespace engine;

// ---- timers ----

struct TimerCase {
    int seconds;
    const char* text;
};

class StringTimerTable : public ::testing::TestWithParam<TimerCase> {};

TEST_P(StringTimerTable, MinutesAndSeconds) {
    EXPECT_EQ(TextUtilsBV::getStringTimer(GetParam().seconds), GetParam().text);
}

// Minutes are not carried into hours, so 6000 seconds read 100:00. A part below ten gets a 0 in
// front, and that holds for negative parts too: -65 splits into -1 and -5, which gives 0-1:0-5.
INSTANTIATE_TEST_SUITE_P(Times, StringTimerTable,
                         ::testing::Values(TimerCase{0, "00:00"}, TimerCase{5, "00:05"}, TimerCase{9, "00:09"},
                                           TimerCase{61, "01:01"}, TimerCase{65, "01:05"}, TimerCase{599, "09:59"},
                                           TimerCase{600, "10:00"}, TimerCase{3599, "59:59"},
                                           TimerCase{3600, "60:00"}, TimerCase{6000, "100:00"},
                                           TimerCase{-5, "00:0-5"}, TimerCase{-65, "0-1:0-5"}));

class LongTimerTable : public ::testing::TestWithParam<TimerCase> {};

TEST_P(LongTimerTable, NonZeroPartsWithTheirLabels) {
    // The spaces between the parts belong to the labels, which is why a text that stops at minutes
    // ends in a space. at() throws for a key that is not in this map, so a lookup under another
    // name fails the test.
    const std::map<std::string, std::string> labels{
        {"day_label", "d "}, {"hour_label", "h "}, {"minute_label", "m "}, {"second_label", "s"}};
    auto lookup = [&](const std::string& key) { return labels.at(key); };
    EXPECT_EQ(TextUtilsBV::getStringTimerWithHoursAndDays(GetParam().seconds, lookup), GetParam().text);
}

// A part that is zero is left out with its label, so 0 gives an empty text and 172859 goes from
// days straight to seconds. 90061 is 86400 + 3600 + 60 + 1, one of each part. For a negative time
// each part carries its own sign.
INSTANTIATE_TEST_SUITE_P(Times, LongTimerTable,
                         ::testing::Values(TimerCase{0, ""}, TimerCase{59, "59s"}, TimerCase{60, "1m "},
                                           TimerCase{3600, "1h "}, TimerCase{3661, "1h 1m 1s"},
                                           TimerCase{86399, "23h 59m 59s"}, TimerCase{86400, "1d "},
                                           TimerCase{90061, "1d 1h 1m 1s"}, TimerCase{172800 + 59, "2d 59s"},
                                           TimerCase{-90061, "-1d -1h -1m -1s"}, TimerCase{-3600, "-1h "}));

TEST(LongTimer, WithoutALookupTheKeysShow) {
    EXPECT_EQ(TextUtilsBV::getStringTimerWithHoursAndDays(3601, nullptr), "1hour_label1second_label");
}

// ---- placeholders ----

struct ParamsCase {
    const char* text;
    std::vector<std::string> values;
    const char* expected;
};

class StringWithParamsTable : public ::testing::TestWithParam<ParamsCase> {};

TEST_P(StringWithParamsTable, NumberedPlaceholdersInOrder) {
    EXPECT_EQ(TextUtilsBV::getStringWithParams(GetParam().text, GetParam().values), GetParam().expected);
}

// The values are put in one after another, starting with index 0. With {1} and b, the first step
// turns "{0} {1}" into "{1} {1}" and the second into "b b". With a and {0}, the second step writes
// {0} after index 0 has had its turn, so it stays. Inserted text is not searched again in the same
// step, or the {0}{0} row would never end.
INSTANTIATE_TEST_SUITE_P(
    Texts, StringWithParamsTable,
    ::testing::Values(ParamsCase{"{0} and {1}", {"a", "b"}, "a and b"},
                      ParamsCase{"no placeholder", {"a"}, "no placeholder"},
                      ParamsCase{"{1}", {"a"}, "{1}"},                           // no value for it
                      ParamsCase{"{0}{0}-{0}", {"x"}, "xx-x"},                    // every occurrence
                      ParamsCase{"{0} {1}", {"{1}", "b"}, "b b"},                 // a later step fills it again
                      ParamsCase{"{0} {1}", {"a", "{0}"}, "a {0}"},               // an earlier one does not
                      ParamsCase{"{0}", {"{0}{0}"}, "{0}{0}"},                     // no endless refill
                      ParamsCase{"{10} {1}", {"0", "one"}, "{10} one"},
                      ParamsCase{"", {"a"}, ""}));

// ---- weighted index ----

TEST(RandomIndex, OddsFollowTheWeights) {
    SeededRandom random(7);
    const std::vector<int> weights{1, 3};
    int counts[2] = {0, 0};
    // Weight 1 out of a total of 4 should come up in a quarter of the draws. The tolerance of 0.03
    // is 120 draws out of 4000, more than four standard deviations, so it leaves room for chance
    // but not for a wrong weighting.
    for (int i = 0; i < 4000; ++i) ++counts[TextUtilsBV::getRandomIndex(weights, random)];
    EXPECT_NEAR(counts[0] / 4000.0, 0.25, 0.03);

    // A weight of zero must never be drawn, whether it stands before the first positive weight or
    // between two of them.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(TextUtilsBV::getRandomIndex(std::vector<int>{0, 0, 5}, random), 2);
    for (int i = 0; i < 200; ++i) EXPECT_NE(TextUtilsBV::getRandomIndex(std::vector<int>{4, 0, 1}, random), 1);
}

TEST(RandomIndex, NothingToDrawFromGivesMinusOne) {
    SeededRandom random(1);
    EXPECT_EQ(TextUtilsBV::getRandomIndex(std::vector<int>{}, random), -1);
    EXPECT_EQ(TextUtilsBV::getRandomIndex(std::vector<int>{0, 0}, random), -1);
    // The total decides, not the single weights: -3 + 1 is below zero, so there is nothing to draw
    // from although one weight is positive. Callers have to check for -1 before they use the
    // result as an index.
    EXPECT_EQ(TextUtilsBV::getRandomIndex(std::vector<int>{-3, 1}, random), -1);
    // These two calls use the form without a generator. Their results do not depend on chance: one
    // list is empty, the other has a single index with any weight.
    EXPECT_EQ(TextUtilsBV::getRandomIndex(std::vector<int>{}), -1);
    EXPECT_EQ(TextUtilsBV::getRandomIndex(std::vector<int>{0, 9}), 1);
}

// ---- lines and word wrap ----

TEST(TextLines, CountLinesKeepsEmptyParts) {
    EXPECT_EQ(TextUtilsBV::countLines(""), 1);
    EXPECT_EQ(TextUtilsBV::countLines("one"), 1);
    EXPECT_EQ(TextUtilsBV::countLines("a\nb"), 2);
    EXPECT_EQ(TextUtilsBV::countLines("\n\n"), 3);
}

struct WrapCase {
    const char* text;
    int maxWidth, charWidth;
    const char* expected;
};

class FormatStringTable : public ::testing::TestWithParam<WrapCase> {};

TEST_P(FormatStringTable, WrapsBeforeTheWordThatPassesTheWidth) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(TextUtilsBV::formatString(c.text, c.maxWidth, c.charWidth), c.expected);
}

// Each word is written with a space after it, and that space counts as 1: "ab " takes 2 x 4 + 1 =
// 9, and "cd" adds 8, which makes 17. That passes 10 but fits in 20. A word that exactly fills the
// width stays on its line, as the three characters of "été" do with 3 x 2 = 6.
INSTANTIATE_TEST_SUITE_P(Texts, FormatStringTable,
                         ::testing::Values(WrapCase{"ab cd", 10, 4, "ab \ncd "},   // 9 + 8 > 10
                                           WrapCase{"ab cd", 20, 4, "ab cd "},
                                           WrapCase{"abc", 5, 2, "\nabc "},         // a long first word
                                           WrapCase{"a  b", 100, 1, "a  b "},       // empty words kept
                                           WrapCase{"été", 6, 2, "été "},           // characters, not bytes
                                           WrapCase{"", 10, 1, ""}));

// ---- transforms ----

TEST(TransformExtensionTest, EachSetterKeepsTheOtherCoordinates) {
    Scene scene;
    GameObject& parent = scene.createObject("parent");
    parent.transform().localPosition = {100, 200, 5};
    parent.transform().localScale = {2, 2, 1};
    GameObject& child = scene.createObject("child", &parent);
    Transform& t = child.transform();
    t.localPosition = {1, 2, 3};
    t.localScale = {4, 5, 6};

    // The child starts at world (102, 204, 8): the parent's place plus the local offset (1, 2, 3)
    // times the parent's scale (2, 2, 1). The world setters must therefore convert back through
    // the parent, and the last step shows it: standing on the parent's own position means a local
    // position of zero.
    TransformExtension::setXPosition(t, 110);
    EXPECT_EQ(t.position(), Vec3(110, 204, 8));
    TransformExtension::setYPosition(t, 0);
    EXPECT_EQ(t.position(), Vec3(110, 0, 8));
    TransformExtension::setZPosition(t, 5);
    EXPECT_EQ(t.position(), Vec3(110, 0, 5));
    TransformExtension::setXYPositions(t, 100, 200);
    EXPECT_EQ(t.position(), Vec3(100, 200, 5));
    EXPECT_EQ(t.localPosition, Vec3(0, 0, 0));

    TransformExtension::setXLocalPosition(t, 1);
    TransformExtension::setYLocalPosition(t, 2);
    TransformExtension::setZLocalPosition(t, 3);
    EXPECT_EQ(t.localPosition, Vec3(1, 2, 3));
    TransformExtension::setXYLocalPositions(t, 7, 8);
    EXPECT_EQ(t.localPosition, Vec3(7, 8, 3));

    TransformExtension::setXScale(t, 1);
    EXPECT_EQ(t.localScale, Vec3(1, 5, 6));
    TransformExtension::setYScale(t, 1);
    EXPECT_EQ(t.localScale, Vec3(1, 1, 6));
    TransformExtension::setXYScale(t, 3, 2);
    EXPECT_EQ(t.localScale, Vec3(3, 2, 6));
}

// ---- delay and show/hide ----

namespace {
struct Runner : Component {};
}  // namespace

TEST(DelaySecondsTest, RunsOnceAfterTheDelayUnlessItsObjectIsDeactivated) {
    Scene scene;
    GameObject& host = scene.createObject("host");
    auto& runner = host.addComponent<Runner>();
    int calls = 0;
    runner.startRoutine(DelayRoutines::DelaySeconds([&] { ++calls; }, 0.5f));
    scene.runFor(0.45);
    EXPECT_EQ(calls, 0);
    scene.runFor(1.0);
    EXPECT_EQ(calls, 1);

    // The second routine is cut 0.2 seconds into its wait. Switching the host off ends it for
    // good; switching it on again at once does not resume it, so the count stays at 1.
    runner.startRoutine(DelayRoutines::DelaySeconds([&] { ++calls; }, 0.5f));
    scene.runFor(0.2);
    host.setActive(false);
    host.setActive(true);
    scene.runFor(1.0);
    EXPECT_EQ(calls, 1);
}

TEST(HideShowBoxTest, TheArgumentIsTheNewVisibility) {
    Scene scene;
    GameObject& box = scene.createObject("box");
    auto& toggle = scene.createObject("toggle").addComponent<HideShowBox>();
    // The component sits on an object of its own, so hiding the box does not switch off the
    // component that has to show it again.
    toggle.whatToHide = &box;
    toggle.hideObject(false);
    EXPECT_FALSE(box.activeSelf());
    toggle.hideObject(true);
    EXPECT_TRUE(box.activeSelf());
}
