// The game menu: new games, files, the game's own dialogs, quit.
#include <QWidget>

#include "board/position.h"
#include "game/session.h"
#include "platform/error_report.h"
#include "ui/commands/command_groups.h"
#include "ui/commands/game_files.h"
#include "ui/commands/listing_command.h"
#include "ui/dialogs/print_page.h"
#include "ui/commands/play_resume.h"
#include "ui/turn_cycle.h"

namespace {

// A new game starts only when no turn message of the old one is still
// queued: that message would run in the new game for the wrong side.
bool startNewGame() {
    if (turnMessageQueued())
        return false;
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
    if (turnMessageQueued())
        return;
    game.two_players = 0;
    if (game.computer_colour != BLACK && game.computer_colour != WHITE)
        game.computer_colour = opponent(game.first_to_move);
    if (startNewGame())
        resumeTurn(true);
}

void newTwoPlayersGame(QWidget*) {
    if (turnMessageQueued())
        return;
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
    {0,  newGameOfTheSameKind,    nullptr,        nullptr, false},
    {1,  newGameAgainstComputer,  nullptr,        nullptr, false},
    {2,  newTwoPlayersGame,       nullptr,        nullptr, false},
    {3,  saveGame,                nullptr,        nullptr, false},
    {4,  saveGameAs,              nullptr,        nullptr, false},
    {5,  openGame,                nullptr,        nullptr, false},
    {6,  nullptr,                 nullptr,        nullptr, false},  // game entry dialog, still to come
    {7,  nullptr,                 nullptr,        nullptr, false},  // title dialog, still to come
    {8,  printGame,               nullptr,        nullptr, false},
    {9,  makeListing,             nullptr,        nullptr, false},
    {10, nullptr,                 nullptr,        nullptr, false},  // scores dialog, still to come
    {11, quit,                    nullptr,        nullptr, false},
};
// clang-format on

}  // namespace

std::span<const CommandRow> gameCommands() {
    return ROWS;
}
