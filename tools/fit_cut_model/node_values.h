// The engine's values of real-game positions: a node's value at a depth,
// and the root search's value, as the fit and the accuracy check need them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/bitboard.h"
#include "tools/fit_cut_model/game_positions.h"

// Builds the engine's tables; false when memory runs out.
bool startEngineAtLevel4();
// The side to move's value at incoming 0 with depth plies left, full width,
// the mobility tables filled as for a pass of tablesDepth.
int nodeValue(const GamePosition& p, int depth, int tablesDepth);
// The master search's value of the side to move, depth plies deep, in its
// own units (1/32 disc): full width, or selective at cutMargin spreads; the
// best move found goes to *best when given.
int masterNodeValue(const GamePosition& p, int depth, float cutMargin = 0, bitboard::Bits* best = nullptr);
// The master search's value of the move it chooses, in whole discs, as it
// plays: passes from 1 to depth plies at the given confidence, without time
// limit; the move goes to *best.
int masterPlayedValue(const GamePosition& p, int depth, int confidence, bitboard::Bits* best);
// The value of the move the midgame search chooses at depth, at the given
// confidence (0 full width); with scoreAll every move is scored exactly.
int searchValue(const GamePosition& p, int depth, int confidence, bool scoreAll);

// Runs task(i) for i in 0..count-1 in `jobs` processes and returns each
// task's text in order.
std::vector<std::string> runJobs(int count, int jobs, const std::function<std::string(int)>& task);
