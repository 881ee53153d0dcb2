// The opening lines the new-game dialog can impose, and the orientation
// that maps the game's squares onto the lines (and the library's trees).
#pragma once

#include <array>
#include <cstdint>

#include "board/position.h"

inline constexpr int OPENING_COUNT = 20;          // entry 0 is "no opening"
inline constexpr int OPENING_LINE_CAPACITY = 12;  // the longest line has 11 moves, then 0

// name_slot: the line's name is string TEXT_OPENING_FIRST + name_slot.
// moves: squares from the start, BLACK first, standard orientation, 0-terminated.
struct OpeningLine {
    int name_slot;
    std::array<std::uint8_t, OPENING_LINE_CAPACITY> moves;
};

extern const std::array<OpeningLine, OPENING_COUNT> OPENING_LINES;

// Line square = transformSquare(game square, orientation).
extern Symmetry orientation;

// IDENTITY when BLACK moves first, MIRROR_COLUMNS when WHITE does: mirroring
// the columns turns the start with WHITE to move into the standard start.
Symmetry startOrientation();

// 0 with the report filled by the line's move, or -1 when the line has
// nothing to say about this position (no line, left the line, line over,
// a pass, or a solver in reach).
int playBookLine(int moveNumber);
