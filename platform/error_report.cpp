#include "platform/error_report.h"

#include <QApplication>
#include <cstdio>

#include "lang/ids.h"
#include "platform/language_module.h"
#include "platform/locale_id.h"
#include "platform/message_box.h"

namespace {

// Without a display there is nobody to show a box to: the report goes to
// the standard error stream instead.
void show(const QString& text, const QString& caption, unsigned style) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr && !messageBoxHook) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
        return;
    }
    messageBox(nullptr, text, caption, style, std::uint16_t(moduleLocale() & 0xFFFF));
}

}  // namespace

void reportError(int code, bool fatal) {
    show(loadText(errorText(code)), loadText(TEXT_ERROR_CAPTION), fatal ? MB_ICONERROR : MB_ICONEXCLAMATION);
}

void reportMissingLanguageModule() {
    show(QStringLiteral("%1 ?").arg(QString::fromLatin1(LANGUAGE_MODULE_FILE)), QStringLiteral("Marzel"),
         MB_OK | MB_ICONERROR);
}
