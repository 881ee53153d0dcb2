// What the screenshot programs share: waiting with the event loop running,
// and a few moves of the computer against itself before the picture.
#pragma once

#include <QEventLoop>
#include <QTimer>

#include "board/position.h"
#include "game/session.h"
#include "platform/window_messages.h"
#include "ui/main_window.h"
#include "ui/turn_cycle.h"
#include "ui/ui_resources.h"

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
