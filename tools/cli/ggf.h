// Othello game records in GGF, the text format of the internet game servers
// and of the NBoard protocol: "(;GM[Othello]PB[..]PW[..]BO[8 cells side]
// B[f5//1.5]W[d6]...;)". Reading replays every move, so a record read here
// is a legal game.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/position.h"

namespace cli {

struct GgfMove {
    Square square = 0;  // 0 is a pass
    int colour = 0;
    int tenths = -1;    // thinking time, -1 when the record gives none
    int eval = NO_EVAL; // the move's value for its mover in discs, written as the move's eval
    static constexpr int NO_EVAL = INT32_MIN;
};

struct GgfGame {
    std::string place, date, black, white, result;
    int timeAllowed = -1;  // tenths: the main time of TI, -1 when absent
    Position start = INITIAL_POSITION;
    int firstColour = BLACK;
    std::vector<GgfMove> moves;  // passes included

    // The position after the moves, the side to move and whether nobody can
    // move; kept up to date by playGgfMove.
    Position board = INITIAL_POSITION;
    int toMove = BLACK;
    bool over = false;
};

struct GgfError {
    int line = 0;
    int column = 0;
    std::string message;
};

// Starts `game` over from its start position and first colour.
void restartGgf(GgfGame& game);
// Plays square (0: a pass) for colour with its time; a move of the other
// colour while the side to move has no move passes for it first. The reason
// when the move cannot be played (the game is unchanged then), else "".
std::string playGgfMove(GgfGame& game, int colour, Square square, int tenths);

// Reads one record; text after its end other than white space is refused.
// On failure `error` names the line and column (from 1) and the game is
// unusable.
bool parseGgf(std::string_view text, GgfGame& game, GgfError& error);
// The record on one line, passes written as PA.
std::string formatGgf(const GgfGame& game);

// A piece of input as messages show it: at most INPUT_EXCERPT_BYTES of it
// (cut between characters, "..." after), so that a huge bad line is never
// echoed back whole; `quoted` puts it in single quotes.
inline constexpr std::size_t INPUT_EXCERPT_BYTES = 40;
std::string excerpt(std::string_view text);
std::string quoted(std::string_view text);

// A time in seconds ("12", "1.5", "2:03", "1:02:03") as tenths; -1 when
// the text is not one.
int parseGgfSeconds(std::string_view text);

}  // namespace cli
