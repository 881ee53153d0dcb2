// The master level's alpha-beta search (principal variation search) on two
// bit masks, valued by the learnt evaluation at its leaves and by the final
// disc difference where the game ends. Values are in 1/EVAL_SCALE discs.
#pragma once

#include <cstdint>

#include "board/bitboard.h"

struct MasterSearch {
    std::uint64_t nodes = 0;
    std::uint32_t deadline = 0;   // tick after which the search stops; 0: none
    bool stopped = false;         // the deadline passed: every value since is void
    bitboard::Bits reply = 0;     // the best reply found at the last first-ply node searched
    float cut_margin = 0;         // selective cuts at this many spreads; 0 full width
};

inline constexpr int MASTER_INFINITY = 1 << 20;

// The value of the position for the side owning `mover`, `depth` plies deep,
// within (alpha, beta).
int masterValue(MasterSearch& search, bitboard::Bits mover, bitboard::Bits opponent, int depth, int alpha, int beta);

// The same with the build of the search for plain x86-64 whatever the
// processor (masterValue takes the AVX2 build where the processor has it):
// for the test that both visit the same nodes and find the same values.
int masterValueBaseline(MasterSearch& search, bitboard::Bits mover, bitboard::Bits opponent, int depth, int alpha,
                        int beta);

// The final disc difference for `mover` with the empty squares to the winner,
// in evaluation units.
int finalValue(bitboard::Bits mover, bitboard::Bits opponent);

// The depth of the selective search's shallow search for a node `depth`
// plies deep.
int masterShallowDepth(int depth);
