// Statistics and the negamax value of the tree of games through a node.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "board/position.h"
#include "database/game_selection.h"
#include "database/opening_node.h"

// Games at or beyond this depth are not searched further by the tree value.
inline constexpr int VALUE_DEPTH_LIMIT = 43;

// The last game of the group that starts at game j: the games j.. whose move
// at `index` equals game j's; the selection is sorted, so they are adjacent.
int groupEnd(const GameSelection& games, int index, int j, int last);

// A colour's final disc count from Black's stored score.
inline int discsFor(int colour, int black_score)
{
    return colour == BLACK ? black_score : 64 - black_score;
}

// Wins, sums and sums of squares of node.mover over node.first..node.last.
void computeStatistics(const GameSelection& games, OpeningNode& node);

// Values found so far, by colour, depth and game range, for the first
// MEMO_DEPTH levels. The value of a range does not depend on the tree's
// orientation, so a tree keeps them until its games or first mover change:
// the values a node's creation found for its subtrees make opening it cheap.
inline constexpr int MEMO_DEPTH = 6;
struct TreeValueMemo {
    std::unordered_map<std::uint64_t, int> values;
};

// Value for `colour` to move in `position`, at depth `depth`, over games
// [first, last], every stored move mapped by `symmetry`; -64..64.
int treeValue(const GameSelection& games, int colour, const Position& position, int depth,
              int first, int last, Symmetry symmetry, TreeValueMemo* memo = nullptr);
