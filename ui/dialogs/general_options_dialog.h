// The general options (template 13, LIRE_OPTIONS), levels 0 to 4: the hint
// square, the computer's move delay, the opening library, the variety of
// play and thinking on the human's time.
#pragma once

class QWidget;

// DIALOG_OK with the options taken, or DIALOG_CANCEL with nothing changed.
int LIRE_OPTIONS(QWidget* owner);
