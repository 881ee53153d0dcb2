// Pictures of the program with each pop-up of its main menu open, as a new
// user sees them: the real program on the display Qt is given (Xvfb in
// scripts/screenshot-menus), with the language module named, each pop-up
// opened from the menu bar in turn and the whole screen saved as
// FOLDER/menu-<LANG>-<position>.png.
//   usage: marzel-menu-screenshots FOLDER LANG   (LANG: E or F)
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "tools/screenshot/screenshot_play.h"
#include "ui/common/ui_resources.h"
#include "ui/main_window.h"
#include "ui/startup.h"

namespace {

bool savePopups(const QString& folder, const QString& language) {
    QMenuBar* bar = uiResources.main_menu;
    const QList<QAction*> popups = bar->actions();
    for (int position = 0; position < popups.size(); ++position) {
        bar->setActiveAction(popups[position]);
        pause(400);
        const QString file = QDir(folder).filePath(QStringLiteral("menu-%1-%2.png").arg(language).arg(position));
        if (!QGuiApplication::primaryScreen()->grabWindow(0).save(file, "PNG"))
            return false;
        if (QMenu* popup = popups[position]->menu())
            popup->close();
        pause(100);
        std::printf("%s\n", qPrintable(file));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: marzel-menu-screenshots FOLDER LANG\n");
        return 2;
    }
    QApplication app(argc, argv);
    const QString language = QString::fromLocal8Bit(argv[2]);
    const QString module = QCoreApplication::applicationDirPath() + QStringLiteral("/Marzel_%1.rcc").arg(language);
    if (!startInterface(QString(), true, module))
        return 1;
    pause(1500);
    const bool saved = savePopups(QString::fromLocal8Bit(argv[1]), language);
    windows.main->close();
    return saved ? 0 : 1;
}
