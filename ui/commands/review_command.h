// The Review command: the game's review, run on the human's time as the
// pondering is (any command or click abandons it; a second Review goes on
// where it stopped), its progress in the status bar, its rows kept in the
// record as they come, so that the review list, the graph and the listing
// show them.
#pragma once

#include "game/review.h"

class QWidget;

// The depths the command reviews with: the study level's midgame depth and
// the solver from 22 empties (tests make them shallow).
extern ReviewSettings reviewCommandSettings;

void reviewGame(QWidget* window);
// The game has a move to review.
bool gameHasMoves();
