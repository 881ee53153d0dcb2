/*
 * Builds the interface in steps that rely on the ones before, runs the event loop and takes
 * everything down again. runMarzel makes the application object first, since the arguments and the
 * program's folder are read through it, and passes the results by way of runInterface to
 * startInterface. From the shared resources onwards, a failed step goes through fatal, which
 * reports it, releases what exists and hands back false, so the loop is not entered. Earlier
 * failures undo their few steps on the spot.
 */
#include "ui/startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <cstring>
#include <memory>

#include "game/levels.h"
#include "engine/library.h"
#include "engine/options.h"
#include "game/game_file.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/error_report.h"
#include "platform/language_module.h"
#include "platform/platform_check.h"
#include "platform/qt_translations.h"
#include "platform/settings_store.h"
#include "platform/window_class.h"
#include "platform/window_messages.h"
#include "ui/common/help_topics.h"
#include "ui/common/settings.h"
#include "ui/common/ui_resources.h"
#include "ui/turn/announcements.h"
#include "ui/interface_hooks.h"
#include "ui/database/database_window.h"
#include "ui/main_window.h"
#include "ui/shutdown.h"
#include "ui/turn/turn_cycle.h"
#include "ui/windows/tool_window.h"

namespace {


void releaseGame() {
    release();
    restoreDefaultHooks();
}

// Undoes a start-up that stopped half-way, so that nothing of it stays behind.
void abandonStart() {
    // destroyMainWindow already frees the resources, window classes, language module and
    // translations; the other branch does so for a start that has no window yet.
    if (windows.main)
        destroyMainWindow();
    else {
        releaseUiResources();
        unregisterWindowClasses();
        unloadLanguageModule();
        removeQtTranslations();
        windows = InterfaceWindows();
    }
    releaseGame();
}

bool fatal(int code) {
    // Reported before the teardown, because abandonStart unloads the language module.
    reportError(code, true);
    abandonStart();
    return false;
}

// The game file named on the command line.
bool loadCommandLineGame(const QString& tail) {
    const QByteArray path = tail.toLocal8Bit();
    const int code = readGame(path.constData());
    if (code != 0) {
        reportError(code, false);
        return false;
    }
    game.rev_path = path.toStdString();
    if (options.level == LEVEL_TOURNAMENT || options.level == LEVEL_STUDY)
        windows.main->showMaximized();
    mainClient()->update();
    return true;
}

// The toolkit's part of start-up: the program ends by its own quit request,
// not when its last window closes, and its controls use the sans serif with
// the metrics of the font its layouts were drawn for.
void initialiseToolkit() {
    QApplication::setQuitOnLastWindowClosed(false);
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Liberation Sans"), font.family()});
    QApplication::setFont(font);
}

}  // namespace

QString chosenLanguageModule() {
    std::string stored;
    readText(SettingsRoot::USER, KEY_OPTIONS, VALUE_MODULE_LANGUAGE, stored);
    return chooseLanguageModule(QCoreApplication::applicationDirPath(), QString::fromStdString(stored),
                                QLocale::system().name());
}

QString commandTailOf(const QStringList& arguments) {
    // The tail of {marzel, my, game.rev} is `my game.rev`; with the program name alone it is
    // empty, which startInterface takes as no game file.
    return arguments.mid(1).join(QLatin1Char(' '));
}

bool startInterface(const QString& commandTail, bool platformAvailable, const QString& modulePath) {
    library_fallback_folders = {QCoreApplication::applicationDirPath().toLocal8Bit().toStdString()};
    if (!loadLanguageModule(modulePath)) {
        reportMissingLanguageModule();
        return false;
    }
    uiResources.language_module = modulePath;
    // Without a display the application object is a plain QCoreApplication, so the fonts and
    // widgets below must not be reached.
    if (!platformAvailable) {
        reportError(ERROR_PLATFORM, true);
        unloadLanguageModule();
        uiResources.language_module.clear();
        return false;
    }
    initialiseToolkit();
    installQtTranslations(loadText(TEXT_MODULE_LANGUAGE));
    if (!buildUiResources())
        return fatal(ERROR_INTERFACE);
    loadOptions(windows.main_rect);
    if (!createMainWindow())
        return fatal(ERROR_INTERFACE);

    installInterfaceHooks();
    installContextHelp();
    if (const int code = newGame(); code != 0)
        return fatal(code);
    // keepPlayableLevel may replace the level just applied, and its message box belongs to the
    // main window, which must exist by now.
    applyLevel();
    keepPlayableLevel();
    stampNewGame();
    const bool loaded = !commandTail.isEmpty() && loadCommandLineGame(commandTail);
    reopenToolWindows();
    reopenDatabaseWindow();
    // A game read from the file keeps its own side to move; without one, play begins with
    // first_to_move.
    if (!loaded)
        game.side_to_move = game.first_to_move;
    // The same choice as resumeTurn(false): a finished game gets no message, and the human's
    // message is posted even when the computer is to move.
    if (!game.game_over)
        postTurnMessage(game.two_players ? MSG_TURN_TWO_PLAYERS : MSG_TURN_HUMAN);
    return true;
}

int runInterface(const QString& commandTail, bool platformAvailable, const QString& modulePath) {
    if (!startInterface(commandTail, platformAvailable, modulePath))
        return EXIT_START_FAILED;
    const int code = QCoreApplication::exec();
    // destroyMainWindow leaves the main window and the menus to deleteLater; deletions still
    // pending are carried out here, while the application object exists and before the game is
    // released.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    releaseGame();
    return code;
}

int runMarzel(int argc, char** argv) {
    // Without a display there is still an application object, one without
    // windows, so that the module beside the program is found and the
    // reports can be written out.
    const bool platform = graphicalPlatformAvailable(argc, argv);
    std::unique_ptr<QCoreApplication> app;
    if (platform)
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Marzel"));
    return runInterface(commandTailOf(QCoreApplication::arguments()), platform, chosenLanguageModule());
}
