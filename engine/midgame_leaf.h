// The leaf test of the midgame search: whether x, to move at the line's
// value b with one ply left, has a considered move whose value
// (a - 2 (q + M_1[h] - 16)) / 2 reaches x's goal, where a is the move's
// score plus 2 M_1[g] - b and q, h are the opponent's reply summary.
#pragma once

bool leafTest(int x, int b);
