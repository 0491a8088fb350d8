/*
 * Checks which years have 53 paintings and how painting indexes map to years, first on hand-picked
 * values and then against a slow count over many years. Index 0 stands for 2014, so index 6 is
 * 2020, the first year that may have 53.
 */
#include <gtest/gtest.h>

#include "data/ContentManager.h"
#include "data/YearGalleries.h"

namespace {

// The rule as the calendar states it, day by day from 1 January 2020 (a Wednesday).
bool slow53(int index) {
    if (index < 6) return false;
    int day = 3;  // Wednesday, 0 = Sunday
    // A plain year moves 1 January on by one weekday and a leap year by two. For index 12 the walk
    // from Wednesday gives 5, 6, 0, 1, 3, 4: 2026 starts on a Thursday and is long.
    for (int year = 2020; year < 2014 + index; ++year) day = (day + (YearGalleries::isLeapYear(year) ? 366 : 365)) % 7;
    const int year = 2014 + index;
    return day == 4 || (day == 3 && YearGalleries::isLeapYear(year));
}

}  // namespace

TEST(YearCalendar, FiftyThreeWeekYears) {
    struct Case {
        int index;
        bool longYear;
    };
    for (Case c : {Case{0, false}, Case{1, false}, Case{5, false}, Case{6, true}, Case{7, false}, Case{11, false},
                   Case{12, true}, Case{18, true}, Case{23, true}, Case{29, true}, Case{34, true}, Case{35, false},
                   Case{-1, false}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(ContentManager::isthatIndexA53year(c.index), c.longYear);
    }
    // 2015 began on a Thursday, yet the galleries before 2020 hold 52 paintings.
    EXPECT_EQ(YearGalleries::weekDayOfFirstJanuary(2015), 4);
    int listed = 0;
    for (int index = 0; index <= 34; ++index) listed += ContentManager::isthatIndexA53year(index);
    EXPECT_EQ(listed, 6);  // 2020, 2026, 2032, 2037, 2043, 2048
    for (int index = 0; index < 1300; ++index) ASSERT_EQ(YearGalleries::is53WeekYear(index), slow53(index)) << index;
}

TEST(YearCalendar, PaintingsOfTheYears) {
    struct Case {
        int yearIndex;
        long long firstPaintingId;  // 1-based
    };
    // Six years of 52 put the first painting of 2020 at 313; its 53 move 2021 to 366, and five
    // years of 52 then give 626.
    for (Case c : {Case{0, 1}, Case{1, 53}, Case{6, 313}, Case{7, 366}, Case{12, 626}, Case{13, 679}}) {
        SCOPED_TRACE(c.yearIndex);
        EXPECT_EQ(YearGalleries::paintingsBeforeYear(c.yearIndex) + 1, c.firstPaintingId);
    }
    struct Where {
        long long paintingIndex;
        int yearIndex;
    };
    // 2020 holds indexes 312 to 364, and a negative index counts as the first year.
    for (Where w : {Where{0, 0}, Where{51, 0}, Where{52, 1}, Where{311, 5}, Where{312, 6}, Where{364, 6},
                    Where{365, 7}, Where{-4, 0}}) {
        SCOPED_TRACE(w.paintingIndex);
        EXPECT_EQ(YearGalleries::yearOfPaintingIndex(w.paintingIndex), w.yearIndex);
    }
    // Whole 400-year cycles are counted at once; they must agree with the year by year walk.
    long long walked = 0;
    // walked is the sum of all earlier years, so it is also the index of this year's first
    // painting.
    for (int year = 0; year < 2000; ++year) {
        ASSERT_EQ(YearGalleries::paintingsBeforeYear(year), walked) << year;
        ASSERT_EQ(YearGalleries::yearOfPaintingIndex(walked), year);
        walked += YearGalleries::paintingsOfYear(year);
    }
}
