// A picture of the program with its clock, analysis and graph windows open
// beside the board after a few moves of the computer against itself, as a
// user sees it: the real program on the display Qt is given (Xvfb in
// scripts/screenshot-windows), with the language module named.
//   usage: marzel-window-screenshots OUTPUT.png LANG   (LANG: E or F)
#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "engine/options.h"
#include "game/levels.h"
#include "game/session.h"
#include "platform/window_messages.h"
#include "tools/screenshot/screenshot_play.h"
#include "ui/common/ui_resources.h"
#include "ui/main_window.h"
#include "ui/startup.h"
#include "ui/turn/turn_cycle.h"
#include "ui/windows/analysis_window.h"
#include "ui/windows/clock_window.h"
#include "ui/windows/graph_window.h"
#include "ui/windows/tool_window.h"

namespace {

constexpr int MOVES = 14;

// The tool windows in a column to the right of the main window.
void placeBesideTheBoard() {
    const QRect main = windows.main->frameGeometry();
    int top = main.top();
    for (QWidget* window : {static_cast<QWidget*>(windows.graph), static_cast<QWidget*>(windows.analysis),
                            static_cast<QWidget*>(windows.clock)}) {
        window->move(main.right() + 8, top);
        top += window->frameGeometry().height() + 8;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: marzel-window-screenshots OUTPUT.png LANG\n");
        return 2;
    }
    QApplication app(argc, argv);
    if (!startForPictures(argv[2]))
        return 1;
    for (const char* window : {CLOCK_CLASS, ANALYSIS_CLASS, GRAPH_CLASS})
        openToolWindow(window);
    pause(500);
    playComputerMoves(MOVES);
    placeBesideTheBoard();
    pause(2500);  // a clock tick
    const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG");
    windows.main->close();
    if (!saved)
        std::fprintf(stderr, "marzel-window-screenshots: cannot write %s\n", argv[1]);
    return saved ? 0 : 1;
}
