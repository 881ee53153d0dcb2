// A picture of the program with its clock, analysis and graph windows open
// at their places beside the board after a few moves of the computer against
// itself, as a user sees it: the real program on the display Qt is given
// (Xvfb in scripts/screenshot-windows), with the language module named; and,
// with SEARCHING.png, one more taken while the computer searches its next
// move at the tournament level, the analysis window showing the candidates scored so far.
//   usage: marzel-window-screenshots OUTPUT.png LANG [SEARCHING.png]   (LANG: E or F)
#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <QTreeWidget>
#include <QTimer>
#include <cstdio>

#include "engine/engine_hooks.h"
#include "engine/options.h"
#include "game/levels.h"
#include "game/session.h"
#include "platform/window_messages.h"
#include "tools/screenshot/screenshot_play.h"
#include "ui/common/ui_resources.h"
#include "ui/main/status_bar.h"
#include "ui/main_window.h"
#include "ui/startup.h"
#include "ui/turn/turn_cycle.h"
#include "ui/windows/analysis_window.h"
#include "ui/windows/clock_window.h"
#include "ui/windows/graph_window.h"
#include "ui/windows/tool_window.h"

namespace {

constexpr int MOVES = 14;

QString searchingPicture;
void (*engineProgress)(int) = nullptr;

// Inside the search: once the analysis window lists a few candidates, it is
// painted at once and the screen saved.
void grabWhileSearching(int scored) {
    engineProgress(scored);
    auto* analysis = static_cast<F_ANALYSE*>(static_cast<QWidget*>(windows.analysis));
    if (searchingPicture.isEmpty() || analysis == nullptr || analysis->statusText(1).isEmpty() ||
        analysis->list()->topLevelItemCount() < 3)
        return;
    analysis->repaint();
    windows.status_bar->repaint();
    QGuiApplication::primaryScreen()->grabWindow(0).save(searchingPicture, "PNG");
    searchingPicture.clear();
}

// The computer searches one more move at the tournament level (seconds a
// move, against its clock) with the picture hook in place.
void searchOnce() {
    options.level = LEVEL_TOURNAMENT;
    applyLevel();
    engineProgress = engineHooks.rootMoveScored;
    engineHooks.rootMoveScored = grabWhileSearching;
    game.computer_colour = game.side_to_move;
    postTurnMessage(MSG_TURN_COMPUTER);
    for (int i = 0; i < 500 && !searchingPicture.isEmpty(); ++i)
        pause(20);
    engineHooks.rootMoveScored = engineProgress;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: marzel-window-screenshots OUTPUT.png LANG [SEARCHING.png]\n");
        return 2;
    }
    QApplication app(argc, argv);
    if (!startForPictures(argv[2]))
        return 1;
    for (const char* window : {CLOCK_CLASS, ANALYSIS_CLASS, GRAPH_CLASS})
        openToolWindow(window);
    pause(500);
    playComputerMoves(MOVES);
    pause(2500);  // a clock tick
    const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG");
    if (argc == 4) {
        searchingPicture = QString::fromLocal8Bit(argv[3]);
        searchOnce();
    }
    windows.main->close();
    if (!saved)
        std::fprintf(stderr, "marzel-window-screenshots: cannot write %s\n", argv[1]);
    return saved ? 0 : 1;
}
