// Bounds on final disc differences found by the endgame kernel, kept for one
// solver root: its threshold tests at different thresholds and its other
// root moves meet the same positions again. A bound is a fact about the
// position, so a test at any threshold may use it.
#pragma once

#include <cstdint>

#include "board/disc_masks.h"

struct EndgameBounds {
    int lower;  // the side to move ends with at least this difference
    int upper;  // and at most this one
    int move;   // the bit of the move that gave the last bound, -1 if none
};

// Forgets the bounds of earlier roots (the table itself is kept).
void startEndgameTable();

// Starts loading the place of own's position, to be looked up soon: the
// table is larger than the caches.
void prefetchEndgameBounds(disc_masks::Bits own, disc_masks::Bits other);

// The bounds known for own to move against other; false when none are.
bool findEndgameBounds(disc_masks::Bits own, disc_masks::Bits other, EndgameBounds& found);

// A search of own's position with n empties ended with score against the
// window (alpha, alpha + 1): a lower bound when above alpha, else an upper one.
void storeEndgameBound(disc_masks::Bits own, disc_masks::Bits other, int n, int alpha, int score, int move);
