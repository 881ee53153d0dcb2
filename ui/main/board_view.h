// The board painted into the main window's client area below the toolbar:
// the board picture, one 32 x 32 image per square and the flip animation.
//
// What the client area shows is kept in an off-screen image, so that a
// square can be drawn at once outside any paint: the paint of the client
// only copies that image to the screen, after rebuilding it when the window
// was invalidated.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>

#include "board/position.h"
#include "ui/common/timers.h"

class QPaintEvent;
class QRect;
class QWidget;

inline constexpr int FLIP_START_FRAME = 13;

// Frames still to show, per square; all 0 while no film runs.
extern std::array<std::int8_t, 92> animationCounters;

// Square s in client coordinates: (36 x column + 2, T + 36 x row + 2),
// 32 x 32, in the smallest window; larger with the board (ui/main/board_layout.h).
QRect squareRect(Square s);

// Invalidates the whole client area: the next paint draws the board
// picture, ends any film and draws every square again.
void invalidateBoard();
// The paint of the client area (paint order: board, redrawBoard, counters,
// the game-over text).
void paintClient(QWidget* client, QPaintEvent* event);
// The board picture at its place and the sunken edge around the client area
// below the toolbar.
void paintBoard(QImage& surface, int toolbarHeight);

// Draws square s at once: the squares' colour when empty (after a one-pixel
// test), the film frame of its counter for a disc, nothing for a border
// cell; then its marks.
void drawSquare(Square s);
void redrawBoard();
// Draws again the squares whose marks (legal moves, hint, last move, values,
// a shown line) are no longer those drawn, and shows them in one repaint.
void refreshBoardMarks();
// Shows `moves` numbered on their squares for `milliseconds`.
void showBoardLine(const Square* moves, int count, int milliseconds);
// Counters of the listed squares to 13, last to first, each drawn; timer 3
// (re)started at 66 ms.
void startFlipAnimation(const std::uint8_t* squares, int count);
// Timer 3: one frame further on every running square; the timer stops with
// the last frame.
void animationTick();
// Every running square to its final state, timer 3 stopped.
void stopAnimation();

// A new main window: no film, nothing drawn yet.
void resetBoardView();

// What the client area shows now (tests read it).
const QImage& boardSurface();
