/*
 * Checks the functions that work on a Position: counting discs, translating square names, and
 * moving squares and whole boards through the eight symmetries. Squares are indexed with A1 at 10
 * and a step of nine per row, which leaves one border cell between rows. Two helpers build a full
 * and a lopsided board, and the other cases start from INITIAL_POSITION. The symmetry tests climb
 * in steps: single squares first, then the square map as a permutation, then whole positions
 * compared against that map.
 */
#include <gtest/gtest.h>

#include <array>

#include "board/position.h"

namespace {

// Colours each playable square by the parity of its index, centre included; the copied
// INITIAL_POSITION supplies the border cells.
Position fullBoard()
{
    Position p = INITIAL_POSITION;
    for (int i = FIRST_SQUARE; i <= LAST_SQUARE; ++i)
        if (isPlayableSquare(i))
            p[i] = static_cast<std::int8_t>(i % 2 ? WHITE : BLACK);
    return p;
}

// A lopsided position: no symmetry maps it onto itself.
Position unevenPosition()
{
    Position p = INITIAL_POSITION;
    p[10] = WHITE;
    p[11] = BLACK;
    p[20] = BLACK;
    p[31] = WHITE;
    p[64] = BLACK;
    return p;
}

}  // namespace

TEST(Position, CountsOnTheInitialPosition)
{
    EXPECT_EQ(countDiscs(INITIAL_POSITION, EMPTY), 60);
    EXPECT_EQ(countDiscs(INITIAL_POSITION, WHITE), 2);
    EXPECT_EQ(countDiscs(INITIAL_POSITION, BLACK), 2);
    // Between A1 at 10 and H8 at 80 lie the cells 18, 27, 36, 45, 54, 63 and 72, one between each
    // pair of rows.
    EXPECT_EQ(countDiscs(INITIAL_POSITION, BORDER), 7);
    EXPECT_EQ(countFrontierDiscs(INITIAL_POSITION, WHITE), 2);
    EXPECT_EQ(countFrontierDiscs(INITIAL_POSITION, BLACK), 2);
}

TEST(Position, BorderCellsAreNotEmptyNeighbours)
{
    Position p = fullBoard();
    EXPECT_FALSE(hasEmptyNeighbour(p, 10));
    EXPECT_EQ(countFrontierDiscs(p, WHITE), 0);
    p[20] = EMPTY;  // B2
    EXPECT_TRUE(hasEmptyNeighbour(p, 10));
    EXPECT_FALSE(hasEmptyNeighbour(p, 20));  // its own emptiness is not looked at
    // B2 has eight neighbours, all discs on this board, so exactly those eight become frontier
    // discs.
    EXPECT_EQ(countFrontierDiscs(p, WHITE) + countFrontierDiscs(p, BLACK), 8);
}

TEST(Position, SquareNames)
{
    const struct {
        Square square;
        const char* name;
    } cases[] = {{10, "A1"}, {17, "H1"}, {19, "A2"}, {40, "D4"}, {73, "A8"}, {80, "H8"}};
    for (const auto& c : cases) {
        EXPECT_EQ(squareName(c.square), c.name) << c.square;
        EXPECT_EQ(squareFromName(c.name), c.square) << c.name;
    }
}

TEST(Position, SquareFromNameReadsEitherCaseAndRefusesTheRest)
{
    EXPECT_EQ(squareFromName("d3"), 31);
    EXPECT_EQ(squareFromName("h8 and more"), 80);
    // '@' and '{' are the characters just outside the letter ranges. The last literal is split
    // because the hex escape would otherwise take the 1 as one more digit.
    for (const char* name : {"", "a", "i1", "a0", "a9", "@1", "Z5", "{1", "11", "\xe9" "1"})
        EXPECT_EQ(squareFromName(name), 0) << name;
}

TEST(Position, TransformSquareExamples)
{
    const struct {
        Symmetry symmetry;
        Square from;
        Square to;
    } cases[] = {
        {IDENTITY, 10, 10},       {ROTATE_180, 10, 80},    {DIAGONAL, 11, 19},
        {ANTI_DIAGONAL, 10, 80},  {ANTI_DIAGONAL, 11, 71}, {MIRROR_COLUMNS, 10, 17},
        {MIRROR_ROWS, 10, 73},    {ROTATE_LEFT, 17, 10},   {ROTATE_LEFT, 10, 73},
        {ROTATE_RIGHT, 10, 17},   {8, 11, 11},             {-1, 11, 11},
    };
    for (const auto& c : cases)
        EXPECT_EQ(transformSquare(c.from, c.symmetry), c.to) << "symmetry " << c.symmetry << " of " << c.from;
}

TEST(Position, SymmetriesMapTheBoardOntoItself)
{
    // Only the last two entries differ from their index: the quarter turns undo each other, the
    // other six undo themselves.
    constexpr std::array<Symmetry, 8> INVERSE = {0, 1, 2, 3, 4, 5, 7, 6};
    for (Symmetry s = 0; s < 8; ++s) {
        EXPECT_EQ(transformSquare(0, s), 0);
        const Square d4 = transformSquare(40, s);
        EXPECT_TRUE(d4 == 40 || d4 == 41 || d4 == 49 || d4 == 50) << s;
        std::array<bool, 92> hit{};
        for (Square i = FIRST_SQUARE; i <= LAST_SQUARE; ++i) {
            if (!isPlayableSquare(i))
                continue;
            const Square image = transformSquare(i, s);
            // Must be fatal, since image indexes hit on the next line.
            ASSERT_TRUE(isPlayableSquare(image)) << s << " " << i;
            EXPECT_FALSE(hit[image]);
            hit[image] = true;
            EXPECT_EQ(transformSquare(image, INVERSE[s]), i) << s << " " << i;
        }
    }
}

TEST(Position, InitialPositionSymmetries)
{
    // Mirrors and quarter turns put D4 on a centre square of the other colour, so only the first
    // four symmetries keep this board.
    for (Symmetry s = 0; s < 8; ++s)
        EXPECT_EQ(isSymmetric(INITIAL_POSITION, s), s < 4) << s;
    for (Symmetry s = 1; s < 8; ++s)
        EXPECT_FALSE(isSymmetric(unevenPosition(), s)) << s;
    EXPECT_TRUE(isSymmetric(unevenPosition(), IDENTITY));
}

TEST(Position, TransformPosition)
{
    const Position start = unevenPosition();
    Position p = start;
    transformPosition(p, ROTATE_LEFT);
    EXPECT_NE(p, start);
    // A7 lands on G8 here, from 64 to 79.
    EXPECT_EQ(p[transformSquare(64, ROTATE_LEFT)], BLACK);
    EXPECT_EQ(countDiscs(p, BORDER), 7);
    transformPosition(p, ROTATE_RIGHT);
    EXPECT_EQ(p, start);
    for (Symmetry s = 0; s < 8; ++s) {
        Position q = start;
        transformPosition(q, s);
        for (Square i = FIRST_SQUARE; i <= LAST_SQUARE; ++i) {
            if (!isPlayableSquare(i))
                continue;
            EXPECT_EQ(q[transformSquare(i, s)], start[i]) << s << " " << i;
        }
    }
}
