// A picture of the board as it grows with the window: the real program on
// the display Qt is given (Xvfb with a window manager in
// scripts/screenshot-board), the window at its smallest, at a given size or
// maximised, in one of the looks, with the legal moves, the last move and
// the values of the moves shown: the computer plays a few moves against
// itself, then the game goes on between two players and the computer
// analyses the position for the side to move.
//   usage: marzel-board-screenshots OUTPUT.png LANG LOOK SIZE
//   LANG: E or F; LOOK: 0 classic, 1 wood; SIZE: min, max or WIDTHxHEIGHT
#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <cstring>

#include "engine/options.h"
#include "game/session.h"
#include "platform/window_messages.h"
#include "tools/screenshot/screenshot_play.h"
#include "ui/common/ui_resources.h"
#include "ui/main/board_view.h"
#include "ui/main_window.h"
#include "ui/turn/turn_cycle.h"

namespace {

constexpr int MOVES = 14;

bool placeWindow(const char* size) {
    if (std::strcmp(size, "max") == 0) {
        windows.main->showMaximized();
        return true;
    }
    int width = 0;
    int height = 0;
    if (std::strcmp(size, "min") != 0 && std::sscanf(size, "%dx%d", &width, &height) != 2)
        return false;
    // The smallest window, even where the window manager opened it wider.
    windows.main->resize(width > 0 ? QSize(width, height) : windows.main->minimumSize());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: marzel-board-screenshots OUTPUT.png LANG LOOK SIZE\n");
        return 2;
    }
    QApplication app(argc, argv);
    if (!startForPictures(argv[2]))
        return 1;
    options.board_look = std::atoi(argv[3]);
    options.show_legal_moves = 1;
    options.show_last_move = 1;
    options.show_values = 1;
    if (!placeWindow(argv[4])) {
        std::fprintf(stderr, "marzel-board-screenshots: SIZE is min, max or WIDTHxHEIGHT\n");
        return 2;
    }
    invalidateBoard();
    pause(800);
    playComputerMoves(MOVES);
    game.two_players = 1;
    game.computer_colour = 0;
    options.ponder = 1;
    postTurnMessage(MSG_TURN_TWO_PLAYERS);
    pause(2500);
    const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG");
    options.ponder = 0;
    windows.main->close();
    if (!saved)
        std::fprintf(stderr, "marzel-board-screenshots: cannot write %s\n", argv[1]);
    return saved ? 0 : 1;
}
