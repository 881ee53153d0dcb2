// The tournament options (template 14, LIRE_OPT_TOURNOI), level 5: take
// backs, the question before quitting, the beep and the minutes per
// player. It has no Cancel: Escape and the close box act as OK.
#pragma once

class QWidget;

// Always DIALOG_OK once shown (DIALOG_MISSING without its template).
int LIRE_OPT_TOURNOI(QWidget* owner);

// The minutes per player taken from what was typed: 25 when it is not a
// number, kept within 20..59, and never below either player's used minutes
// plus one, so that a game never starts its clock in overtime.
int tournamentMinutes(const char* typed, int usedWhite, int usedBlack);
