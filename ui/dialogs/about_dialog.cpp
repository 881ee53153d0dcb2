#include "ui/dialogs/about_dialog.h"

#include <QDialog>
#include <QLabel>
#include <array>
#include <cstddef>
#include <string>

#include "lang/ids.h"
#include "platform/language_module.h"
#include "ui/dialogs/dialog_binding.h"

namespace {

// Every byte complemented, so that the text does not show in the program
// file as it stands; the terminating zero stays zero.
template <std::size_t N>
constexpr std::array<unsigned char, N> complemented(const char (&text)[N]) {
    std::array<unsigned char, N> bytes{};
    for (std::size_t i = 0; i + 1 < N; ++i)
        bytes[i] = static_cast<unsigned char>(~static_cast<unsigned char>(text[i]));
    return bytes;
}

// Four pieces separated by backslashes; the first is not shown.
constexpr auto ABOUT_TEXT = complemented(
    "Marzel\\Version 3.5a\\(c) the Marzel developers\\Seven levels of play, from beginner to study");

void procedure(QDialog* dialog, DialogStage stage) {
    if (stage != DialogStage::OPENING)
        return;
    const QStringList pieces = aboutPieces();
    constexpr int LINES[] = {ID_ABOUT_LINE_1, ID_ABOUT_LINE_2, ID_ABOUT_LINE_3};
    for (int i = 0; i < 3; ++i)
        if (auto* label = qobject_cast<QLabel*>(findControl(dialog, LINES[i])))
            label->setText(i + 1 < pieces.size() ? pieces[i + 1] : QString());
}

const DialogBinding ABOUT = {DLG_A_PROPOS, {}, procedure};

}  // namespace

QStringList aboutPieces() {
    std::string plain;
    for (unsigned char byte : ABOUT_TEXT) {
        if (byte == 0)
            break;
        plain.push_back(static_cast<char>(~byte));
    }
    return QString::fromUtf8(plain.data(), qsizetype(plain.size())).split(QLatin1Char('\\'));
}

void A_PROPOS(QWidget* owner) {
    runBoundDialog(ABOUT, owner);
}
