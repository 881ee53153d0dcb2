/*
 * Turns style bits into a QMessageBox and the pressed button back into an answer number.
 * messageBox runs a nested event loop in exec() until the box closes, while showMessageBoxModeless
 * returns at once and has no answer to give. Both look at messageBoxHook first, so with it set no
 * window is made. buttonsOf and defaultOf read the same button bits and must agree, since a
 * default button has to belong to the set shown.
 */
#include "platform/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "platform/locale_id.h"

std::function<int(const MessageBoxRequest&)> messageBoxHook;

namespace {

struct ButtonText {
    QMessageBox::StandardButton button;
    const char* english;
    const char* french;
};

const ButtonText BUTTON_TEXTS[] = {
    {QMessageBox::Ok, "OK", "OK"},
    {QMessageBox::Cancel, "Cancel", "Annuler"},
    {QMessageBox::Yes, "&Yes", "&Oui"},
    {QMessageBox::No, "&No", "&Non"},
};

QMessageBox::StandardButtons buttonsOf(unsigned style) {
    switch (style & MB_BUTTON_MASK) {
    case MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon iconOf(unsigned style) {
    switch (style & MB_ICON_MASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The default button: the first of the set, or the second with MB_DEFBUTTON2.
QMessageBox::StandardButton defaultOf(unsigned style) {
    const bool second = (style & MB_DEFAULT_MASK) == MB_DEFBUTTON2;
    switch (style & MB_BUTTON_MASK) {
    case MB_OKCANCEL: return second ? QMessageBox::Cancel : QMessageBox::Ok;
    case MB_YESNOCANCEL:
    case MB_YESNO: return second ? QMessageBox::No : QMessageBox::Yes;
    // A box with OK alone keeps OK as its default even when MB_DEFBUTTON2 is given.
    default: return QMessageBox::Ok;
    }
}

int answerOf(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Yes: return ID_YES;
    case QMessageBox::No: return ID_NO;
    case QMessageBox::Cancel: return ID_CANCEL;
    default: return ID_OK;
    }
}

// Beside the caption, the title bar holds the window manager's icon and
// buttons; the caption's font is often larger than the text's.
constexpr int CAPTION_ROOM = 160;

// A box only as wide as a short text would have its caption cut in the
// title bar ("G... er"): it is made wide enough for the whole caption.
void fitCaption(QMessageBox& box, const QString& caption) {
    const QFontMetrics title(QApplication::font("QWorkspaceTitleBar"));
    // The caption's width gets a quarter more for a larger title font, then the fixed room: 200
    // pixels give 200 * 5 / 4 + 160 = 410.
    const int wanted = title.horizontalAdvance(caption) * 5 / 4 + CAPTION_ROOM;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr || wanted <= box.sizeHint().width())
        return;
    // QMessageBox takes its size from its layout, so the width is forced by a spacer of no height
    // in a new last row across all columns, not by a resize.
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0,
                  1, grid->columnCount());
}

}  // namespace

void showMessageBoxModeless(QWidget* owner, const QString& text, const QString& caption, unsigned style,
                            std::uint16_t language) {
    if (messageBoxHook) {
        // The hook's answer is dropped, as this call returns nothing.
        messageBoxHook({owner, text, caption, style, language});
        return;
    }
    // Only the icon is taken from the style; the button is OK whatever set was asked for.
    auto* box = new QMessageBox(iconOf(style), caption, text, QMessageBox::Ok, owner);
    // The box outlives this call, so it deletes itself when closed; without an owner nothing else
    // would.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

int messageBox(QWidget* owner, const QString& text, const QString& caption, unsigned style,
               std::uint16_t language) {
    if (messageBoxHook)
        return messageBoxHook({owner, text, caption, style, language});
    QMessageBox box(iconOf(style), caption, text, buttonsOf(style), owner);
    box.setDefaultButton(defaultOf(style));
    const bool french = primaryLanguage(language) == LANGUAGE_FRENCH;
    // button() gives null for a button outside the chosen set, so those rows are passed over.
    for (const ButtonText& b : BUTTON_TEXTS)
        if (QAbstractButton* button = box.button(b.button))
            button->setText(QString::fromUtf8(french ? b.french : b.english));
    // Escape answers like the window's close box: Cancel, No, or OK.
    box.setEscapeButton(box.button(QMessageBox::Cancel)  ? box.button(QMessageBox::Cancel)
                        : box.button(QMessageBox::No) ? box.button(QMessageBox::No)
                                                      : box.button(QMessageBox::Ok));
    // Comes after the button texts are set, because they count in the size hint it compares with.
    fitCaption(box, caption);
    box.exec();
    auto pressed = box.standardButton(box.clickedButton());
    // With no standard button recorded as clicked, the answer is ID_CANCEL, even for a set that
    // has no Cancel.
    return answerOf(pressed == QMessageBox::NoButton ? QMessageBox::Cancel : pressed);
}
