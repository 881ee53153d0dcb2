// The operations on the one game in memory (engine/session_state.h): new game,
// moves, take back, replay, symmetries and the final score.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "board/position.h"
#include "engine/report.h"
#include "engine/session_state.h"

// Resets the game to the start position and clears the record and the
// engine's report; builds the engine's tables on the first successful call.
// 0, 4 when memory runs out, or the engine's own error code. side_to_move is
// left to the caller.
int newGame();
// Date, empty title, version and file paths of a freshly started game.
void stampNewGame();
// Frees the record, its candidate lists and everything the engine built.
void release();

// Replays `list` as a new game from the start position, stopping silently at
// the first square that is 0, off the board or illegal. The title is taken
// whatever the number of moves replayed. Returns newGame's code.
int loadMoveList(const MoveListRecord& list);
// Reads pasted text as pairs of letter and digit ("f5d6"), skipping white
// space, commas, semicolons and move numbers between pairs ("1. f5 d6 2.
// c3"); the first pair that is not a square ends the list. The title is
// empty.
MoveListRecord parsePastedMoves(std::string_view text);
// True when loadMoveList would play at least the list's first move.
bool opensWithLegalMove(const MoveListRecord& list);
// The moves played so far, "F5D6C3..." (at most 120 characters).
std::string moveListText();

// Plays `square` for `colour`, or a pass when square is 0. For a pass the
// result is non-zero when the game has ended. The caller checks legality and
// then flips side_to_move; a square that is off the board or not empty, or
// a move beyond the 60th, changes nothing.
int play(int colour, Square square);
// Places the disc and flips, recording the flipped squares into the entry
// at move_count; redraws through the hooks when asked. No legality check.
void applyAndRecordFlips(Square square, int colour, bool redraw);
// Takes back the move at move_count - 1; the entry stays as redo tail.
void undoOne(bool redraw);
// Replays the redo-tail entry at move_count when it holds a move.
void redoOne(bool redraw);
// Against the computer: takes back the opponent's replies and side_to_move's
// last own move; does nothing when side_to_move has no move in the record.
void takeBackTurn();
// Two players: takes back one move and gives the turn to its mover.
void takeBackOne();
// Applies kind 1 (ROTATE_180), 2 (DIAGONAL) or 3 (ANTI_DIAGONAL) to the
// whole game; other kinds do nothing.
void transform(int kind);

// Frees the entry's candidates and zeroes it.
void clearEntry(MoveRecord& entry);
// Gives the entry exactly `count` zeroed candidates (none for 0); returns 0,
// or 4 when memory runs out (the entry then has none). Every candidate list
// of the record is allocated here and freed by clearEntry.
int resizeCandidates(MoveRecord& entry, int count);

// The final disc counts: the empty squares go to the side with more discs.
struct FinalScore {
    int black;
    int white;
};
FinalScore finalScore();

enum GameOutcome : int {
    OUTCOME_DRAW = 0,
    OUTCOME_COMPUTER_WINS = 1,
    OUTCOME_HUMAN_WINS = 2,
};
// Against the computer: the human's count plus the handicap against the
// computer's.
GameOutcome judgeAgainstComputer(const FinalScore& score);
