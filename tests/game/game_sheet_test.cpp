// The score sheet: the cursor's walk over free squares, writing and taking
// off numbers, and the check of the numbers as a game.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "board/rules.h"
#include "game/game_sheet.h"
#include "session_fixture.h"

namespace {

// A sheet holding "F5D6C3..." as moves 1, 2, 3...; "--" leaves a number out.
GameSheet sheetOf(std::string_view moves)
{
    GameSheet sheet = emptySheet();
    for (std::size_t i = 0; i + 1 < moves.size(); i += 2) {
        const Square s = sq(moves.substr(i, 2));
        if (s == 0)
            continue;
        const int n = static_cast<int>(i / 2) + 1;
        sheet.sheet[s] = static_cast<std::int8_t>(n);
        sheet.sheet_moves[n - 1] = static_cast<std::uint8_t>(s);
    }
    return sheet;
}

// A whole game of first legal moves: sixty moves with four passes.
std::string firstMoveSheet()
{
    Position p = INITIAL_POSITION;
    int side = BLACK;
    std::string line;
    while (line.size() < 120) {
        if (mustPass(p, side))
            side = opponent(side);
        const Square s = firstLegalMove(p, FIRST_SQUARE, side);
        playMove(p, s, side);
        line += squareName(s);
        side = opponent(side);
    }
    return line;
}

}  // namespace

TEST(GameSheet, CursorStartsOnA1AndWalksOverFreeSquaresOnly)
{
    GameSheet sheet = emptySheet();
    EXPECT_EQ(sheet.cursor, sq("A1"));
    pressNumber(sheet, 1);
    EXPECT_EQ(sheet.sheet[sq("A1")], 1);
    EXPECT_EQ(sheet.sheet_moves[0], sq("A1"));
    EXPECT_EQ(sheet.cursor, sq("B1"));

    // From C4 on the cursor skips the centre discs D4, E4 and, a row down, D5, E5.
    sheet.cursor = sq("C4");
    nextSquare(sheet);
    EXPECT_EQ(sheet.cursor, sq("F4"));
    sheet.cursor = sq("C5");
    pressNumber(sheet, 2);
    EXPECT_EQ(sheet.cursor, sq("F5"));
    // From H8 it goes round to the first free square.
    sheet.cursor = sq("H8");
    nextSquare(sheet);
    EXPECT_EQ(sheet.cursor, sq("B1"));
}

TEST(GameSheet, PressingAUsedNumberTakesItOffAndPutsTheCursorThere)
{
    GameSheet sheet = sheetOf("F5D6C3");
    sheet.cursor = sq("A1");
    pressNumber(sheet, 2);
    EXPECT_EQ(sheet.sheet[sq("D6")], 0);
    EXPECT_EQ(sheet.sheet_moves[1], 0);
    EXPECT_EQ(sheet.cursor, sq("D6"));
    pressNumber(sheet, 7);
    EXPECT_EQ(sheet.sheet[sq("D6")], 7);
    EXPECT_EQ(sheet.sheet_moves[6], sq("D6"));
}

TEST(GameSheet, TheLastFreeSquareStaysReachable)
{
    GameSheet sheet = emptySheet();
    for (int n = 1; n <= 59; ++n)
        pressNumber(sheet, n);
    const Square last = sheet.cursor;
    EXPECT_EQ(last, sq("H8"));
    nextSquare(sheet);
    EXPECT_EQ(sheet.cursor, last);
    pressNumber(sheet, 60);
    EXPECT_EQ(sheet.cursor, 0);
    EXPECT_EQ(nextFree(sheet.sheet, FIRST_SQUARE), 0);
    // A full sheet takes no number until one is taken off.
    pressNumber(sheet, 60);
    EXPECT_EQ(sheet.cursor, last);
    placeCursor(sheet, sq("D4"));
    placeCursor(sheet, sq("A1"));
    EXPECT_EQ(sheet.cursor, last);
}

struct SheetCase {
    const char* name;
    std::string moves;
    int first_to_move;
    SheetResult result;
    int number;
};

class SheetCheckTest : public ::testing::TestWithParam<SheetCase> {};

TEST_P(SheetCheckTest, ReplaysTheNumbersAsAGame)
{
    const SheetCase& c = GetParam();
    const SheetCheck check = checkSheet(sheetMoveList(sheetOf(c.moves)), c.first_to_move);
    EXPECT_EQ(check.result, c.result);
    EXPECT_EQ(check.number, c.number);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetCheckTest,
    ::testing::Values(
        SheetCase{"WholeGameWithPasses", firstMoveSheet(), BLACK, SHEET_COMPLETE, 60},
        // White passes before A5; after it neither side can move.
        SheetCase{"GameOverWithEmptySquares", "F5D6C3D3E3G5D7C7H5E7B8C5B6B7F8B5A7A5", BLACK, SHEET_COMPLETE, 18},
        SheetCase{"WipeOut", "D3C3B3E3F5F4F3B2A1", BLACK, SHEET_COMPLETE, 9},
        SheetCase{"ValidWithMissingTail", "F5D6C3", BLACK, SHEET_VALID, 3},
        SheetCase{"Empty", "", BLACK, SHEET_VALID, 0},
        SheetCase{"MissingMove", "F5--C3", BLACK, SHEET_MISSING, 2},
        SheetCase{"IllegalMove", "F5D6A1", BLACK, SHEET_ILLEGAL, 3},
        SheetCase{"WhiteMovesFirst", "F4", WHITE, SHEET_VALID, 1},
        SheetCase{"BlackMoveWithWhiteFirst", "F5", WHITE, SHEET_ILLEGAL, 1}),
    [](const ::testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });
