// The twin of computeSquarePriorities that walks the pattern tries line by
// line through the views of board/line_views.h. Tests hold the tabled version
// to it.
#pragma once

#include "board/square_priority_calc.h"

void plainComputeSquarePriorities(int colour, SquarePriorities& priorities);
