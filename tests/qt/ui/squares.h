// The squares by name, numbered as the board numbers them (A1 = 10, nine a row).
#pragma once

#include "board/position.h"

// Gives each square its index in the position array: 10, plus 9 for each row below the first, plus
// the column from 0. F5 is 10 + 36 + 5 = 51. H1 is 17 and A2 is 19, so one cell separates the
// rows.
inline constexpr Square A1 = 10, B1 = 11, C1 = 12, D1 = 13, E1 = 14, F1 = 15, G1 = 16, H1 = 17;
inline constexpr Square A2 = 19, B2 = 20, C2 = 21, D2 = 22, E2 = 23, F2 = 24, G2 = 25, H2 = 26;
inline constexpr Square A3 = 28, B3 = 29, C3 = 30, D3 = 31, E3 = 32, F3 = 33, G3 = 34, H3 = 35;
inline constexpr Square A4 = 37, B4 = 38, C4 = 39, D4 = 40, E4 = 41, F4 = 42, G4 = 43, H4 = 44;
inline constexpr Square A5 = 46, B5 = 47, C5 = 48, D5 = 49, E5 = 50, F5 = 51, G5 = 52, H5 = 53;
inline constexpr Square A6 = 55, B6 = 56, C6 = 57, D6 = 58, E6 = 59, F6 = 60, G6 = 61, H6 = 62;
inline constexpr Square A7 = 64, B7 = 65, C7 = 66, D7 = 67, E7 = 68, F7 = 69, G7 = 70, H7 = 71;
inline constexpr Square A8 = 73, B8 = 74, C8 = 75, D8 = 76, E8 = 77, F8 = 78, G8 = 79, H8 = 80;
