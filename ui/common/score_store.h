// The table of best results in the user's settings store: the binary
// values "p1".."p6" of the Score key, 44 bytes each, best first.
#pragma once

#include "game/score_table.h"

// Reads p1..p6 in order; a value that is missing, not binary or not 44
// bytes long is skipped and the next good one takes its place.
ScoreTable readScoreTable();

// Writes the entries in use as p1, p2, ... without gaps and deletes the
// values after the last one, so that no older entry stays behind. Store
// failures are silent.
void writeScoreTable(const ScoreTable& table);

// Deletes the whole Score key.
void clearScoreTable();
