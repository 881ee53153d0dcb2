// What the main window tells the player: passes (a message box), the
// engine's verdict on a move (the panel) and the end of the game.
#pragma once

// Message box on the main window: `colour` cannot move.
void announcePass(int colour, bool twoPlayers, bool byComputer);
// The panel's comment on a move whose candidate had kind and value.
void showMoveComment(int colour, int kind, int value);
// The result box, the window invalidated, and the scores dialog when the
// human did at least as well as the computer below the study level.
void announceEndOfGame();

// A stored master level without its weights: the level falls back to 4
// and a message box says why.
void keepPlayableLevel();

// Opens the scores dialog with the final disc count of first_to_move; the
// default does nothing.
extern void (*openScoresDialog)(int discs);
