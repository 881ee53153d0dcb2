// The review of a game: for every position from the first move on, the
// engine's value of the move played and of its best move, the loss in discs
// and the best line. The exact solver settles the positions within its
// reach; the midgame search at a fixed depth values the earlier ones, its
// values turned into discs (or the master search, whose values are discs).
// The review keeps its state per position, so a
// review that was abandoned (pollDuringSearch threw) goes on where it stopped
// and gives the same table as one that never stopped.
#pragma once

#include <cstdint>
#include <vector>

#include "board/position.h"

inline constexpr int REVIEW_LINE_LENGTH = 4;
inline constexpr int MISTAKE_LOSS = 4;
inline constexpr int BLUNDER_LOSS = 10;
// The study level's midgame depth, and the empties from which the solver
// values the positions.
inline constexpr int REVIEW_DEFAULT_DEPTH = 10;
inline constexpr int REVIEW_DEFAULT_EXACT = 22;
inline constexpr int REVIEW_MAX_EXACT = 30;

struct ReviewSettings {
    int depth = REVIEW_DEFAULT_DEPTH;  // midgame plies (2..19)
    int exact = REVIEW_DEFAULT_EXACT;  // empties at and below which the solver values a position
    // The master search at `depth` plies values the midgame positions (in
    // discs), when its weights are loaded; else the study level's search.
    bool master = false;
    bool operator==(const ReviewSettings&) const = default;
};

// The game to review: its start position and its moves, passes left out.
struct ReviewMoveInput {
    Square square;
    int colour;
    bool operator==(const ReviewMoveInput&) const = default;
};
struct ReviewInput {
    Position start = INITIAL_POSITION;
    std::vector<ReviewMoveInput> moves;
};

// What the review found for one position (before move i, or after the last
// move when its value is needed).
struct ReviewedPosition {
    bool done;
    bool exact;          // the solver settled best_value
    bool finished;       // nobody can move: best_value is the final difference
    int colour;          // the side whose values these are
    int depth;           // midgame plies, or the empties of a solved position
    Square best_move;
    int best_value;      // discs, for colour
    int played_value;    // discs, the recorded move's value
    bool played_known;   // false for a solved position whose move is not its best: the next position's value gives it
    int played_order_class, played_mobility;
    Square line[REVIEW_LINE_LENGTH];  // the best line from here, 0 after its end
};

// One row of the table.
struct ReviewedMove {
    int number;  // 1 for the first move
    int colour;
    Square move;
    int value;
    Square best_move;
    int best_value;
    int loss;    // best_value - value, never negative
    bool exact;
    int depth;
    int order_class, mobility;
    Square line[REVIEW_LINE_LENGTH];
};

struct GameReview {
    ReviewInput input;
    ReviewSettings settings;
    int replayed = 0;                // moves that replay legally from the start
    std::vector<Position> positions;  // before each replayed move, and after the last
    std::vector<ReviewedPosition> results;
};

extern GameReview gameReview;

// Starts the review of `input`, keeping what an earlier review of the same
// moves (or of its first moves) with the same settings has found.
void prepareReview(const ReviewInput& input, const ReviewSettings& settings);
// Values the next position that needs it; false when the review is complete.
// May throw what pollDuringSearch throws: the position is then valued again
// by the next call. Options and the engine's report are left as they were
// (the report's candidate count 0).
bool reviewStep();
bool reviewComplete();
// Positions valued so far and positions to value, for a progress display.
int reviewDoneCount();
int reviewTotalCount();
// The row of move i (0-based) once the positions it needs are valued.
bool reviewedMove(int i, ReviewedMove& row);
// The rows that are ready, in order (stops at the first that is not).
std::vector<ReviewedMove> reviewTable();
// Forgets the review.
void clearReview();
// Sets the review of input from rows kept elsewhere (the game file): each
// row's values stand as they are.
void restoreReview(const ReviewInput& input, const ReviewSettings& settings, const std::vector<ReviewedMove>& rows);

inline bool isMistake(const ReviewedMove& row) { return row.loss >= MISTAKE_LOSS; }
inline bool isBlunder(const ReviewedMove& row) { return row.loss >= BLUNDER_LOSS; }

// The two plies after line[0] (colour's move on board) and its reply line[1]:
// the best move and its reply of a shorter search of the position after them
// (solved at 14 empties or fewer, else 6 plies deep; the master search's when
// `master` and its weights are loaded). Left 0 where the line stops (no or an
// illegal reply, a pass, the end). Options are kept and the engine's report
// is cleared; may throw what pollDuringSearch throws.
void continueReviewLine(const Position& board, int colour, bool master, Square line[REVIEW_LINE_LENGTH]);

// A midgame value of the search in discs.
int discsOfMidgameValue(int value);
