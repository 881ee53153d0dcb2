/*
 * Collects the settings of a new game and writes them into `game` only when the dialog is
 * accepted. NOUVELLE_PARTIE copies the current first mover and handicap into `choices`, which the
 * binding table ties to the controls; the two drawn buttons keep their state in `computer_starts`
 * instead. On opening, procedure loads the pictures and fills the opening list; on acceptance it
 * turns the choices into colours, handicap and opening number. Opening numbers and list positions
 * need not be equal, so two functions translate between them.
 */
#include "ui/dialogs/new_game_dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <cstdint>
#include <memory>
#include <string>

#include "board/position.h"
#include "engine/opening_book.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/language_module.h"
#include "ui/common/own_images.h"
#include "ui/dialogs/dialog_binding.h"
#include "ui/dialogs/owner_draw.h"
#include "resources/image_table.h"

bool computer_starts = false;

namespace {

// The fields the table binds: black first as 0 / 1, the slider's position.
struct Choices {
    std::int32_t black_first = 1;
    std::int32_t handicap_position = 0;
};
Choices choices;

const ControlBinding CONTROLS[] = {
    {ID_BLACK_FIRST, &choices.black_first, 0, 1},
    {ID_HANDICAP, &choices.handicap_position, -2, 2},
};

// Raised and pressed pictures of the two buttons, held while the dialog is open.
struct Pictures {
    QPixmap raised[2];
    QPixmap pressed[2];
};
std::unique_ptr<Pictures> pictures;

void loadPictures() {
    pictures = std::make_unique<Pictures>();
    // The button constants index these two-element arrays, so they must stay 0 and 1.
    for (int b : {BUTTON_COMPUTER_STARTS, BUTTON_HUMAN_STARTS}) {
        pictures->raised[b] = loadOwnImage(DIALOG_BUTTONS[b].raised);
        pictures->pressed[b] = loadOwnImage(DIALOG_BUTTONS[b].pressed);
    }
}

bool isPressed(int button) {
    // One flag serves both buttons, so exactly one is down: with computer_starts false, only the
    // human's button makes the two sides equal.
    return (button == BUTTON_COMPUTER_STARTS) == computer_starts;
}

void setUpPictureButton(QDialog* dialog, int control, int button) {
    QWidget* widget = findControl(dialog, control);
    ownerDraw(widget, [button](QPainter& p, QWidget* w) {
        if (pictures)
            drawPictureButton(p, w, isPressed(button) ? pictures->pressed[button] : pictures->raised[button]);
    });
    if (auto* pressable = qobject_cast<QAbstractButton*>(widget))
        QObject::connect(pressable, &QAbstractButton::clicked, dialog, [dialog, button] {
            computer_starts = button == BUTTON_COMPUTER_STARTS;
            for (int id : {ID_COMPUTER_STARTS, ID_HUMAN_STARTS})
                if (QWidget* w = findControl(dialog, id))
                    w->update();
        });
}

void showLine(QDialog* dialog, int position) {
    if (auto* line = qobject_cast<QLabel*>(findControl(dialog, ID_OPENING_MOVES)))
        line->setText(openingLineText(openingAtListPosition(position)));
}

void fillOpeningList(QDialog* dialog) {
    auto* list = qobject_cast<QComboBox*>(findControl(dialog, ID_OPENING_LIST));
    if (list == nullptr)
        return;
    list->clear();
    for (int i = 0; i < OPENING_NAME_COUNT; ++i)
        list->addItem(loadText(TEXT_OPENING_FIRST + i));
    list->setCurrentIndex(openingListPosition(game.opening));
    // The signal is connected only afterwards, so the moves of the initial selection have to be
    // shown by hand.
    showLine(dialog, list->currentIndex());
    QObject::connect(list, &QComboBox::currentIndexChanged, dialog,
                     [dialog](int position) { showLine(dialog, position); });
}

void procedure(QDialog* dialog, DialogStage stage) {
    if (stage == DialogStage::OPENING) {
        loadPictures();
        setUpPictureButton(dialog, ID_COMPUTER_STARTS, BUTTON_COMPUTER_STARTS);
        setUpPictureButton(dialog, ID_HUMAN_STARTS, BUTTON_HUMAN_STARTS);
        fillOpeningList(dialog);
        return;
    }
    game.first_to_move = choices.black_first ? BLACK : WHITE;
    // Needs first_to_move from the step before: with black first and the human starting, the
    // computer gets opponent(BLACK), white.
    game.computer_colour = computer_starts ? game.first_to_move : opponent(game.first_to_move);
    // The slider runs from -2 to 2 and the handicap from 4 down to -4: position -1 stores 2, and
    // NOUVELLE_PARTIE turns 2 back into -1.
    game.handicap = -2 * choices.handicap_position;
    auto* list = qobject_cast<QComboBox*>(findControl(dialog, ID_OPENING_LIST));
    game.opening = openingAtListPosition(list ? list->currentIndex() : 0);
}

const DialogBinding NEW_GAME = {DLG_NOUVELLE_PARTIE, CONTROLS, procedure};

}  // namespace

QString openingLineText(int opening) {
    if (opening < 1 || opening >= OPENING_COUNT)
        return {};
    std::string text;
    const auto& moves = OPENING_LINES[opening].moves;
    // A zero ends a line shorter than the capacity; a line that fills the array has no such end
    // mark, hence the bound.
    for (int i = 0; i < OPENING_LINE_CAPACITY && moves[i] != 0; ++i) {
        text += squareName(moves[i]);
        if (i % 2 == 1)
            text += ' ';
    }
    return QString::fromLatin1(text.c_str());
}

int openingListPosition(int opening) {
    return opening >= 0 && opening < OPENING_COUNT ? OPENING_LINES[opening].name_slot : 0;
}

int openingAtListPosition(int position) {
    // If several openings share a name slot, the lowest number wins. A position that matches no
    // slot, such as the -1 of a list without a selection, falls through to 0.
    for (int opening = 0; opening < OPENING_COUNT; ++opening)
        if (OPENING_LINES[opening].name_slot == position)
            return opening;
    return 0;
}

int NOUVELLE_PARTIE(QWidget* owner) {
    choices.black_first = game.first_to_move == BLACK ? 1 : 0;
    choices.handicap_position = -game.handicap / 2;
    const int result = runBoundDialog(NEW_GAME, owner);
    pictures.reset();
    return result;
}
