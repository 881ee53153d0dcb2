// A picture of the program with the set-up tools open beside the board, as
// a user sees it: a few moves of the computer against itself, the engine's
// analysis of the position asked for with the tools (its comment in the
// panel, its candidates in the analysis window) and the tool that plays the
// side to move pressed. The real program on the display Qt is given (Xvfb in
// scripts/screenshot-setup), with the language module named.
//   usage: marzel-setup-screenshots OUTPUT.png LANG   (LANG: E or F)
#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "engine/options.h"
#include "game/levels.h"
#include "game/session.h"
#include "platform/language_module.h"
#include "platform/window_messages.h"
#include "tools/screenshot/screenshot_play.h"
#include "ui/common/ui_resources.h"
#include "ui/main_window.h"
#include "ui/startup.h"
#include "ui/turn/turn_cycle.h"
#include "ui/windows/analysis_window.h"
#include "ui/windows/setup_tools.h"
#include "ui/windows/tool_window.h"

namespace {

constexpr int MOVES = 16;

void click(int control) {
    if (auto* button = qobject_cast<QAbstractButton*>(findControl(windows.setup_tools, control)))
        button->click();
    pause(300);
}

// The tools just right of the main window, the analysis window below them.
void placeBesideTheBoard() {
    const QRect main = windows.main->frameGeometry();
    windows.setup_tools->move(main.right() + 8, main.top());
    const QRect tools = windows.setup_tools->frameGeometry();
    windows.analysis->move(main.right() + 8, tools.bottom() + 8);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: marzel-setup-screenshots OUTPUT.png LANG\n");
        return 2;
    }
    QApplication app(argc, argv);
    if (!startForPictures(argv[2]))
        return 1;
    options.animate = 0;
    playComputerMoves(MOVES);
    SELECTION_OUTILS();
    openToolWindow(ANALYSIS_CLASS);
    pause(300);
    click(TOOL_ANALYSIS);
    click(game.side_to_move == WHITE ? TOOL_PLAY_WHITE : TOOL_PLAY_BLACK);
    placeBesideTheBoard();
    pause(1000);
    const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG");
    windows.main->close();
    if (!saved)
        std::fprintf(stderr, "marzel-setup-screenshots: cannot write %s\n", argv[1]);
    return saved ? 0 : 1;
}
