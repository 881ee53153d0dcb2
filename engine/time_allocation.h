// The per-colour time budget of the current move, in tenths of a second;
// negative means no limit.
#pragma once

#include <cstdint>

extern std::int32_t allotment[3];  // [WHITE], [BLACK]

// Sets the budget of the computer's colour for its current move.
void computerAllotment();
