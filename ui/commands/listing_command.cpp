#include "ui/commands/listing_command.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>
#include <map>
#include <string>

#include "engine/options.h"
#include "game/listing.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/document_viewer.h"
#include "platform/error_report.h"
#include "platform/file_dialog.h"
#include "platform/language_module.h"
#include "ui/common/ui_resources.h"
#include "ui/dialogs/dialog_binding.h"
#include "ui/dialogs/listing_dialog.h"

namespace {

constexpr int SHORT_TEXT = 80;

QString chooseListingFile(QWidget* window) {
    const QString filter = loadText(TEXT_LISTING_FILTER, SHORT_TEXT) + QStringLiteral(" (*.lst)");
    return askFileName({window, true, loadText(TEXT_LISTING_SAVE_TITLE, SHORT_TEXT), filter,
                        QString::fromLocal8Bit(game.lst_path.c_str()), QStringLiteral("lst")});
}

// A listing only for the viewer goes to a file of its own in the temporary
// folder, kept until the program ends so that the viewer can still read it.
QString temporaryListing() {
    auto* file = new QTemporaryFile(QDir::tempPath() + QStringLiteral("/reversi-XXXXXX.lst"),
                                    QCoreApplication::instance());
    if (!file->open()) {
        delete file;
        return {};
    }
    file->close();
    return file->fileName();
}

}  // namespace

void makeListing(QWidget* window) {
    const int choice = LIRE_TRACE(window);
    if (choice == DIALOG_CANCEL)
        return;
    QString path;
    if (choice & LISTING_TO_FILE) {
        path = chooseListingFile(window);
        if (path.isEmpty())
            return;
        game.lst_path = path.toLocal8Bit().toStdString();
    } else {
        path = temporaryListing();
    }
    const QByteArray local = path.toLocal8Bit();
    const int code = path.isEmpty() ? ERROR_FILE : writeListing(local.constData(), options.listing_analysis != 0);
    if (code != 0) {
        reportError(code, false);
        return;
    }
    if (choice & LISTING_TO_VIEWER)
        openInViewer(path);
}

const char* listingModuleText(int id) {
    // Kept per module, so that each pointer stays valid while the listing is made.
    static std::map<std::pair<QString, int>, std::string> texts;
    const auto key = std::make_pair(uiResources.language_module, id);
    auto found = texts.find(key);
    if (found == texts.end())
        found = texts.emplace(key, loadText(id).toStdString()).first;
    return found->second.c_str();
}
