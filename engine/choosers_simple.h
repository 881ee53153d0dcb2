// The choosers that need no search: the greedy move (level 0 and the last
// move), the level-1 beginner, and the speed test.
#pragma once

// The first move in square order that flips the most discs; returns 0.
int playGreedy();
// Good moves and the opponent's best reply one ply ahead; returns the index
// of the best candidate.
int playBeginner(int moveNumber);
// How many evaluated moves fit in one second.
int speedTest();
