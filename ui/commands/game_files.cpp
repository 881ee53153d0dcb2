#include "ui/commands/game_files.h"

#include <QDate>
#include <QDir>
#include <QStandardPaths>
#include <cstring>
#include <QFileInfo>
#include <QMainWindow>
#include <QStorageInfo>
#include <QWidget>

#include "engine/options.h"
#include "game/game_file.h"
#include "game/session.h"
#include "game/session_hooks.h"
#include "lang/ids.h"
#include "platform/file_dialog.h"
#include "platform/language_module.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "ui/common/ui_resources.h"
#include "ui/turn/play_resume.h"
#include "ui/turn/turn_cycle.h"
#include "ui/windows/setup_tools.h"
#include "ui/windows/tool_window.h"

namespace {

constexpr int SHORT_TEXT = 80;

QString gameFilter() {
    return loadText(TEXT_GAME_FILTER, SHORT_TEXT) + QStringLiteral(" (*.rev)");
}

QString currentPath() {
    return QString::fromLocal8Bit(game.rev_path.c_str());
}

// Where a game never saved is offered: the folder of the last file saved or
// opened (kept between runs), else the user's documents, else home; never
// the program's folder, which an installed game cannot write.
QString startFolder() {
    std::string stored;
    if (readText(SettingsRoot::USER, KEY_OPTIONS, VALUE_FOLDER, stored)) {
        const QString folder = QString::fromLocal8Bit(stored.c_str());
        if (QFileInfo(folder).isDir())
            return folder;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// A file name from the game's title, or from today's date when it has none.
QString proposedName() {
    QString name = QString::fromLocal8Bit(game.title, int(strnlen(game.title, sizeof game.title)));
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('-');
    name = name.simplified();
    if (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    if (name.isEmpty())
        name = QStringLiteral("Marzel ") + QDate::currentDate().toString(Qt::ISODate);
    return name.left(60) + QStringLiteral(".rev");
}

QString dialogStart() {
    if (game.saved || QFileInfo(currentPath()).isAbsolute())
        return currentPath();
    return QDir(startFolder()).filePath(proposedName());
}

void remember(const QString& path, const std::string& local) {
    game.rev_path = local;
    const QByteArray folder = QFileInfo(path).absolutePath().toLocal8Bit();
    writeText(SettingsRoot::USER, KEY_OPTIONS, VALUE_FOLDER, folder.toStdString());
}

std::string localPath(const QString& path) {
    return path.toLocal8Bit().toStdString();
}

// Why a save to `path` failed, as far as the file system tells.
int saveFailureReason(const QString& path) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return TEXT_FILE_NO_FOLDER;
    if (!folder.isWritable() || (file.exists() && !file.isWritable()))
        return TEXT_FILE_NOT_ALLOWED;
    const QStorageInfo storage(folder.absoluteFilePath());
    if (storage.isValid() && storage.bytesAvailable() < qint64(GAME_FILE_SIZE))
        return TEXT_FILE_DISK_FULL;
    return 0;
}

// The file warning of `code`, with the reason of a failed save when there is one.
void fileWarning(QWidget* window, int code, const QString& path, bool saving) {
    QString text = loadText(errorText(code));
    if (const int reason = saving ? saveFailureReason(path) : 0)
        text += QStringLiteral("\n\n") + loadText(reason);
    text += QStringLiteral("\n\n") + QDir::toNativeSeparators(path);
    messageBox(window, text, loadText(TEXT_ERROR_CAPTION), MB_OK | MB_ICONEXCLAMATION,
               std::uint16_t(uiResources.locale & 0xFFFF));
}

void writeTo(QWidget* window, const QString& path) {
    const std::string local = localPath(path);
    if (const int code = writeGame(local.c_str()); code != 0) {
        fileWarning(window, code, path, true);
        return;
    }
    remember(path, local);
}

// The views and windows of the game just loaded; the turn goes on.
void showOpenedGame() {
    game.hint_square = 0;
    sessionHooks.clearPrediction();
    if (options.level == LEVEL_TOURNAMENT || options.level == LEVEL_STUDY)
        windows.main->showMaximized();
    reopenToolWindows();
    if (options.level == LEVEL_STUDY)
        SELECTION_OUTILS();
    showReplacedGame();
    resumeTurn(false);
}

}  // namespace

void saveGame(QWidget* window) {
    if (game.saved)
        writeTo(window, currentPath());
    else
        saveGameAs(window);
}

void saveGameAs(QWidget* window) {
    const QString path = askFileName(
        {window, true, loadText(TEXT_GAME_SAVE_TITLE), gameFilter(), dialogStart(), QStringLiteral("rev")});
    if (!path.isEmpty())
        writeTo(window, path);
}

void openGame(QWidget* window) {
    if (turnMessageQueued())  // it would run in the opened game for the wrong side
        return;
    const QString path = askFileName(
        {window, false, loadText(TEXT_GAME_OPEN_TITLE), gameFilter(), dialogStart(), QStringLiteral("rev")});
    if (path.isEmpty())
        return;
    const std::string local = localPath(path);
    // readGame changes nothing unless the whole file is sound.
    if (const int code = readGame(local.c_str()); code != 0) {
        fileWarning(window, code, path, false);
        return;
    }
    remember(path, local);
    showOpenedGame();
}
