/*
 * Holds the fast move operations on the global searchBoard to two references: the plain versions
 * of the same operations and the general rules on a Position. searchBoard keeps a bit mask per
 * colour beside its cells, so the checks cover cells, masks and the FlipRecord a move leaves
 * behind. A check loads searchBoard, makes a move, compares, and undoes it before the next one,
 * because all operations share that one board. Random games and random boards supply the bulk of
 * the positions, and small hand-made boards pin down the edge cases. The later tests do the same
 * for EmptiesList, which orderEmpties fills from searchBoard.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "board/rules.h"
#include "board/search_board.h"
#include "board/search_board_plain.h"
#include "eval_fixtures.h"

namespace {

// Tries each square in ascending order, so the result can be compared directly with a walk by
// nextLegalMove.
std::vector<Square> generalMoves(const Position& p, int colour)
{
    std::vector<Square> moves;
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
        if (isLegalMove(p, s, colour))
            moves.push_back(s);
    return moves;
}

template <typename Next>
std::vector<Square> walkMoves(int colour, Next next)
{
    std::vector<Square> moves;
    // The start square is itself a candidate, hence s + 1 to go on; 0 means no further move.
    for (Square s = next(colour, FIRST_SQUARE); s != 0; s = next(colour, s + 1))
        moves.push_back(s);
    return moves;
}

// For a played move this is the turned discs plus the one placed.
int changedCells(const Position& a, const Position& b)
{
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        n += a[i] != b[i];
    return n;
}

// The turned cells as a set (their order carries no meaning) and as a mask.
void expectSameRecord(const FlipRecord& fast, const FlipRecord& plain)
{
    // A fatal failure leaves only this helper; the caller carries on with its next statement.
    ASSERT_EQ(fast.count, plain.count);
    EXPECT_EQ(fast.played, plain.played);
    EXPECT_EQ(fast.flippedBits, plain.flippedBits);
    EXPECT_EQ(fast.playedBit, bitboard::SQUARE_BIT[static_cast<std::size_t>(squareOf(fast.played))]);
    EXPECT_EQ(plain.playedBit, fast.playedBit);
    // The entries point into searchBoard's cells, so both records can be compared by address once
    // sorted.
    std::vector<std::int8_t*> a(fast.flipped, fast.flipped + fast.count);
    std::vector<std::int8_t*> b(plain.flipped, plain.flipped + plain.count);
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
    bitboard::Bits mask = 0;
    for (std::int8_t* cell : a)
        mask |= bitboard::SQUARE_BIT[static_cast<std::size_t>(squareOf(cell))];
    EXPECT_EQ(fast.flippedBits, mask);
}

// The masks searchBoard keeps are those of its cells.
void expectMasksInStep()
{
    // Packs the masks afresh from the cells, so a move that updates one but not the other shows up
    // here.
    ASSERT_EQ(searchBoard.discs[WHITE], bitboard::packColour(searchBoard, WHITE));
    ASSERT_EQ(searchBoard.discs[BLACK], bitboard::packColour(searchBoard, BLACK));
}

// Checks every fast operation against the plain twin and the general rules
// on `position` for `colour`; leaves searchBoard holding `position`.
void checkAgreement(const Position& position, int colour)
{
    searchBoard = position;
    // Starts below A1 and one past H8 are included, so the walk must cope with a start that is no
    // square.
    for (Square from = 0; from <= 81; ++from)
        ASSERT_EQ(nextLegalMove(colour, from), plainNextLegalMove(colour, from)) << from;
    const std::vector<Square> moves = walkMoves(colour, nextLegalMove);
    ASSERT_EQ(moves, generalMoves(position, colour));
    // Square 0 and the border cells are asked too; playMove below is kept to empty playable
    // squares.
    for (Square s = 0; s <= LAST_SQUARE; ++s) {
        ASSERT_EQ(countFlips(colour, s), plainCountFlips(colour, s)) << s;
        if (position[s] == EMPTY && isPlayableSquare(s)) {
            Position next = position;
            playMove(next, s, colour);
            const bool legal = std::find(moves.begin(), moves.end(), s) != moves.end();
            // The placed disc is taken off the changed cells. For black's D3 on the initial
            // position, cells 31 and 40 change, which gives 2 - 1 = 1 flip.
            EXPECT_EQ(countFlips(colour, s), legal ? changedCells(position, next) - 1 : 0) << s;
        }
    }
    for (Square s : moves) {
        Position next = position;
        playMove(next, s, colour);
        FlipRecord plain;
        plainMakeMove(colour, plain, s);
        ASSERT_EQ(searchBoard, next);
        // Undo takes the opponent's colour, the one the turned discs go back to. The board must be
        // restored here, or the fast move would start from the wrong position; the record stays
        // usable for the comparison below.
        plainUndoMove(opponent(colour), plain);
        ASSERT_EQ(searchBoard, position);
        FlipRecord fast;
        makeMove(colour, fast, s);
        ASSERT_EQ(searchBoard, next) << s;
        expectMasksInStep();
        expectSameRecord(fast, plain);
        undoMove(opponent(colour), fast);
        ASSERT_EQ(searchBoard, position) << s;
        expectMasksInStep();
    }
}

// Shared by the games of a test, so that it can prove afterwards that the rare cases really came
// up.
struct GameTally {
    int positions = 0;
    int passes = 0;
    int finishedEarly = 0;  // games ending with empty squares left
};

// Plays random games, checking agreement before every move of both sides.
template <typename Check>
void playRandomGames(unsigned seed, int games, GameTally& tally, Check check)
{
    // A fixed seed gives the same games on each run, so a failure can be repeated.
    std::mt19937 random(seed);
    for (int g = 0; g < games; ++g) {
        Position p = INITIAL_POSITION;
        int colour = BLACK;
        while (true) {
            check(p, colour);
            // The side not to move is checked as well, which doubles the boards seen and reaches
            // more positions without a legal move.
            check(p, opponent(colour));
            ++tally.positions;
            std::vector<Square> moves = generalMoves(p, colour);
            if (moves.empty()) {
                // The side to move has nothing to play. If the opponent has nothing either the
                // game is over; otherwise this counts as a pass and only the colour changes.
                if (mustPass(p, opponent(colour))) {
                    tally.finishedEarly += countDiscs(p, EMPTY) > 0;
                    break;
                }
                ++tally.passes;
            } else {
                playMove(p, moves[random() % moves.size()], colour);
            }
            colour = opponent(colour);
        }
    }
}

// Every cell random, including the centre: only the fast and plain twins
// are held to each other here.
Position randomBoard(std::mt19937& random)
{
    // Copied for its border cells; the loop replaces each playable square. Taking the remainder by
    // 3 relies on the three cell contents being 0, 1 and 2.
    Position p = INITIAL_POSITION;
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
        if (isPlayableSquare(s))
            p[s] = static_cast<std::int8_t>(random() % 3);
    return p;
}

// A1 to move for black, with six white discs in each of its three
// directions, each closed by a black disc.
Position eighteenFlips()
{
    // White fills 11 to 16 along the row, 19 to 64 down the column and 20 to 70 on the diagonal;
    // 17, 73 and 80 close the runs.
    Position p = emptyBoard();
    for (int k = 1; k <= 6; ++k) {
        p[10 + k] = WHITE;
        p[10 + 9 * k] = WHITE;
        p[10 + 10 * k] = WHITE;
    }
    p[17] = BLACK;
    p[73] = BLACK;
    p[80] = BLACK;
    return p;
}

}  // namespace

TEST(SearchBoard, InitialMoves)
{
    searchBoard = INITIAL_POSITION;
    EXPECT_EQ(walkMoves(BLACK, nextLegalMove), (std::vector<Square>{31, 39, 51, 59}));
    EXPECT_EQ(firstLegalMove(INITIAL_POSITION, FIRST_SQUARE, BLACK), 31);
    EXPECT_EQ(lastLegalMove(INITIAL_POSITION, LAST_SQUARE, BLACK), 59);
    EXPECT_FALSE(mustPass(INITIAL_POSITION, BLACK));
    for (int colour : {WHITE, BLACK}) {
        EXPECT_EQ(nextLegalMove(colour, 81), 0);
        // Starting before the board is the same as starting at A1.
        EXPECT_EQ(nextLegalMove(colour, 0), nextLegalMove(colour, 10));
    }
    // Starting just past D3 skips it and finds C4; past E6, the last move, the answer is 0.
    EXPECT_EQ(nextLegalMove(BLACK, 32), 39);
    EXPECT_EQ(nextLegalMove(BLACK, 60), 0);
}

TEST(SearchBoard, SquaresThatTurnNothing)
{
    searchBoard = INITIAL_POSITION;
    // A mix of cells off the board or on the border, the four occupied centre squares, and the
    // empty corner H8 with no disc beside it.
    for (Square s : {0, 9, 18, 40, 41, 49, 50, 72, 80})
        EXPECT_EQ(countFlips(BLACK, s), 0) << s;
    EXPECT_EQ(countFlips(BLACK, 32), 0);  // empty, but closes no run
    EXPECT_EQ(countFlips(BLACK, 31), 1);

    Position occupied = INITIAL_POSITION;
    occupied[31] = WHITE;  // D3 would close D4 against D5 if it were empty
    EXPECT_FALSE(isLegalMove(occupied, 31, BLACK));
}

TEST(SearchBoard, RunsEndingAtTheBorderTurnNothing)
{
    Position p = emptyBoard();
    for (Square s = 11; s <= 17; ++s)
        p[s] = WHITE;  // B1..H1, nothing closes them
    p[19] = WHITE;     // A2 and A3 lead down to an empty A4
    p[28] = WHITE;
    EXPECT_FALSE(isLegalMove(p, 10, BLACK));
    searchBoard = p;
    EXPECT_EQ(countFlips(BLACK, 10), 0);
    // Black has no disc at all here, so no run anywhere can be closed.
    EXPECT_EQ(nextLegalMove(BLACK, 0), 0);
    EXPECT_TRUE(mustPass(p, BLACK));
}

TEST(SearchBoard, CornerMoveTurningEighteen)
{
    const Position start = eighteenFlips();
    searchBoard = start;
    EXPECT_EQ(countFlips(BLACK, 10), MAX_FLIPS);
    FlipRecord record;
    makeMove(BLACK, record, 10);
    EXPECT_EQ(record.count, MAX_FLIPS);
    EXPECT_EQ(squareOf(record.played), 10);
    // The three closing discs, the eighteen turned and the one placed make 22.
    EXPECT_EQ(countDiscs(searchBoard, BLACK), 22);
    Position expected = start;
    playMove(expected, 10, BLACK);
    EXPECT_EQ(searchBoard, expected);
    undoMove(WHITE, record);
    EXPECT_EQ(searchBoard, start);
}

TEST(SearchBoard, AgreesWithTwinsOverRandomGames)
{
    GameTally tally;
    for (unsigned seed : {1u, 2u, 3u})
        playRandomGames(seed, 40, tally, checkAgreement);
    // Without these two, a change in the games could quietly leave passes and early endings
    // untested.
    EXPECT_GT(tally.passes, 0);
    EXPECT_GT(tally.finishedEarly, 0);
}

TEST(SearchBoard, AgreesWithPlainTwinOnArbitraryBoards)
{
    std::mt19937 random(7);
    for (int n = 0; n < 3000; ++n) {
        searchBoard = randomBoard(random);
        const Position start = searchBoard;
        for (int colour : {WHITE, BLACK}) {
            // Goes well outside 10 to 80 on both sides: both versions must return the same answer
            // for starts that are no square.
            for (Square from = -3; from <= 95; ++from)
                ASSERT_EQ(nextLegalMove(colour, from), plainNextLegalMove(colour, from));
            for (Square s = -3; s <= 95; ++s) {
                ASSERT_EQ(countFlips(colour, s), plainCountFlips(colour, s)) << s;
                // Must come before start[s] is read, because s also takes negative values.
                if (!isPlayableSquare(s))
                    continue;
                // makeMove is only tried where something turns.
                if (start[s] != EMPTY || countFlips(colour, s) == 0)
                    continue;
                FlipRecord plain;
                plainMakeMove(colour, plain, s);
                const Position played = searchBoard;
                plainUndoMove(opponent(colour), plain);
                FlipRecord fast;
                makeMove(colour, fast, s);
                ASSERT_EQ(searchBoard, played);
                expectMasksInStep();
                expectSameRecord(fast, plain);
                undoMove(opponent(colour), fast);
                ASSERT_EQ(searchBoard, start);
                expectMasksInStep();
            }
        }
    }
}

TEST(EmptiesList, OrderByEmptyNeighboursThenPriority)
{
    Position p = INITIAL_POSITION;
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
        if (isPlayableSquare(s))
            p[s] = static_cast<std::int8_t>(s % 2 ? WHITE : BLACK);
    for (Square s : {10, 11, 80})
        p[s] = EMPTY;
    searchBoard = p;
    orderEmpties();
    // H8 has no empty neighbour and comes first. A1 and B1 have one each, namely each other, so
    // priority decides between them, and -1 ends the list.
    EXPECT_EQ(EmptiesList[0], 80);
    EXPECT_EQ(EmptiesList[1], 10);
    EXPECT_EQ(EmptiesList[2], 11);
    EXPECT_EQ(EmptiesList[3], -1);
    EXPECT_EQ(emptyNeighbourCounts[80], 0);
    EXPECT_EQ(emptyNeighbourCounts[10], 1);
    EXPECT_EQ(emptyNeighbourCounts[11], 1);
    EXPECT_EQ(searchBoard, p);
}

TEST(EmptiesList, LastEmptySquare)
{
    // Entries of 0 stand for squares already played and are passed over.
    EmptiesList.fill(0);
    EmptiesList[6] = 44;
    EXPECT_EQ(lastEmptySquare(), 44);
    EmptiesList.fill(0);
    // The end mark comes before any square is found, so the answer is 0.
    EmptiesList[15] = -1;
    EXPECT_EQ(lastEmptySquare(), 0);
}

TEST(EmptiesList, NeverWrittenPastItsEnd)
{
    searchBoard = INITIAL_POSITION;
    orderEmpties();
    // The 60 empty squares must fill each slot before the last, and the last is kept for the end
    // mark.
    EXPECT_EQ(EmptiesList[EMPTIES_LIST_SIZE - 1], -1);
    for (int e = 0; e + 1 < EMPTIES_LIST_SIZE; ++e)
        EXPECT_EQ(searchBoard[EmptiesList[e]], EMPTY);
}

TEST(EmptiesList, NothingToPlayLeavesTheBoardAlone)
{
    Position p = emptyBoard();
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
        if (isPlayableSquare(s) && s != 10 && s != 11 && s != 12)
            p[s] = WHITE;
    p[12] = EMPTY;
    searchBoard = p;
    orderEmpties();  // A1, B1, C1: no black disc closes anything
    FlipRecord record;
    EXPECT_EQ(playFirstFromList(BLACK, record, 0), -1);
    EXPECT_EQ(searchBoard, p);
    // A list with only played entries before its end mark gives -1, and no move is made.
    EmptiesList.fill(0);
    EmptiesList[5] = -1;
    EXPECT_EQ(playFirstFromList(WHITE, record, 0), -1);
    EXPECT_EQ(searchBoard, p);
}

// Walks the list the way the endgame solver does and holds every move to
// makeMove and the plain twin.
TEST(EmptiesList, PlayFirstFromListMatchesMakeMove)
{
    GameTally tally;
    int walked = 0;
    playRandomGames(11, 60, tally, [&](const Position& position, int colour) {
        // Fifteen squares and the end mark need sixteen slots, and entry 15 is the highest one
        // these tests write by number.
        if (countDiscs(position, EMPTY) > 15)
            return;
        searchBoard = position;
        orderEmpties();
        std::vector<Square> listed;
        std::vector<Square> legalInListOrder;
        for (int e = 0; EmptiesList[e] != -1; ++e) {
            listed.push_back(EmptiesList[e]);
            if (countFlips(colour, EmptiesList[e]) > 0)
                legalInListOrder.push_back(EmptiesList[e]);
        }
        std::vector<Square> sorted = listed;
        std::sort(sorted.begin(), sorted.end());
        std::vector<Square> empties;
        for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
            if (position[s] == EMPTY)
                empties.push_back(s);
        // Sorting a copy shows that the list holds each empty square exactly once, while the
        // list's own order is kept for the check at the end.
        ASSERT_EQ(sorted, empties);

        std::vector<Square> played;
        // e is both the entry to start from and, after the call, the entry that was played, so ++e
        // resumes just behind it.
        for (int e = 0;; ++e) {
            FlipRecord plain;
            const int plainEntry = plainPlayFirstFromList(colour, plain, e);
            const Position afterPlain = searchBoard;
            // With -1 no move was made and there is nothing to undo; afterPlain then equals
            // position.
            if (plainEntry != -1)
                plainUndoMove(opponent(colour), plain);
            ASSERT_EQ(searchBoard, position);
            FlipRecord record;
            e = playFirstFromList(colour, record, e);
            ASSERT_EQ(e, plainEntry);
            ASSERT_EQ(searchBoard, afterPlain);
            expectMasksInStep();
            if (e == -1)
                break;
            expectSameRecord(record, plain);
            const Square s = EmptiesList[e];
            played.push_back(s);
            undoMove(opponent(colour), record);
            FlipRecord made;
            makeMove(colour, made, s);
            ASSERT_EQ(searchBoard, afterPlain);
            expectSameRecord(made, record);

            // One ply deeper with the played entry set to 0.
            EmptiesList[e] = 0;
            FlipRecord reply;
            FlipRecord plainReply;
            // The reply searches the same list from its start, so the zeroed entry is what keeps
            // it off the square just taken.
            const int replyEntry = plainPlayFirstFromList(opponent(colour), plainReply, 0);
            const Position afterReply = searchBoard;
            if (replyEntry != -1)
                plainUndoMove(colour, plainReply);
            ASSERT_EQ(playFirstFromList(opponent(colour), reply, 0), replyEntry);
            ASSERT_EQ(searchBoard, afterReply);
            if (replyEntry != -1) {
                EXPECT_NE(replyEntry, e);
                undoMove(colour, reply);
            }
            // The entry has to return before the next round, as later calls read the same list.
            EmptiesList[e] = s;
            undoMove(opponent(colour), made);
            ASSERT_EQ(searchBoard, position);
            ++walked;
        }
        // Equal sequences show that no legal move was skipped and none came out of turn.
        EXPECT_EQ(played, legalInListOrder);
    });
    EXPECT_GT(walked, 0);
}
