// What the NBoard protocol shows of the engine's report: evals from the
// side to move's point of view with the depth codes the protocol knows
// (100% exact, 100%W win/draw/loss), and the hint lines.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/position.h"
#include "engine/report.h"

namespace cli {

// A number with two decimals, as the protocol writes evals and times.
std::string twoDecimals(double value);

// The eval of `go`'s answer for the chosen candidate; "" when it has none
// (a library move or an unscored one).
std::string answerEval(const CandidateMove& chosen);

// Fills line[2] and line[3] after a hint's move line[0] and its reply
// line[1], as the game's review continues its best line; may search.
using LineTail = std::function<void(Square* line)>;

// Up to `wanted` hint lines, the chosen candidate first and then the
// report's order, unscored candidates left out; each line is the move, its
// reply and the tail's two plies, as far as they go. `passed`: the side to
// move passes and the report is its opponent's, so each line starts with PA
// and the values change sign. The engine's report is the hint's afterwards.
std::vector<std::string> hintLines(int wanted, bool passed, const LineTail& tail);

}  // namespace cli
