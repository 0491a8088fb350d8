/*
 * Pins down the board's constants and the list shuffle. Size limits and host parsing run from
 * parameter tables, names are parsed and printed back, and the build switches are compared with
 * their release values. The configuration tests share two pieces of process-wide state, the
 * ZARNIKEL_SERVER variable and the server host. The variable is put back after use, but the host
 * cannot be changed once it has been read, so those checks must hold in whatever order the tests
 * run. The shuffle is checked against a hand-written copy driven by the same seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "board/Constants_quilmar.h"
#include "board/ListExtension.h"
#include "platform/core/Log.h"

using C = Constants_quilmar;

namespace {

// One row of the table: a board size, given as lines and then columns, with the size class and the
// two star times expected for it.
struct SizeCase {
    int lines, columns;
    C::LEVEL_SIZE size;
    int star3, star2;
};

class BoardSizeTable : public ::testing::TestWithParam<SizeCase> {};

}  // namespace

// The three functions take lines first. Square boards cannot reveal swapped arguments, but 10 by 5
// can: it gives 120 and 180, while 5 by 10 gives 360 and 600.
TEST_P(BoardSizeTable, SizeAndStarLimitsFollowLinesThenColumns) {
    const SizeCase& c = GetParam();
    EXPECT_EQ(C::getLevelSize(c.lines, c.columns), c.size);
    EXPECT_EQ(C::getTimeForStar3(c.lines, c.columns), c.star3);
    EXPECT_EQ(C::getTimeForStar2(c.lines, c.columns), c.star2);
}

// Sizes without a class of their own fall back to SIZE_15X10 instead of failing. That covers 20 by
// 20 and even 0 by 0, so a caller gets usable star times for an odd board but no sign that its
// size was unknown.
INSTANTIATE_TEST_SUITE_P(Sizes, BoardSizeTable,
                         ::testing::Values(SizeCase{5, 5, C::SIZE_5X5, 60, 120},
                                           SizeCase{10, 5, C::SIZE_5X10, 120, 180},  // 10 lines by 5 columns
                                           SizeCase{5, 10, C::SIZE_15X10, 360, 600}, // the other way round is not
                                           SizeCase{10, 10, C::SIZE_10X10, 240, 300},
                                           SizeCase{15, 10, C::SIZE_15X10, 360, 600},
                                           SizeCase{20, 20, C::SIZE_15X10, 360, 600},
                                           SizeCase{0, 0, C::SIZE_15X10, 360, 600}));

// Matching is exact: a change of case or a trailing space, as in "EPIC ", is enough to miss. An
// unknown, empty or null name gives COMMON, which a caller cannot tell from a real "COMMON".
TEST(ConstantsNames, ParsersMatchExactNamesAndFallBack) {
    EXPECT_EQ(C::getRarity("LEGENDARY"), C::LEGENDARY);
    EXPECT_EQ(C::getRarity("TICKETS"), 10);
    EXPECT_EQ(C::getRarity("OWNED"), 0);
    EXPECT_EQ(C::getRarity("legendary"), C::COMMON);
    EXPECT_EQ(C::getRarity(""), C::COMMON);
    EXPECT_EQ(C::getRarity(static_cast<const char*>(nullptr)), C::COMMON);
    EXPECT_EQ(C::getRarity(std::string("EPIC ")), C::COMMON);

    // Item types fall back to Hats in the same way. "Hat" lacks its final s and "GLASSES" has the
    // wrong case, so both come out as Hats, whereas "Glasses" gives 9.
    EXPECT_EQ(C::getItemType("Glasses"), 9);
    EXPECT_EQ(C::getItemType("MagicBrushes"), 0);
    EXPECT_EQ(C::getItemType("Hat"), C::Hats);
    EXPECT_EQ(C::getItemType("GLASSES"), C::Hats);
    EXPECT_EQ(C::getItemType(static_cast<const char*>(nullptr)), C::Hats);
}

// Guards the pairing of toString with the parsers. A value added to an enum but forgotten in
// either table would come back as the fallback and differ from v.
TEST(ConstantsNames, EveryValueReadsBackFromItsName) {
    for (int v = 0; v < C::NUMBER_OF_RARITIES; ++v)
        EXPECT_EQ(C::getRarity(C::toString(static_cast<C::RARITY>(v))), v);
    // The loop walks the integers between the two ends, so the item types must stay consecutive,
    // with MagicBrushes first and Tickets last.
    for (int v = C::MagicBrushes; v <= C::Tickets; ++v)
        EXPECT_EQ(C::getItemType(C::toString(static_cast<C::ITEM_TYPE>(v))), v);
    EXPECT_EQ(C::NUMBER_OF_RARITIES, 11);
    EXPECT_EQ(C::toString(C::BRIMSEL_PAINTING), "BRIMSEL_PAINTING");
    EXPECT_EQ(C::toString(C::SIZE_5X10), "SIZE_5X10");
    EXPECT_EQ(C::toString(C::CATAVATAR_BACKGROUND_COLOR), "CATAVATAR_BACKGROUND_COLOR");
    EXPECT_EQ(C::toString(C::COLOR_SLOT), "COLOR_SLOT");  // steps start at 1
    EXPECT_EQ(C::toString(C::MAGIC_BRUSH), "MAGIC_BRUSH");
    // A number outside the enum prints as an empty string. Tutorial step 0 lies before the first
    // step, and rarity 11 is one past the last, since the eleven rarities run from 0 to 10.
    EXPECT_EQ(C::toString(static_cast<C::TUTO_STATE>(0)), "");
    EXPECT_EQ(C::toString(static_cast<C::RARITY>(11)), "");
}

TEST(ConstantsSwitches, ReleaseDefaults) {
    // This suite is built with the release values; a developer build that
    // turns a switch on is expected to fail here.
    EXPECT_TRUE(C::DEBUG_STORIES_HIDDEN);
    EXPECT_TRUE(C::DEBUG_BRIMSELSCORE_HIDDEN);
    // The two switches above hide something and are released as true; these are released as false.
    // A new switch belongs in the group that matches its release value.
    const bool others[] = {C::DEBUG_MAGIC_BRUSH,       C::DEBUG_QUICK_MADNESS_TURN, C::DEBUG_ALL_LEVELS_VISIBLE,
                           C::DEBUG_UNLOCK_ALL_ITEMS,  C::DEBUG_FOOD, C::DEBUG_PAINTING_NUMBERS_FOR_TRANSLATORS,
                           C::DEBUG_NEW_VERSION,       C::DEBUG_UPDATE_DB_TEXT,     C::DEBUG_ADMINBUILD,
                           C::DEBUG_SECONDARY_NEWS,    C::DEBUG_UPDATE_BRIMSEL_LEVEL, C::DEBUG_TEST_KK,
                           C::DEBUG_TEST_KK_2,         C::DEBUG_ALL_GALLERIES_UNLOCKED, C::CONNECT_TO_DB,
                           C::SOCIAL_SHARE_ACTIVE,     C::CLOUD_SAVE_ACTIVE};
    for (bool on : others) EXPECT_FALSE(on);
    EXPECT_EQ(C::DEBUG_BRIMSEL_WEEK, 15);
    EXPECT_EQ(C::DEBUG_KK_NUMBER, 28);
    EXPECT_EQ(C::DEBUG_KK_NUMBER_2, 27);
}

// An address as typed, and the form in which it should be kept.
struct HostCase {
    const char* text;
    const char* expected;  // "" = refused
};

class ServerHostTable : public ::testing::TestWithParam<HostCase> {};

// The result carries both answers: the cleaned address when it is accepted, or an empty string
// when it is refused.
TEST_P(ServerHostTable, OnlyHttpAddressesAreTaken) {
    EXPECT_EQ(C::normalisedHost(GetParam().text), GetParam().expected);
}

// Trailing slashes are dropped, one or several, because paths starting with a slash are appended
// to the host later. Refused are a missing or different scheme, an empty host (even with a path
// after it), a query, and text holding a space and a hash.
INSTANTIATE_TEST_SUITE_P(Hosts, ServerHostTable,
                         ::testing::Values(HostCase{"https://zarnikel.example", "https://zarnikel.example"},
                                           HostCase{"http://127.0.0.1:8080/", "http://127.0.0.1:8080"},
                                           HostCase{"https://zarnikel.example//", "https://zarnikel.example"},
                                           HostCase{"zarnikel.example", ""}, HostCase{"ftp://zarnikel.example", ""},
                                           HostCase{"https://", ""}, HostCase{"https:///path", ""},
                                           HostCase{"https://x.example?id=1", ""},
                                           HostCase{"https://x.example #", ""}));

TEST(ConstantsConfiguration, EnvironmentSetsTheHostAndABadValueKeepsTheDefault) {
    const char* saved = std::getenv("ZARNIKEL_SERVER");
    // The value is copied before the first setenv, because changing the environment may invalidate
    // the text getenv points to. After that, the old pointer serves only to tell whether the
    // variable was set.
    const std::string restore = saved ? saved : "";

    setenv("ZARNIKEL_SERVER", "http://127.0.0.1:9/", 1);
    EXPECT_EQ(C::Configuration::fromEnvironment().serverHost, "http://127.0.0.1:9");
    {
        // The capture covers just the bad value. The address lacks its scheme, so the default host
        // is used and the log has to name the variable at fault.
        engine::LogCapture log;
        setenv("ZARNIKEL_SERVER", "127.0.0.1:9", 1);
        EXPECT_EQ(C::Configuration::fromEnvironment().serverHost, C::DEFAULT_SERVER_HOST);
        EXPECT_TRUE(log.contains("ZARNIKEL_SERVER"));
    }
    unsetenv("ZARNIKEL_SERVER");
    EXPECT_EQ(C::Configuration::fromEnvironment().serverHost, C::DEFAULT_SERVER_HOST);

    // When the variable was not set at the start, the unsetenv above has already restored that
    // state.
    if (saved) setenv("ZARNIKEL_SERVER", restore.c_str(), 1);
}

TEST(ConstantsConfiguration, FixedByTheFirstReadThenRefused) {
    engine::LogCapture log;
    // A malformed address is refused whether or not the host is already fixed, so this check does
    // not depend on test order.
    EXPECT_FALSE(C::setServerHost("not an address"));
    // Another test of this binary may already have read an address.
    const bool took = C::setServerHost("http://127.0.0.1:4567");
    // This read fixes the host for the rest of the process. From here on the test compares with
    // the value it got, not with the one it tried to set.
    const std::string host = C::serverHost();
    if (took) {
        EXPECT_EQ(host, "http://127.0.0.1:4567");
    }
    EXPECT_EQ(C::URL_GET_BASIC_GALLERIE(), host + "/quilmar/get_basic_gallery.php");
    EXPECT_EQ(C::URL_NEXT_BRIMSEL(), host + "/nextBrimsel.php");
    EXPECT_EQ(C::URL_STORY_DATABASE(), host + "/quilmar/Text/QuilmarStoriesTexts.json");

    // The address is well formed, so its refusal can only come from the earlier read. The host and
    // the URLs built from it must stay as they were, with the reason logged.
    EXPECT_FALSE(C::setServerHost("https://elsewhere.example"));
    EXPECT_EQ(C::serverHost(), host);
    EXPECT_EQ(C::URL_GET_BASIC_GALLERIE(), host + "/quilmar/get_basic_gallery.php");
    EXPECT_TRUE(log.contains("already in use"));
}

// ---- ListExtension::Shuffle ----

TEST(ListExtensionShuffle, FisherYatesFromTheEndWithTheGivenDraws) {
    std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
    engine::SeededRandom draws(42);
    ListExtension::Shuffle(list, draws);

    // The same steps by hand: k in [0, n - 1], then n - 1, then swap.
    std::vector<int> expected{0, 1, 2, 3, 4, 5, 6, 7};
    // A second source with the same seed repeats the same draws. The results agree only if the
    // shuffle draws as often and in the same order, which is seven draws for eight elements.
    engine::SeededRandom same(42);
    for (int n = 8; n > 1;) {
        int k = same.range(0, n);
        --n;
        std::swap(expected[k], expected[n]);
    }
    EXPECT_EQ(list, expected);
    // Sorting the result shows that no element was lost or doubled.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

namespace {
// Counts its draws, to show that short lists cost none.
struct CountingRandom : engine::RandomSource {
    int draws = 0;
    std::uint32_t nextUInt() override { return static_cast<std::uint32_t>(++draws); }
};
}  // namespace

TEST(ListExtensionShuffle, ShortListsAreUntouchedAndDrawNothing) {
    CountingRandom random;
    std::vector<std::string> empty;
    std::vector<std::string> one{"only"};
    ListExtension::Shuffle(empty, random);
    ListExtension::Shuffle(one, random);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<std::string>{"only"});
    EXPECT_EQ(random.draws, 0);
    // The overload without a source must leave a single element alone too.
    ListExtension::Shuffle(one);
    EXPECT_EQ(one, std::vector<std::string>{"only"});
}

TEST(ListExtensionShuffle, SeededFromTheMillisecondOfTheClock) {
    // Twenty elements have so many orders that two different seeds are very unlikely to give equal
    // lists by chance.
    std::vector<int> base(20);
    std::iota(base.begin(), base.end(), 0);
    // Retry until both shuffles and the seed read fall in one millisecond.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::uint32_t before = ListExtension::currentMillisecond();
        std::vector<int> a = base, b = base;
        ListExtension::Shuffle(a);
        ListExtension::Shuffle(b);
        // If the millisecond moved on, the two shuffles may have used different seeds, so the
        // attempt proves nothing and is repeated.
        if (ListExtension::currentMillisecond() != before) continue;
        EXPECT_LT(before, 1000u);
        EXPECT_EQ(a, b);
        engine::SeededRandom seeded(before);
        std::vector<int> c = base;
        ListExtension::Shuffle(c, seeded);
        EXPECT_EQ(a, c);
        return;
    }
    // A machine too slow to fit both shuffles into one millisecond says nothing about the shuffle,
    // so the test is skipped and not failed.
    GTEST_SKIP() << "the clock never held still for one millisecond";
}
