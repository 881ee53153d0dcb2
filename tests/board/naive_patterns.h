// A naive pattern matcher over the edge tables: the reference the tries are checked against.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "board/edge_tables.h"
#include "board/position.h"

// One pattern as entered: symbols and the leaf values it carries.
struct NaiveEntry {
    std::string pattern;
    std::vector<int> values;
};

inline std::vector<NaiveEntry> priorityEntries(std::span<const PriorityPatternRow> rows, int valueCount,
                                               bool bothWays)
{
    std::vector<NaiveEntry> entries;
    for (const PriorityPatternRow& row : rows) {
        NaiveEntry e{row.pattern, std::vector<int>(row.values.begin(), row.values.begin() + valueCount)};
        entries.push_back(e);
        if (bothWays) {
            std::reverse(e.pattern.begin(), e.pattern.end());
            std::reverse(e.values.begin(), e.values.end());
            entries.push_back(e);
        }
    }
    return entries;
}

inline std::vector<NaiveEntry> stableEntries()
{
    std::vector<NaiveEntry> entries;
    for (const StablePatternRow& row : STABLE_EDGE_PATTERNS) {
        std::string reversed(row.pattern);
        std::reverse(reversed.begin(), reversed.end());
        entries.push_back({row.pattern, {row.count}});
        entries.push_back({reversed, {row.count}});
    }
    return entries;
}

inline bool naiveMatches(const std::string& pattern, const std::vector<int>& line, int colour)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char symbol = line[i] == EMPTY ? '.' : line[i] == colour ? 'o' : 'x';
        if (pattern[i] != '?' && pattern[i] != symbol)
            return false;
    }
    return true;
}

// Rows in order; a later row replaces an earlier one, except that a row ending in '?' only
// fills lines no row has covered yet.
inline std::optional<std::vector<int>> naiveLookup(const std::vector<NaiveEntry>& entries,
                                                   const std::vector<int>& line, int colour)
{
    std::optional<std::vector<int>> result;
    for (const NaiveEntry& e : entries)
        if (naiveMatches(e.pattern, line, colour) && !(e.pattern.back() == '?' && result))
            result = e.values;
    return result;
}
