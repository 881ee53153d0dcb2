// The game menu: new games, files, the game's own dialogs, quit.
#include <QWidget>

#include "board/position.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/error_report.h"
#include "ui/commands/command_groups.h"
#include "ui/commands/game_files.h"
#include "ui/commands/listing_command.h"
#include "ui/commands/review_command.h"
#include "ui/dialogs/dialog_binding.h"
#include "ui/dialogs/game_entry_dialog.h"
#include "ui/dialogs/new_game_dialog.h"
#include "ui/dialogs/print_page.h"
#include "ui/dialogs/scores_dialog.h"
#include "ui/dialogs/title_dialog.h"
#include "ui/main/status_bar.h"
#include "ui/turn/play_resume.h"
#include "ui/turn/turn_cycle.h"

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

// Against the computer, with the settings of the new-game dialog. A
// cancelled dialog leaves the game as it was, two-players mode included.
void newGameAgainstComputer(QWidget* window) {
    if (turnMessageQueued() || NOUVELLE_PARTIE(window) != DIALOG_OK)
        return;
    game.two_players = 0;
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

// A game copied from a score sheet replaces the game; play goes on from
// its last position.
void enterGame(QWidget* window) {
    if (turnMessageQueued() || SAISIR_DIAGRAMME(window) != DIALOG_OK)
        return;
    showReplacedGame();
    resumeTurn(false);
}

void editTitle(QWidget* window) {
    EDITER_TITRE(window);
    statusShowTitle();
}

void showScores(QWidget* window) {
    EDITER_SCORES(window, -1);
}

void quit(QWidget* window) {
    window->close();
}

// clang-format off
const CommandRow ROWS[] = {
    // id                      run                      enabled         checked  while pondering
    {CMD_NEW_GAME,             newGameOfTheSameKind,    nullptr,        nullptr, false},
    {CMD_NEW_GAME_COMPUTER,    newGameAgainstComputer,  nullptr,        nullptr, false},
    {CMD_NEW_GAME_TWO_PLAYERS, newTwoPlayersGame,       nullptr,        nullptr, false},
    {CMD_SAVE,                 saveGame,                nullptr,        nullptr, false},
    {CMD_SAVE_AS,              saveGameAs,              nullptr,        nullptr, false},
    {CMD_OPEN,                 openGame,                nullptr,        nullptr, false},
    {CMD_GAME_ENTRY,           enterGame,               nullptr,        nullptr, false},
    {CMD_TITLE,                editTitle,               nullptr,        nullptr, false},
    {CMD_PRINT,                printGame,               nullptr,        nullptr, false},
    {CMD_LISTING,              makeListing,             nullptr,        nullptr, false},
    {CMD_SCORES,               showScores,              nullptr,        nullptr, false},
    {CMD_QUIT,                 quit,                    nullptr,        nullptr, false},
    {CMD_REVIEW,               reviewGame,              gameHasMoves,   nullptr, false},
};
// clang-format on

}  // namespace

std::span<const CommandRow> gameCommands() {
    return ROWS;
}
