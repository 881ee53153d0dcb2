// The study options (template 16, LIRE_OPT_ETUDE), level 6: the three
// search depths and the solvers' and the analysis's flags.
#pragma once

class QWidget;

// DIALOG_OK with the options taken, or DIALOG_CANCEL with nothing changed.
int LIRE_OPT_ETUDE(QWidget* owner);
