#include "ui/shutdown.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "platform/help_viewer.h"
#include "platform/language_module.h"
#include "platform/qt_translations.h"
#include "platform/window_class.h"
#include "ui/common/help_topics.h"
#include "ui/common/ui_resources.h"
#include "ui/database/database_window.h"
#include "ui/interface_hooks.h"
#include "ui/main/status_bar.h"
#include "ui/main_window.h"
#include "ui/windows/tool_window.h"

namespace {

// Later, not at once: the quit command itself comes from one of these menus.
void destroyMenus() {
    uiResources.sub_menus = {};
    if (uiResources.main_menu)
        uiResources.main_menu->deleteLater();
    uiResources.main_menu = nullptr;
}

}  // namespace

void destroyMainWindow() {
    closeDatabaseWindow();  // first, so that it opens again at the next start
    closeToolWindows();  // the set-up tools last
    removeContextHelp();
    quitHelp(helpFilePath(QString::fromLatin1(HELP_MAIN)));
    quitHelp(helpFilePath(QString::fromLatin1(HELP_REVERSI)));
    quitHelp(helpFilePath(windows.help_file));
    windows.help_file.clear();
    delete windows.status_bar;
    windows.status_bar = nullptr;
    releaseUiResources();
    destroyMenus();
    unloadLanguageModule();
    removeQtTranslations();
    uiResources.language_module.clear();
    unregisterWindowClasses();

    if (windows.main) {
        windows.main->hide();
        windows.main->deleteLater();
    }
    windows = InterfaceWindows();
    restoreDefaultHooks();
    QCoreApplication::exit(0);
}
