// The review and the game in memory: the moves to review from the record,
// and the review kept in the record's analysis of each move, which the game
// file saves. A reviewed entry's played candidate holds the move's value
// (kind exact when solved), the best move as its reply (0 when the move
// played was the best) and the loss as its reply information; its
// search_depth is REVIEW_DEPTH_MARK plus the review's depth.
#pragma once

#include <vector>

#include "board/position.h"
#include "game/review.h"
#include "engine/session_state.h"

inline constexpr int REVIEW_DEPTH_MARK = 64;

// What a reviewed entry keeps; false for any other entry.
struct EntryReview {
    int value;
    int loss;
    Square best;  // the move played when it was the best
    bool exact;
    int depth;
};
bool entryReview(const MoveRecord& entry, EntryReview& out);
// The depth an entry shows: a review's without its mark.
int shownSearchDepth(const MoveRecord& entry);

// The position before the record's first move: the played moves taken back
// from the current position with their recorded flips; false when an entry
// does not fit the position.
bool startOfRecord(Position& start);
// The record's moves from its start, the redo tail of moves taken back
// included; the moves of a record whose start cannot be found are none.
ReviewInput reviewInputOfGame();
// Writes the ready rows into the record's entries.
void storeReviewInRecord(const std::vector<ReviewedMove>& rows);
// The rows kept in the record's reviewed entries, in order, up to the first
// entry that is not one.
std::vector<ReviewedMove> reviewRowsOfRecord();
// The review of the game in memory as its record keeps it (after a game was opened).
void restoreReviewOfGame(const ReviewSettings& settings);
