#include "data/YearGalleries.h"

namespace {
// The Gregorian calendar repeats its week days every 400 years, which hold 71
// years of 53 weeks; counting by whole cycles keeps huge indexes cheap.
constexpr int CYCLE_YEARS = 400;
constexpr int LONG_YEARS_PER_CYCLE = 71;
}  // namespace

bool YearGalleries::isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int YearGalleries::weekDayOfFirstJanuary(int year) {
    // Gauss: 1 January of year y, counting from 1 January of year 1 (a Monday).
    const long long y = static_cast<long long>(year) - 1;
    const long long days = y * 365 + y / 4 - y / 100 + y / 400;
    return static_cast<int>((days + 1) % 7);
}

bool YearGalleries::is53WeekYear(int yearIndex) {
    if (yearIndex < FIRST_53_WEEK_CANDIDATE) return false;
    const int year = FIRST_YEAR + yearIndex;
    const int day = weekDayOfFirstJanuary(year);
    return day == 4 || (day == 3 && isLeapYear(year));
}

int YearGalleries::paintingsOfYear(int yearIndex) {
    if (yearIndex < 0) return 0;
    return is53WeekYear(yearIndex) ? 53 : 52;
}

int YearGalleries::longYearsBelow(int yearIndex) {
    if (yearIndex <= FIRST_53_WEEK_CANDIDATE) return 0;
    const int span = yearIndex - FIRST_53_WEEK_CANDIDATE;
    int count = (span / CYCLE_YEARS) * LONG_YEARS_PER_CYCLE;
    for (int k = FIRST_53_WEEK_CANDIDATE + (span / CYCLE_YEARS) * CYCLE_YEARS; k < yearIndex; ++k)
        if (is53WeekYear(k)) ++count;
    return count;
}

long long YearGalleries::paintingsBeforeYear(int yearIndex) {
    if (yearIndex <= 0) return 0;
    return 52LL * yearIndex + longYearsBelow(yearIndex);
}

int YearGalleries::yearOfPaintingIndex(long long paintingIndex) {
    if (paintingIndex <= 0) return 0;
    // paintingsBeforeYear grows by 52 or 53 a year, so the answer is close to index / 52.
    int year = static_cast<int>(paintingIndex / 53);
    while (paintingsBeforeYear(year + 1) <= paintingIndex) ++year;
    while (year > 0 && paintingsBeforeYear(year) > paintingIndex) --year;
    return year;
}
