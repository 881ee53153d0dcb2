// The new-game dialog (template 10, NOUVELLE_PARTIE): who moves first,
// whether the computer or the player makes that move, an opening line for
// the computer to follow and a handicap, written into the game on OK.
#pragma once

#include <QString>

class QWidget;

// DIALOG_OK with first_to_move, computer_colour, opening and handicap
// written into the game; DIALOG_CANCEL with the game unchanged.
int NOUVELLE_PARTIE(QWidget* owner);

// Which of the two picture buttons is pressed, kept from one dialog to the
// next (and through a Cancel); the player starts at first.
extern bool computer_starts;

// The moves of opening line `opening` as the dialog shows them, in pairs:
// "F5D6 C3D3 C4"; empty for 0 (no opening).
QString openingLineText(int opening);

// Where an opening stands in the list (its name's string order), and back;
// a position or an opening out of range gives 0.
int openingListPosition(int opening);
int openingAtListPosition(int position);
