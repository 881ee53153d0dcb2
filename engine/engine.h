// The single entry into the engine.
#pragma once

#include <span>

#include "board/position.h"

// The computer's move for colour, which must have a legal move, after
// moveNumber moves; fills engineReport. A call made while the engine is
// already running does nothing and returns 0.
Square chooseMove(const Position& position, int colour, int moveNumber);

// 3 when a solver's depth reaches the end, else 2 from move 32, 1 from move 16, 0 before.
int enginePhase(int moveNumber);

// What chooseMove sets up before a chooser runs, for those that call a
// chooser or a search on their own: an empty engineReport for colour after
// moveNumber moves with its phase, the evaluation's phase, and position on
// the searchBoard.
void prepareReport(const Position& position, int colour, int moveNumber);

// The dispatch: per level, rules in order; the first whose condition holds
// and whose chooser has something to say (a non-negative index) plays.
enum class ChooserId { LAST_MOVE, EXACT, BOOK, LIBRARY, WLD, MIDGAME, GREEDY, BEGINNER, MASTER };

struct DispatchRule {
    ChooserId id;
    bool (*applies)(int moveNumber);
    int (*choose)(int moveNumber);
};

// Empty for a level outside 0..7.
std::span<const DispatchRule> dispatchRules(int level);
