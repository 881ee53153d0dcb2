// The game entry dialog (template 23): a game copied from a score sheet,
// move number by move number, onto a drawn board, checked as a game and
// replayed as the current game.
#pragma once

#include <QString>

class QWidget;

// DIALOG_OK when a legal sheet was accepted and replayed as the game (the
// caller redraws and resumes play); DIALOG_CANCEL with the game unchanged.
int SAISIR_DIAGRAMME(QWidget* owner);

// The status line's text for a check result of the sheet (strings 94..97).
QString sheetCheckText(int result, int number);
