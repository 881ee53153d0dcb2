// The patterns of the learnt evaluation. Each kind is a list of squares
// around the A1 corner or the top edge; its instances are that list's images
// under the board's symmetries (the same square set counted once), so the
// instances of a kind share one weight table. A configuration's index is
// sum of cell(square k) * 3^k over the kind's squares in list order, with
// cell 0 empty, 1 the side to move's disc, 2 the opponent's.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "board/bitboard.h"

namespace pattern_eval {

using bitboard::Bits;

inline constexpr int KIND_COUNT = 11;
inline constexpr int INSTANCE_COUNT = 46;
inline constexpr int MAX_PATTERN_SQUARES = 10;

struct PatternKind {
    const char* name;
    int size;                                       // squares
    std::array<std::uint8_t, MAX_PATTERN_SQUARES> bits;  // bit indices, A1 = 0, H1 = 7
};

struct PatternInstance {
    int kind;
    int size;
    std::array<std::uint8_t, MAX_PATTERN_SQUARES> bits;  // the kind's list mapped by a symmetry
    Bits mask;
    // Index of a mover's disc set given as the instance's squares in rising
    // bit order (what pext gathers); the opponent's discs count twice.
    std::array<std::uint16_t, 1 << MAX_PATTERN_SQUARES> rising_index;
};

std::span<const PatternKind> patternKinds();
std::span<const PatternInstance> patternInstances();

// 3^size, the entries of one kind's table.
int kindEntries(int kind);

// The kind's configurations folded with the symmetries that map its square
// set onto itself: equal for configurations that are images of each other.
// For training; the evaluation reads unfolded tables.
int foldedIndex(int kind, int index);

}  // namespace pattern_eval
