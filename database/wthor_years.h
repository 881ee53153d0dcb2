// The years of a collection: one game file wth_YYYY.wtb per year.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int FIRST_WTHOR_YEAR = 1977;
inline constexpr int LAST_WTHOR_YEAR = 2099;
inline constexpr int MAX_YEARS = LAST_WTHOR_YEAR - FIRST_WTHOR_YEAR + 1;

struct YearEntry {
    std::int32_t year = 0;
    std::int32_t selected = 0;
};

// "wth_1985.wtb"
std::string yearFileName(int year);

// Appends {year, 0} for each year 1977..2099, in increasing order, whose game
// file exists in the directory; returns the count (at most MAX_YEARS).
int scanYears(const std::string& directory, YearEntry (&years)[MAX_YEARS]);
