// The rows of the game list dialog: the games of one node, their texts and
// the orders its column headings sort by.
#pragma once

#include <string>
#include <vector>

#include "database/opening_tree.h"

inline constexpr int GAME_LIST_LIMIT = 500;

enum GameListColumn : int {
    LIST_MOVES = 0,
    LIST_BLACK = 1,
    LIST_WHITE = 2,
    LIST_SCORE = 3,
    LIST_TOURNAMENT = 4,
    LIST_YEAR = 5,
};

// The node's first games, at most GAME_LIST_LIMIT, as selection indices.
std::vector<int> gameListRows(const OpeningNode& node);

// A cell's text (UTF-8): the moves after the node's, the players, "40-24",
// the tournament, the year.
std::string gameListText(const OpeningTree& tree, const OpeningNode& node, int game, int column);

// Sorts the rows by a column: moves by their bytes, names without regard to
// case, score and year increasing. Equal rows keep their order.
void sortGameList(const SelectionState& data, std::vector<int>& rows, int column);
