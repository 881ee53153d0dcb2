// Printing the game (command 8): the print dialog, then one page with the
// program line, the game's title, date, conditions and score, and the board
// diagram drawn as vectors at the printer's resolution.
#pragma once

class QPainter;
class QWidget;

void printGame(QWidget* owner);

// The page on a painter already begun on a page of width w and height h.
void paintGamePage(QPainter& p, int w, int h);
