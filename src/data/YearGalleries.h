#pragma once

// The calendar of the year galleries. Year gallery index k (0-based) is the
// year 2014 + k and holds one painting per week: 52, or 53 in a year whose
// 1 January is a Thursday (or a Wednesday in a leap year). The years before
// 2020 were published with 52 paintings whatever their calendar, so indexes
// below 6 never have 53.
struct YearGalleries {
    static constexpr int FIRST_YEAR = 2014;
    static constexpr int FIRST_53_WEEK_CANDIDATE = 6;  // 2020
    static constexpr int LEVELS_PER_PAINTING = 9;

    static bool isLeapYear(int year);
    // 0 = Sunday ... 6 = Saturday.
    static int weekDayOfFirstJanuary(int year);
    static bool is53WeekYear(int yearIndex);
    // Paintings of one year gallery: 52 or 53 (0 for a negative index).
    static int paintingsOfYear(int yearIndex);
    // The number of 53-week years with an index below `yearIndex`.
    static int longYearsBelow(int yearIndex);
    // Paintings held by the year galleries 0 .. yearIndex - 1.
    static long long paintingsBeforeYear(int yearIndex);
    // The year gallery whose range holds the painting index (0 for index 0 and below).
    static int yearOfPaintingIndex(long long paintingIndex);
};
