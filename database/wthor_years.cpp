/*
 * Finds which years of a collection are present by trying to open each year's game file and
 * closing it at once, without reading the header.
 */
#include "database/wthor_years.h"

#include <cstdio>

#include "database/wthor_header.h"
#include "files/regular_file.h"

std::string yearFileName(int year)
{
    char name[32];
    std::snprintf(name, sizeof name, "wth_%4d.wtb", year);
    return name;
}

int scanYears(const std::string& directory, YearEntry (&years)[MAX_YEARS])
{
    int count = 0;
    for (int year = FIRST_WTHOR_YEAR; year <= LAST_WTHOR_YEAR; ++year) {
        std::FILE* file = openRegularStream(findWthorFile(directory, yearFileName(year)).c_str());
        if (!file)
            continue;
        std::fclose(file);
        // Years that don't open leave no gap; entries from count on stay untouched.
        years[count++] = {year, 0};
    }
    return count;
}
