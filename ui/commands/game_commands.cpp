// The game menu: new games, files, the game's own dialogs, quit.
#include <QWidget>

#include "board/position.h"
#include "game/session.h"
#include "platform/error_report.h"
#include "ui/commands/command_groups.h"
#include "ui/commands/game_files.h"
#include "ui/commands/play_resume.h"
#include "ui/turn_cycle.h"

namespace {

// A new game may start only when no turn message of the old one is still
// queued: that message would run in the new game for the wrong side.
bool newGameAllowed() {
    return !turnMessageQueued();
}

bool startNewGame() {
    if (const int code = newGame(); code != 0) {
        reportError(code, false);
        return false;
    }
    stampNewGame();
    showReplacedGame();
    game.side_to_move = game.first_to_move;
    return true;
}

// Against the computer, with the settings the game had (the new-game
// dialog replaces them once it exists). After a two-players game the
// computer takes the side that does not begin.
void newGameAgainstComputer(QWidget*) {
    game.two_players = 0;
    if (game.computer_colour != BLACK && game.computer_colour != WHITE)
        game.computer_colour = opponent(game.first_to_move);
    if (startNewGame())
        resumeTurn(true);
}

void newTwoPlayersGame(QWidget*) {
    game.two_players = 1;
    if (!startNewGame())
        return;
    game.computer_colour = 0;
    resumeTurn(false);
}

void newGameOfTheSameKind(QWidget* window) {
    if (game.two_players)
        newTwoPlayersGame(window);
    else
        newGameAgainstComputer(window);
}

void quit(QWidget* window) {
    window->close();
}

// clang-format off
const CommandRow ROWS[] = {
    // id  run                      enabled         checked  while pondering
    {0,  newGameOfTheSameKind,    newGameAllowed, nullptr, false},
    {1,  newGameAgainstComputer,  newGameAllowed, nullptr, false},
    {2,  newTwoPlayersGame,       newGameAllowed, nullptr, false},
    {3,  saveGame,                nullptr,        nullptr, false},
    {4,  saveGameAs,              nullptr,        nullptr, false},
    {5,  openGame,                newGameAllowed, nullptr, false},
    {6,  nullptr,                 notYetBuilt,    nullptr, false},  // game entry dialog
    {7,  nullptr,                 notYetBuilt,    nullptr, false},  // title dialog
    {8,  nullptr,                 notYetBuilt,    nullptr, false},  // printing
    {9,  nullptr,                 notYetBuilt,    nullptr, false},  // listing dialog
    {10, nullptr,                 notYetBuilt,    nullptr, false},  // scores dialog
    {11, quit,                    nullptr,        nullptr, false},
};
// clang-format on

}  // namespace

std::span<const CommandRow> gameCommands() {
    return ROWS;
}
