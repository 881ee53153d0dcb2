// Per-square move priorities for one colour: the phase's base table corrected
// by the edge, diagonal and corner-zone patterns found on searchBoard.
//
// Above 5: worth considering; 1..5: poor; negative: ordered by its magnitude,
// worth considering, scored as 16.
#pragma once

#include <array>
#include <cstdint>

using SquarePriorities = std::array<std::int8_t, 92>;

// Writes cells 8..83; needs loadEdgeKnowledge and setEvaluationPhase first.
void computeSquarePriorities(int colour, SquarePriorities& priorities);
