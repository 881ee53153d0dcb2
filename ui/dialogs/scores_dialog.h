// The table of best results (template 12, EDITER_SCORES): shown from the
// menu, and offered at the end of a game the player did not lose so that a
// new result can take its place with the player's name.
#pragma once

#include <string>

class QWidget;

// With `discs` >= 0 the player's final disc count enters the table at the
// current level, and the player types a name; with -1 the table is only
// shown, with its Clear button. DIALOG_OK once the table is written,
// DIALOG_CANCEL when cancelled, or at once, showing nothing, when six
// results at least as good fill the table.
int EDITER_SCORES(QWidget* owner, int discs);

// Today's date as the table keeps it: the short date of the user's locale
// without personal overrides.
std::string scoreDateToday();
