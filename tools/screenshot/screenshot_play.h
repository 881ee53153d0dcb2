// What the screenshot programs share: waiting with the event loop running,
// and a few moves of the computer against itself before the picture.
#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QString>
#include <QTimer>

#include "board/position.h"
#include "engine/options.h"
#include "game/levels.h"
#include "game/session.h"
#include "platform/window_messages.h"
#include "ui/common/ui_resources.h"
#include "ui/main_window.h"
#include "ui/startup.h"
#include "ui/turn/turn_cycle.h"

inline void pause(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The computer plays whichever side is to move until `moves` are on the
// board; then the human is to move, as in a game.
inline void playComputerMoves(int moves) {
    while (game.move_count < moves && !game.game_over) {
        if (!turn.busy && pendingMessages(windows.main) == 0) {
            game.computer_colour = game.side_to_move;
            postTurnMessage(MSG_TURN_COMPUTER);
        }
        pause(20);
    }
    game.computer_colour = opponent(game.side_to_move);
    postTurnMessage(MSG_TURN_HUMAN);
    pause(300);
}

// The real program with the language module of `language` (E or F) beside
// the picture program, at level 2, playing without delay or questions.
inline bool startForPictures(const char* language) {
    const QString module = QCoreApplication::applicationDirPath() +
                           QStringLiteral("/Marzel_%1.rcc").arg(QString::fromLocal8Bit(language));
    if (!startInterface(QString(), true, module))
        return false;
    options.level = 2;
    applyLevel();
    options.move_delay = 0;
    options.confirm_quit = 0;
    return true;
}
