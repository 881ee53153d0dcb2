/*
 * Holds the starting priorities that the priority calculation copies and then corrects by pattern.
 * The late table also breaks ties in orderEmpties, where the higher value goes first.
 */
#include "board/square_priorities.h"

namespace {

using Rows = std::array<std::array<std::int8_t, 8>, 8>;

constexpr PriorityTable fromRows(const Rows& rows)
{
    // Zero-filling covers the cells outside the eight rows. Row 0, column 0 lands on cell 10 and
    // row 7, column 7 on cell 80.
    PriorityTable table{};
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            table[9 * (r + 1) + c + 1] = rows[r][c];
    return table;
}

}  // namespace

// Corners must stay at 40 or more in each table: the corner-zone step skips its pattern when
// either corner of the edge is below that.
const PriorityTable OPENING_PRIORITIES = fromRows({{
    {50, 4, 14, 14, 14, 14, 4, 50},
    {4, 3, 16, 16, 16, 16, 3, 4},
    {14, 16, 16, 17, 17, 16, 16, 14},
    {14, 16, 17, 0, 0, 17, 16, 14},
    {14, 16, 17, 0, 0, 17, 16, 14},
    {14, 16, 16, 17, 17, 16, 16, 14},
    {4, 3, 16, 16, 16, 16, 3, 4},
    {50, 4, 14, 14, 14, 14, 4, 50},
}});

const PriorityTable MIDGAME_PRIORITIES = fromRows({{
    {40, 4, 15, 15, 15, 15, 4, 40},
    {4, 3, 16, 16, 16, 16, 3, 4},
    {15, 16, 16, 18, 18, 16, 16, 15},
    {15, 16, 18, 0, 0, 18, 16, 15},
    {15, 16, 18, 0, 0, 18, 16, 15},
    {15, 16, 16, 18, 18, 16, 16, 15},
    {4, 3, 16, 16, 16, 16, 3, 4},
    {40, 4, 15, 15, 15, 15, 4, 40},
}});

const PriorityTable LATE_PRIORITIES = fromRows({{
    {40, 4, 16, 16, 16, 16, 4, 40},
    {4, 3, 15, 18, 18, 15, 3, 4},
    {16, 15, 18, 20, 20, 18, 15, 16},
    {16, 18, 20, 0, 0, 20, 18, 16},
    {16, 18, 20, 0, 0, 20, 18, 16},
    {16, 15, 18, 20, 20, 18, 15, 16},
    {4, 3, 15, 18, 18, 15, 3, 4},
    {40, 4, 16, 16, 16, 16, 4, 40},
}});
