// Straightforward twins of the evaluation terms that the fast versions
// compute from the bit masks: cell by cell, with nextLegalMove walks and the
// trie-walking priorities. Tests hold the fast terms to these.
#pragma once

#include "board/move_list.h"
#include "board/search_board.h"
#include "board/square_priority_calc.h"

int plainFrontierCost(const FlipRecord& record);
int plainBuildPriorityMoveList(int colour, const SquarePriorities& priorities, MoveList& list);
int plainReplySummary(int colour, int& goodCount);
