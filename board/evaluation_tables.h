// Per-phase positional weights and the mobility-weight anchors.
#pragma once

#include <array>
#include <cstdint>

using PositionalTable = std::array<std::int32_t, 81>;   // indexed by square, 0 off the board
extern const std::array<PositionalTable, 4> POSITIONAL_WEIGHTS;   // phases 0..3

inline constexpr int MOBILITY_SIZE = 32;   // weights for 0..31 good moves
using MobilityTable = std::array<std::int32_t, MOBILITY_SIZE>;
// Anchored at moves 0, 16, 32 and 48; the last one also orders endgame moves.
extern const std::array<MobilityTable, 4> MOBILITY_ANCHORS;
