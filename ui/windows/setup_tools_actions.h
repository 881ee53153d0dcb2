// What the set-up tools do to the game: the commands of their buttons and
// radios, and the main board's mouse and new-game commands while one of
// their editing tools is active.
#pragma once

class QObject;
class QEvent;

// A click on control `id` of the window. Ignored while the computer works
// or a turn message waits to run; afterwards, with no editing tool active
// and the game not over, play resumes for the side of the checked radio.
void setupToolCommand(int id);

// The main window's hook: mouse moves and left presses on the client area
// (claimed), commands 0, 1, 2 and 5 (the tools go back to no editing tool;
// not claimed). Claims nothing while no editing tool is active.
bool setupToolsBoardClaim(QObject* target, QEvent* event);

// Steps the game through its record, as the tools' buttons do, until `moves`
// moves are played (as far as the record goes) with the next move's mover to
// move; play then goes on from there unless the game is over.
void stepToMove(int moves);
