// Message boxes with an owner, a caption, buttons, an icon, a default button
// and a language, answered by the button pressed. Tests install a hook that
// answers in place of a person.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

// Style bits, combined with |: one button set, one icon, one default button.
enum MessageBoxStyle : unsigned {
    MB_OK = 0x0000,
    MB_OKCANCEL = 0x0001,
    MB_YESNOCANCEL = 0x0003,
    MB_YESNO = 0x0004,
    MB_ICONERROR = 0x0010,
    MB_ICONQUESTION = 0x0020,
    MB_ICONEXCLAMATION = 0x0030,
    MB_ICONINFORMATION = 0x0040,
    MB_DEFBUTTON2 = 0x0100,
};
inline constexpr unsigned MB_BUTTON_MASK = 0x000F;
inline constexpr unsigned MB_ICON_MASK = 0x00F0;
inline constexpr unsigned MB_DEFAULT_MASK = 0x0F00;

// Answers.
enum MessageBoxAnswer : int { ID_OK = 1, ID_CANCEL = 2, ID_YES = 6, ID_NO = 7 };

struct MessageBoxRequest {
    QWidget* owner;
    QString text;
    QString caption;
    unsigned style;
    std::uint16_t language;  // locale id as in userLocale(), low 16 bits
};

// Shows the box and waits for the answer. `language` chooses the button
// texts (French or English); `owner` null makes it a box of its own.
int messageBox(QWidget* owner, const QString& text, const QString& caption, unsigned style,
               std::uint16_t language);

// The same box without waiting: it is shown and the call returns at once, so
// no nested event loop runs (the box may rise from a timer inside a search).
// With the hook set, the hook gets the request instead.
void showMessageBoxModeless(QWidget* owner, const QString& text, const QString& caption, unsigned style,
                            std::uint16_t language);

// When set, messageBox shows nothing: it hands the request to the hook and
// returns the hook's answer.
extern std::function<int(const MessageBoxRequest&)> messageBoxHook;
