/*
 * Checks the tables for composing and inverting the eight board symmetries against the square
 * mapping itself, over all the playable squares.
 */
#include <gtest/gtest.h>

#include "engine/symmetry_tables.h"

namespace {

TEST(SymmetryTables, ComposeIsTheCompositionOfTheSquareMaps)
{
    for (Symmetry x = 0; x < 8; ++x)
        for (Symmetry y = 0; y < 8; ++y)
            for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
                if (isPlayableSquare(s))
                    ASSERT_EQ(transformSquare(transformSquare(s, x), y),
                              transformSquare(s, SYMMETRY_COMPOSE[x][y]))
                        << "x " << x << " y " << y << " square " << s;
}

TEST(SymmetryTables, InverseUndoesEachSymmetryOnBothSides)
{
    for (Symmetry x = 0; x < 8; ++x)
        for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
            if (isPlayableSquare(s)) {
                ASSERT_EQ(transformSquare(transformSquare(s, x), SYMMETRY_INVERSE[x]), s) << x;
                ASSERT_EQ(transformSquare(transformSquare(s, SYMMETRY_INVERSE[x]), x), s) << x;
            }
}

}  // namespace
