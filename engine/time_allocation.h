// The per-colour time budget of the current move at the tournament level, in
// tenths of a second; negative means no limit. The searches read it between
// root moves against budgetStart, the tick at which the budget began.
#pragma once

#include <cstdint>

extern std::int32_t allotment[3];  // [WHITE], [BLACK]
extern std::uint32_t budgetStart;

// The budget counts from now: the computer's own search begins, or the
// human played the predicted move and the running search became its answer.
void startBudget();

// The computer's budget from the rest of its total time: an even share of
// what is left before the win/draw/loss solver's range, with a reserve kept
// for the end, or two thirds of the rest once the solvers play.
void computerAllotment();
// True when colour's budget is a limit and the current turn has used it.
bool budgetSpent(int colour);
// What the midgame search may spend on passes deeper than the level's, in
// tenths from budgetStart: the free time (the rest less the end reserve)
// shared among colour's moves still to come before the solvers' range, a
// late-midgame move weighing more than an earlier one, and never above the
// budget. -1 without a budget or in the solvers' range.
int deepeningPace(int colour);
// True when a pass one ply deeper than the last, which took lastPassMs, is
// expected to end within colour's pace.
bool deeperPassFits(int colour, std::uint32_t lastPassMs);
// The budget the clock shows for colour's turn: an even share of its rest
// over the moves left (level 5 only; -1 at any other level).
void turnAllotment(int colour);
