/*
 * Links squares, client points and the real mouse pointer, so that keys and the program steer the
 * same pointer as the mouse. The pointer's screen position is mapped into the main client widget
 * and looked up in boardLayout; moving the pointer works the other way round. Cursor shapes follow
 * from the square under the pointer, the position, the side to move and turn.busy. While there is
 * no client widget, pointer moves and cursor changes are skipped.
 */
#include "ui/turn/board_pointer.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

#include "board/rules.h"
#include "game/session.h"
#include "ui/common/ui_resources.h"
#include "ui/main/board_cursors.h"
#include "ui/main/board_layout.h"
#include "ui/turn/turn_state.h"

namespace {

QWidget* boardWindow() {
    return mainClient();
}

QPoint pointerInClient(const QWidget* client) {
    return client->mapFromGlobal(QCursor::pos());
}

// The program's own shapes grow with the board; the arrow and the hourglass
// are the desktop's.
void setCursor(CursorIndex cursor) {
    // The program's own shapes must be numbered below OWN_CURSOR_COUNT; the others index
    // uiResources.cursors.
    if (QWidget* client = boardWindow())
        client->setCursor(cursor < OWN_CURSOR_COUNT ? boardCursor(cursor) : uiResources.cursors[cursor]);
}

CursorIndex cursorForSquare(Square s) {
    const bool white = game.side_to_move == WHITE;
    if (s == 0)
        return CURSOR_ARROW;
    if (!isLegalMove(game.position, s, game.side_to_move))
        return white ? CURSOR_FLECHE_B : CURSOR_FLECHE_N;
    // Tested after legality, so a hint square that is not a legal move does not get the hint
    // shape.
    if (s == game.hint_square)
        return white ? CURSOR_CONSEIL_B : CURSOR_CONSEIL_N;
    return white ? CURSOR_JOUEUR_B : CURSOR_JOUEUR_N;
}

void pressAt(QWidget* client, const QPoint& at) {
    const QPointF local(at);
    // Posted rather than sent, so the key handler returns before the click is handled; the event
    // queue takes ownership of the event.
    QCoreApplication::postEvent(client, new QMouseEvent(QEvent::MouseButtonPress, local, client->mapToGlobal(local),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
}

// The previous legal move below `from`, else the last one from H8.
Square previousMove(Square from) {
    const Square s = from > FIRST_SQUARE ? lastLegalMove(game.position, from - 1, game.side_to_move) : 0;
    return s != 0 ? s : lastLegalMove(game.position, LAST_SQUARE, game.side_to_move);
}

Square nextMove(Square from) {
    // From LAST_SQUARE this starts one past the end, so wrapping round relies on firstLegalMove
    // answering 0 there.
    const Square s = firstLegalMove(game.position, from + 1, game.side_to_move);
    return s != 0 ? s : firstLegalMove(game.position, FIRST_SQUARE, game.side_to_move);
}

}  // namespace

Square squareAtPoint(int x, int y) {
    return squareAtPointIn(boardLayout, x, y);
}

void moveCursorToSquare(Square s) {
    QWidget* client = boardWindow();
    if (client == nullptr)
        return;
    QCursor::setPos(client->mapToGlobal(squarePointerPoint(boardLayout, s)));
}

bool pointerOverBoard() {
    const QWidget* client = boardWindow();
    if (client == nullptr)
        return false;
    const QPoint at = pointerInClient(client);
    return squareAtPoint(at.x(), at.y()) != 0;
}

void placePointer(Square s) {
    if (pointerOverBoard()) {
        moveCursorToSquare(s != 0 ? s : FIRST_SQUARE);
        // The shape also depends on whose turn it is, so it is set again even if the pointer has
        // not moved.
        refreshBoardCursor();
    } else {
        setCursor(CURSOR_ARROW);
    }
}

void trackSquare(Square s) {
    if (pointerOverBoard())
        moveCursorToSquare(s);
}

void boardCursorAt(const QPoint& at) {
    setCursor(turn.busy ? CURSOR_HOURGLASS : cursorForSquare(squareAtPoint(at.x(), at.y())));
}

void refreshBoardCursor() {
    if (const QWidget* client = boardWindow())
        boardCursorAt(pointerInClient(client));
}

void showHourglass() {
    setCursor(CURSOR_HOURGLASS);
}

bool boardKey(int key) {
    QWidget* client = boardWindow();
    if (client == nullptr)
        return false;
    const QPoint at = pointerInClient(client);
    const Square under = squareAtPoint(at.x(), at.y());
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pressAt(client, at);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        // Off the board the search starts from one past the end, so LAST_SQUARE itself is the
        // first candidate; 0 means no legal move, and the pointer stays.
        if (const Square s = previousMove(under != 0 ? under : LAST_SQUARE + 1))
            moveCursorToSquare(s);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (const Square s = nextMove(under != 0 ? under : FIRST_SQUARE - 1))
            moveCursorToSquare(s);
        return true;
    default:
        return false;
    }
}
