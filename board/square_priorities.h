// Base square priorities per phase, indexed like a Position (cells 0..83,
// non-playable cells 0). Corners highest, X-squares lowest.
#pragma once

#include <array>
#include <cstdint>

using PriorityTable = std::array<std::int8_t, 84>;

extern const PriorityTable OPENING_PRIORITIES;   // phase 0
extern const PriorityTable MIDGAME_PRIORITIES;   // phase 1
extern const PriorityTable LATE_PRIORITIES;      // phases 2, 3 and the orderEmpties tie-break
