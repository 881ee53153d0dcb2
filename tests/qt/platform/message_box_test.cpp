// Message boxes: what the box shows for a style and a language, the answer
// of each button, and the hook that answers for the tests.
#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/locale_id.h"
#include "platform/message_box.h"

namespace {

// What a box held while it was open, copied so the test can check it after messageBox has
// returned.
struct ShownBox {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString default_button;
    QString text;
    QString caption;
};

// Shows a real box, reads it while it waits and presses `press`.
int showAndPress(unsigned style, std::uint16_t language, QMessageBox::StandardButton press, ShownBox& shown) {
    // Must be queued before messageBox blocks; the callback then runs inside the box's own event
    // loop and ends it with the click.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        shown.icon = box->icon();
        shown.text = box->text();
        shown.caption = box->windowTitle();
        for (QAbstractButton* b : box->buttons())
            shown.buttons << b->text();
        // The order of the buttons in a box depends on the platform's style, so they are sorted
        // and the expected lists are written in sorted order.
        shown.buttons.sort();
        // A box without a default button leaves the field empty.
        if (box->defaultButton())
            shown.default_button = box->defaultButton()->text();
        // press must be one of the buttons the style gives, because button() returns null for the
        // others.
        box->button(press)->click();
    });
    return messageBox(nullptr, QStringLiteral("Quit?"), QStringLiteral("Marzel 3.5a"), style, language);
}

}  // namespace

// The style combines a button set, an icon and a default button in one number. With MB_YESNO the
// first button, Yes, is the default, and MB_DEFBUTTON2 moves that to No. An icon alone still gives
// an OK box. The language decides the labels, so 0x040C turns "&Yes" into "&Oui", but the answer
// stays ID_YES.
TEST(MessageBox, StyleChoosesButtonsIconAndDefault) {
    struct Case {
        unsigned style;
        std::uint16_t language;
        QMessageBox::StandardButton press;
        int answer;
        QMessageBox::Icon icon;
        QStringList buttons;
        QString default_button;
    };
    const Case cases[] = {
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, 0x0409, QMessageBox::No, ID_NO, QMessageBox::Question,
         {"&No", "&Yes"}, "&No"},
        {MB_YESNO | MB_ICONQUESTION, 0x0409, QMessageBox::Yes, ID_YES, QMessageBox::Question,
         {"&No", "&Yes"}, "&Yes"},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, 0x040C, QMessageBox::Yes, ID_YES, QMessageBox::Question,
         {"&Non", "&Oui"}, "&Non"},
        {MB_OK | MB_ICONERROR, 0x0409, QMessageBox::Ok, ID_OK, QMessageBox::Critical, {"OK"}, "OK"},
        {MB_ICONEXCLAMATION, 0x0409, QMessageBox::Ok, ID_OK, QMessageBox::Warning, {"OK"}, "OK"},
        {MB_OKCANCEL | MB_ICONINFORMATION, 0x040C, QMessageBox::Cancel, ID_CANCEL, QMessageBox::Information,
         {"Annuler", "OK"}, "OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        ShownBox shown;
        EXPECT_EQ(showAndPress(c.style, c.language, c.press, shown), c.answer);
        EXPECT_EQ(shown.icon, c.icon);
        EXPECT_EQ(shown.buttons, c.buttons);
        EXPECT_EQ(shown.default_button, c.default_button);
        EXPECT_EQ(shown.text, QStringLiteral("Quit?"));
        EXPECT_EQ(shown.caption, QStringLiteral("Marzel 3.5a"));
    }
}

// A short text must not make the box so narrow that the window manager cuts
// its caption ("G... er"); a long caption widens the box, in both languages.
TEST(MessageBox, BoxIsWideEnoughForItsWholeCaption) {
    for (const char* caption : {"Game over", "Partie terminée", "Marzel", "Une légende nettement plus longue"}) {
        // Stays 0 if no box appears, which makes the width check below fail.
        int width = 0;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // Read before the click, while the box is still laid out on the screen.
                width = box->width();
                box->button(QMessageBox::Ok)->click();
            }
        });
        messageBox(nullptr, QStringLiteral("Ok."), QString::fromUtf8(caption), MB_OK | MB_ICONINFORMATION, 0x040C);
        // Measures the caption in the font Qt uses for title bars, as that can differ from the
        // font of the box's text. The 120 pixels are added to that width.
        const QFontMetrics title(QApplication::font("QWorkspaceTitleBar"));
        EXPECT_GE(width, title.horizontalAdvance(QString::fromUtf8(caption)) + 120) << caption;
    }
}

TEST(MessageBox, HookAnswersInsteadOfAPerson) {
    std::vector<MessageBoxRequest> seen;
    // The hook gets the whole request and its return value becomes the answer. Requests are copied
    // into seen so they can be checked after the call.
    messageBoxHook = [&](const MessageBoxRequest& r) {
        seen.push_back(r);
        return int(ID_NO);
    };
    QWidget owner;
    EXPECT_EQ(messageBox(&owner, "text", "caption", MB_YESNO | MB_ICONQUESTION, 0x040C), ID_NO);
    // The lambda refers to the local seen, so the global hook must be cleared before the test
    // ends.
    messageBoxHook = nullptr;
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].owner, &owner);
    EXPECT_EQ(seen[0].text, QStringLiteral("text"));
    EXPECT_EQ(seen[0].caption, QStringLiteral("caption"));
    EXPECT_EQ(seen[0].style, unsigned(MB_YESNO | MB_ICONQUESTION));
    // The language reaches the hook as the caller gave it, not reduced to its primary part.
    EXPECT_EQ(seen[0].language, 0x040C);
}

// The mask is 0x3FF: 0x040C and 0x080C both leave 0x00C, as they differ only in the bits above,
// and 0x0409 leaves 0x009.
TEST(Locale, PrimaryLanguageIsTheLowTenBits) {
    EXPECT_EQ(primaryLanguage(0x040C), LANGUAGE_FRENCH);
    EXPECT_EQ(primaryLanguage(0x080C), LANGUAGE_FRENCH);
    EXPECT_EQ(primaryLanguage(0x0409), LANGUAGE_ENGLISH);
    // Holds whatever locale the machine has, since bits above the low sixteen play no part.
    EXPECT_EQ(primaryLanguage(userLocale()), primaryLanguage(userLocale() & 0xFFFF));
}
