// Composition and inverse of the eight board symmetries, numbered as in
// board/position.h. The book, the library and the game database combine
// orientations with them instead of composing square maps by hand.
#pragma once

#include <array>

#include "board/position.h"

// SYMMETRY_COMPOSE[x][y] is the symmetry equal to applying x, then y:
//   transformSquare(transformSquare(s, x), y) == transformSquare(s, SYMMETRY_COMPOSE[x][y])
extern const std::array<std::array<Symmetry, 8>, 8> SYMMETRY_COMPOSE;

// transformSquare(transformSquare(s, x), SYMMETRY_INVERSE[x]) == s
extern const std::array<Symmetry, 8> SYMMETRY_INVERSE;
