// The program's own pictures, one drawing function per picture. Each draws
// in logical pixels on a painter that is already scaled for its copy.
#pragma once

#include <QPainter>

// The board family.
void drawBoardPicture(QPainter& p);   // OTHELLIER 356 x 356
void drawDiscFilm(QPainter& p);       // FILM_PION 480 x 32
void drawSmallBoard(QPainter& p);     // OTHCONTROLE 242 x 211

// Window pictures.
void drawToolbarStrip(QPainter& p);   // toolbar strip 240 x 26
void drawClockFace(QPainter& p);      // PENDULE 196 x 98
void drawStatusPicture(QPainter& p);  // STATUS 226 x 24
void drawTreeStrip(QPainter& p);      // I_ARBRE 2400 x 20

// Set-up tool buttons: `tool` indexes the nine buttons 1700..1708.
void drawToolButton(QPainter& p, int tool, bool pressed);

// Dialog picture buttons: `button` indexes DIALOG_BUTTONS.
void drawDialogButton(QPainter& p, int button, bool pressed);

// Icons.
void drawAppIcon(QPainter& p, int size);
void drawLibraryIcon(QPainter& p, int size);
