// Under a time budget (the tournament level) the midgame search goes on
// after its final pass with final passes one ply deeper each, while the next
// one is expected to end within the move's pace (engine/time_allocation.h).
#pragma once

#include <cstdint>

// The final pass at depth took lastPassMs. The deeper passes stop at the
// deepest mobility table or at the number of empty squares left.
void deepenFinalPass(int moveNumber, int depth, std::uint32_t lastPassMs);
