// The five texts of a statistics row, UTF-8.
#pragma once

#include <cstdint>
#include <string>

#include "database/opening_node.h"

struct StatisticsRow {
    std::string move;  // "D6"
    std::string games;  // "12"
    std::string win_rate;  // "57.1 %"
    std::string mean;  // "34.7 ± 3.1", or "40" for a single game
    std::string value;  // "+4"
};

// Largest b with b * b <= e (e for e < 2).
std::uint64_t integerSquareRoot(std::uint64_t e);

// Over the real scores when `real`, else the theoretical ones.
StatisticsRow formatStatistics(const OpeningNode& node, bool real);
