/*
 * Lets the user enter a game by placing move numbers on a board diagram, then replays it into the
 * session. The sheet and its cursor live in the global entry, which the button handlers change and
 * the drawing functions read. Each handler changes the sheet first and then asks for the affected
 * controls to be redrawn. The sheet is checked on request, when the cursor runs out, on acceptance
 * and once more before loadMoveList.
 */
#include "ui/dialogs/game_entry_dialog.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

#include "board/position.h"
#include "game/game_sheet.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/error_report.h"
#include "platform/language_module.h"
#include "resources/image_table.h"
#include "ui/common/own_images.h"
#include "ui/dialogs/dialog_binding.h"
#include "ui/dialogs/owner_draw.h"

namespace {

const QColor USED_NUMBER(171, 171, 171);
const QColor CURSOR_GREEN(0, 160, 64);

// The pictures load as soon as an object is constructed, so one is made only when the dialog
// opens.
struct NumberPictures {
    QPixmap free_number = loadOwnImage(DIALOG_BUTTONS[BUTTON_MOVE_NUMBER].raised);   // BOUT_CDR
    QPixmap used_number = loadOwnImage(DIALOG_BUTTONS[BUTTON_MOVE_NUMBER].pressed);  // BOUT_CDE
};

// Reset whenever the dialog opens; the pictures live while it is open.
struct EntryState {
    GameSheet sheet = emptySheet();
    // Null while no dialog is open; a QPixmap must not exist without a running QGuiApplication,
    // which a global could otherwise outlive.
    std::unique_ptr<NumberPictures> pictures;
    // Set only after loadMoveList has succeeded, not merely on OK.
    bool replayed = false;
};
EntryState entry;

bool sheetAcceptable(const SheetCheck& check) {
    return check.result == SHEET_COMPLETE || check.result == SHEET_VALID;
}

// Legality is judged with the side that starts in the current session's game.
SheetCheck check() {
    return checkSheet(sheetMoveList(entry.sheet), game.first_to_move);
}

void setStatus(QDialog* dialog, const QString& text) {
    if (auto* status = qobject_cast<QLabel*>(findControl(dialog, ID_SHEET_STATUS)))
        status->setText(text);
}

// update() only schedules painting, so asking twice for the same control is harmless.
void redraw(QDialog* dialog, int control) {
    if (QWidget* w = findControl(dialog, control))
        w->update();
}

// The squares that changed, and the status line naming the cursor's square.
void showSquares(QDialog* dialog, Square before) {
    redraw(dialog, ID_SHEET_SQUARE + before);
    redraw(dialog, ID_SHEET_SQUARE + entry.sheet.cursor);
    // With the cursor at 0 there is no square to name, and the status line keeps its text.
    if (entry.sheet.cursor != 0)
        setStatus(dialog, QString::fromLatin1(squareName(entry.sheet.cursor).c_str()));
}

// Hands the result back so that the accept button can show and test the same check.
SheetCheck runCheck(QDialog* dialog) {
    const SheetCheck result = check();
    setStatus(dialog, sheetCheckText(result.result, result.number));
    return result;
}

void numberPressed(QDialog* dialog, int n) {
    const Square before = entry.sheet.cursor;
    // Read before pressNumber changes the sheet: if the number already stood on another square,
    // that square must be redrawn as well. Number n is kept at index n - 1.
    const Square previous = entry.sheet.sheet_moves[n - 1];
    pressNumber(entry.sheet, n);
    if (previous != 0)
        redraw(dialog, ID_SHEET_SQUARE + previous);
    showSquares(dialog, before);
    redraw(dialog, ID_SHEET_NUMBER + n);
    // No square is left under the cursor, so the check runs by itself and its verdict fills the
    // status line.
    if (entry.sheet.cursor == 0)
        runCheck(dialog);
}

void nextPressed(QDialog* dialog) {
    // The old cursor square has to be remembered, or its green background would stay on screen.
    const Square before = entry.sheet.cursor;
    nextSquare(entry.sheet);
    showSquares(dialog, before);
}

void squarePressed(QDialog* dialog, Square s) {
    const Square before = entry.sheet.cursor;
    placeCursor(entry.sheet, s);
    showSquares(dialog, before);
}

// A number already on the sheet gets the pressed picture, grey text and a shift of one pixel, so
// that the label moves with the button.
void drawNumber(QPainter& p, QWidget* button, int n) {
    const bool used = entry.sheet.sheet_moves[n - 1] != 0;
    if (entry.pictures)
        drawPictureButton(p, button, used ? entry.pictures->used_number : entry.pictures->free_number);
    QFont font = button->font();
    font.setBold(true);
    p.setFont(font);
    p.setPen(used ? USED_NUMBER : QColor(Qt::white));
    const QRect box = used ? button->rect().translated(1, 1) : button->rect();
    p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, QString::number(n));
}

bool isCentre(Square s) {
    return s == squareFromName("D4") || s == squareFromName("E5") || s == squareFromName("E4") ||
           s == squareFromName("D5");
}

void drawSquare(QPainter& p, QWidget* control, Square s) {
    const QRect r = control->rect();
    p.fillRect(r, s == entry.sheet.cursor ? CURSOR_GREEN : QColor(Qt::white));
    p.setPen(QColor(96, 96, 96));
    // A one-pixel pen draws the right and bottom edges just outside the rectangle given, so it is
    // shrunk by one to keep them visible.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    // The four centre squares show their starting discs, white on D4 and E5 and black on E4 and
    // D5. The early return means that they never show a number.
    if (isCentre(s)) {
        p.setRenderHint(QPainter::Antialiasing);
        const bool white = s == squareFromName("D4") || s == squareFromName("E5");
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(white ? QColor(Qt::white) : QColor(Qt::black));
        p.drawEllipse(QRectF(r).adjusted(2.5, 2.5, -3.5, -3.5));
        return;
    }
    // The view by square, where sheet_moves is the view by number; 0 leaves the square blank.
    const int n = entry.sheet.sheet[s];
    if (n > 0) {
        p.setPen(s == entry.sheet.cursor ? QColor(Qt::white) : QColor(Qt::black));
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, QString::number(n));
    }
}

// The dialog is the context object, so the connection ends with it; a control that is missing or
// not a button is passed over.
void connectButton(QDialog* dialog, int control, std::function<void()> pressed) {
    if (auto* button = qobject_cast<QAbstractButton*>(findControl(dialog, control)))
        QObject::connect(button, &QAbstractButton::clicked, dialog, std::move(pressed));
}

void setUpBoard(QDialog* dialog) {
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s) {
        // The index range also contains values that are no squares of the board.
        if (!isPlayableSquare(s))
            continue;
        QWidget* square = findControl(dialog, ID_SHEET_SQUARE + s);
        // The square is captured by value, since the handlers run long after the loop has ended.
        ownerDraw(square, [s](QPainter& p, QWidget* w) { drawSquare(p, w, s); });
        onLeftPress(square, [dialog, s] { squarePressed(dialog, s); });
    }
}

void setUpNumbers(QDialog* dialog) {
    // Numbers and control ids count from 1, the sheet's array from 0.
    for (int n = 1; n <= RECORD_SIZE; ++n) {
        ownerDraw(findControl(dialog, ID_SHEET_NUMBER + n), [n](QPainter& p, QWidget* w) { drawNumber(p, w, n); });
        connectButton(dialog, ID_SHEET_NUMBER + n, [dialog, n] { numberPressed(dialog, n); });
    }
}

void procedure(QDialog* dialog, DialogStage stage) {
    if (stage == DialogStage::OPENING) {
        entry.pictures = std::make_unique<NumberPictures>();
        setUpBoard(dialog);
        setUpNumbers(dialog);
        connectButton(dialog, ID_SHEET_NEXT, [dialog] { nextPressed(dialog); });
        connectButton(dialog, ID_SHEET_CHECK, [dialog] { runCheck(dialog); });
        // A sheet that fails the check leaves the dialog open with the reason in the status line.
        connectButton(dialog, ID_SHEET_ACCEPT, [dialog] {
            if (sheetAcceptable(runCheck(dialog)))
                dialog->accept();
        });
        setStatus(dialog, QString::fromLatin1(squareName(entry.sheet.cursor).c_str()));
        return;
    }
    // However the dialog was closed with OK, only a legal sheet is replayed.
    if (!sheetAcceptable(check()))
        return;
    // A non-zero code is reported and leaves replayed false, so the caller sees a cancel although
    // the dialog was closed with OK.
    if (const int code = loadMoveList(sheetMoveList(entry.sheet)); code != 0) {
        reportError(code, false);
        return;
    }
    entry.replayed = true;
}

const DialogBinding GAME_ENTRY = {DLG_GAME_ENTRY, {}, procedure};

}  // namespace

QString sheetCheckText(int result, int number) {
    // This text takes no number, so it is loaded without formatting.
    if (result == SHEET_COMPLETE)
        return loadText(TEXT_SHEET_COMPLETE);
    char format[128];
    // The message is chosen by offset: a result one above SHEET_VALID takes the string after
    // TEXT_SHEET_VALID. The strings must therefore follow the order of the result values.
    loadFormat(TEXT_SHEET_VALID + result - SHEET_VALID, "d", format, sizeof format);
    char text[160];
    std::snprintf(text, sizeof text, format, number);
    return QString::fromUtf8(text);
}

// The result of runBoundDialog is not used: only a replayed game counts as OK, so a missing
// template gives DIALOG_CANCEL too. The flag is copied before the second reset, which also frees
// the pictures.
int SAISIR_DIAGRAMME(QWidget* owner) {
    entry = EntryState();
    runBoundDialog(GAME_ENTRY, owner);
    const bool replayed = entry.replayed;
    entry = EntryState();
    return replayed ? DIALOG_OK : DIALOG_CANCEL;
}
