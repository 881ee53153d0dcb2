// The menu PARTIES of the game database window: choosing the games, taking
// one into the session, real or theoretical scores, what a single-game item
// shows, the sort key and the three symmetries of the tree.
#include <QWidget>

#include "engine/options.h"
#include "lang/ids.h"
#include "ui/commands/command_groups.h"
#include "ui/database/database_state.h"
#include "ui/database/database_window.h"

namespace {

F_PARTIES* of(QWidget* window) {
    return static_cast<F_PARTIES*>(window);
}

void chooseGames(QWidget* w) { of(w)->chooseGamesAgain(); }
void takeGame(QWidget* w) { of(w)->takeGame(); }
void realScores(QWidget* w) { of(w)->setRealScores(true); }
void theoreticalScores(QWidget* w) { of(w)->setRealScores(false); }
void showMoves(QWidget* w) { of(w)->setSingleGameText(0); }
void showPlayers(QWidget* w) { of(w)->setSingleGameText(1); }
template <int KEY>
void sortBy(QWidget* w) { of(w)->sortBy(KEY); }
template <Symmetry KIND>
void turn(QWidget* w) { of(w)->turnTree(KIND); }

bool real() { return database.tree.real; }
bool theoretical() { return !database.tree.real; }
bool movesShown() { return database.tree.format == TEXT_REMAINING_MOVES; }
bool playersShown() { return database.tree.format == TEXT_PLAYERS; }
template <int KEY>
bool sortedBy() { return database.tree.sort_key == KEY; }

// clang-format off
const CommandRow ROWS[] = {
    // id                       run                       enabled  checked          while pondering
    {CMD_DB_FILTER,             chooseGames,               nullptr, nullptr,         false},  // a modal dialog: never inside a search
    {CMD_DB_TAKE_GAME,          takeGame,                  nullptr, nullptr,         false},  // changes the game
    {CMD_DB_REAL_SCORES,        realScores,                nullptr, real,            true},
    {CMD_DB_THEORETICAL_SCORES, theoreticalScores,         nullptr, theoretical,     true},
    {CMD_DB_SHOW_MOVES,         showMoves,                 nullptr, movesShown,      true},
    {CMD_DB_SHOW_PLAYERS,       showPlayers,               nullptr, playersShown,    true},
    {CMD_DB_SORT_GAMES,         sortBy<SORT_BY_GAMES>,     nullptr, sortedBy<SORT_BY_GAMES>, true},
    {CMD_DB_SORT_WINS,          sortBy<SORT_BY_WINS>,      nullptr, sortedBy<SORT_BY_WINS>,  true},
    {CMD_DB_SORT_MEAN,          sortBy<SORT_BY_MEAN>,      nullptr, sortedBy<SORT_BY_MEAN>,  true},
    {CMD_DB_SORT_VALUE,         sortBy<SORT_BY_VALUE>,     nullptr, sortedBy<SORT_BY_VALUE>, true},
    {CMD_SYMMETRY_1,            turn<ROTATE_180>,          nullptr, nullptr,         true},
    {CMD_SYMMETRY_2,            turn<DIAGONAL>,            nullptr, nullptr,         true},
    {CMD_SYMMETRY_3,            turn<ANTI_DIAGONAL>,       nullptr, nullptr,         true},
};
// clang-format on

}  // namespace

std::span<const CommandRow> partiesCommands() {
    return ROWS;
}
