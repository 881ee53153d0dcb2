/*
 * Keeps at most one Qt translator installed in the application, owned by this module, and takes it
 * out before another is loaded.
 */
#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

std::unique_ptr<QTranslator> installed;

}  // namespace

bool installQtTranslations(const QString& languageCode) {
    // Comes first, so English or a failed load also ends the earlier language.
    removeQtTranslations();
    if (languageCode.isEmpty() || languageCode == QLatin1String("en"))
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + languageCode,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // The application does not own the translator; `installed` does from here on.
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

void removeQtTranslations() {
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    installed.reset();
}
