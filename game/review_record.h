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

inline constexpr int REVIEW_DEPTH_MARK = 64;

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
