// What the commands that replace or change the whole game do afterwards:
// every view redrawn, the database window following, the turn cycle
// resumed with one turn message.
#pragma once

// refreshViews (full) and, when the database window is open and follows
// the game (Sync), its refresh.
void showReplacedGame();

// The turn message for the game now on the board, unless it is over: 1280
// in a two-players game, else 1281 when the computer is to move and
// `computerMayStart`, else 1282.
void resumeTurn(bool computerMayStart);
