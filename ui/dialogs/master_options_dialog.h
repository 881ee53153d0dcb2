// The master options (template 24, LIRE_OPT_MAITRE), level 7: the time per
// move and the solvers' depths.
#pragma once

class QWidget;

// DIALOG_OK with the options taken, or DIALOG_CANCEL with nothing changed.
int LIRE_OPT_MAITRE(QWidget* owner);
