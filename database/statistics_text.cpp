/*
 * Turns a node's integer sums into display text with integer arithmetic alone, scaling before each
 * division to keep one decimal.
 */
#include "database/statistics_text.h"

#include <cstdio>

std::uint64_t integerSquareRoot(std::uint64_t e)
{
    if (e < 2)
        return e;
    // Newton's iteration falls towards the root and stops once it no longer decreases: for e = 10,
    // b goes 5, 3, then next is 3 again and 3 is returned.
    std::uint64_t b = e / 2;
    for (;;) {
        const std::uint64_t next = (b + e / b) / 2;
        if (next >= b)
            return b;
        b = next;
    }
}

StatisticsRow formatStatistics(const OpeningNode& node, bool real)
{
    const std::int64_t n = nodeGameCount(node);
    const std::int64_t wins = real ? node.wins_real : node.wins_theoretical;
    const std::int64_t sum = real ? node.sum_real : node.sum_theoretical;
    const std::int64_t squares = real ? node.sumsq_real : node.sumsq_theoretical;
    char buffer[64];
    StatisticsRow row;
    row.move = squareName(node.square);
    row.games = std::to_string(n);
    // Tenths of a percent, cut rather than rounded: 4 wins of 7 give 571, "57.1 %". The node must
    // hold at least one game.
    const std::int64_t w = wins * 1000 / n;
    std::snprintf(buffer, sizeof buffer, "%lld.%lld %%", static_cast<long long>(w / 10),
                  static_cast<long long>(w % 10));
    row.win_rate = buffer;
    if (n == 1) {
        row.mean = std::to_string(sum);
    } else {
        const std::int64_t m = sum * 10 / n;
        // Sum of squared deviations; h is 1.96 * sqrt(e) / n in tenths. Scores 30 and 40 give e =
        // 50, root 7, h = 68: "35.0 ± 6.8".
        const std::int64_t e = squares - sum * sum / n;
        const std::int64_t h =
            static_cast<std::int64_t>(integerSquareRoot(e > 0 ? static_cast<std::uint64_t>(e) : 0)) *
            196 / (n * 10);
        std::snprintf(buffer, sizeof buffer, "%lld.%lld \xC2\xB1 %lld.%lld", static_cast<long long>(m / 10),
                      static_cast<long long>(m % 10), static_cast<long long>(h / 10),
                      static_cast<long long>(h % 10));
        row.mean = buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%+d", node.value);
    row.value = buffer;
    return row;
}
