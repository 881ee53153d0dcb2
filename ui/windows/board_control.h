// The small read-only board of dialogs and windows, class C_PLATEAU: shows a
// position, reports the pointer over, clicks on and double clicks on the
// legal moves of its colour to its parent.
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QWidget>
#include <cstdint>

#include "board/position.h"

// Messages of the parent to the control.
inline constexpr int MSG_CONTROL_SET_POSITION = 1286;   // first: const ControlPosition*
inline constexpr int MSG_CONTROL_TRANSFORM = 1287;      // first: a Symmetry
inline constexpr int MSG_CONTROL_GET_SELECTION = 1288;  // answers the selection

// Notification codes.
inline constexpr int CONTROL_HOVER = -1;  // the answer: non-zero shows the hint cursor
inline constexpr int CONTROL_CLICK = -2;
inline constexpr int CONTROL_DOUBLE_CLICK = -3;

struct ControlPosition {
    const Position* position;
    int colour;                // whose legal moves are reported
    std::intptr_t selection;   // the parent's own value, handed back unchanged
};

struct ControlNotification {
    QWidget* sender;
    int id;
    int code;
    Square square;
    std::intptr_t selection;
};

class C_PLATEAU final : public QWidget {
public:
    explicit C_PLATEAU(QWidget* parent);
    bool CONTROLE_PLATEAU(QEvent* event);

    // The board rectangle of the picture, and its squares.
    static constexpr int BOARD_LEFT = 27, BOARD_RIGHT = 210;
    // The square under a point of the control, 0 off the board.
    static Square squareAt(QPoint point);

protected:
    bool event(QEvent* event) override;

private:
    void paint();
    void pointerAt(QPoint point);
    void press(QPoint point);
    void doubleClick();
    std::intptr_t notify(int code, Square square);

    QPixmap picture_;  // OTHCONTROLE
    QCursor valid_;    // CTRL_VALIDE
    QCursor hint_;     // CTRL_CONSEIL
    Position position_ = INITIAL_POSITION;
    int colour_ = BLACK;
    std::intptr_t selection_ = 0;
    Square last_click_ = 0;
};

// Typed senders of the three messages.
void setControlPosition(QWidget* control, const Position& position, int colour, std::intptr_t selection);
void transformControl(QWidget* control, Symmetry symmetry);
std::intptr_t controlSelection(QWidget* control);
