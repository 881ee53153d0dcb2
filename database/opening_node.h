// One item of the opening tree: a move reached by at least one selected game,
// with the statistics of the games through it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/position.h"

enum NodeTextKind : int {
    TEXT_REMAINING_MOVES = 0,  // single game: its moves after this one
    TEXT_PLAYERS = 1,  // single game: players, result, tournament, year
    TEXT_MOVE_ONLY = 2,  // several games
};

// Names a node for as long as it lives; a handle is never given twice in a
// tree, so a stale one finds nothing (findNode) instead of freed memory.
using NodeHandle = std::uint64_t;

struct OpeningNode {
    NodeHandle handle = 0;
    Position position{};  // after this move, in display orientation
    Square square = 0;  // this move in display orientation
    int depth = 0;  // moves from the start up to this one; the root has 1
    int mover = 0;  // colour that played this move
    Symmetry symmetry = IDENTITY;  // stored square -> display square
    int first = 0, last = 0;  // games through this node in the sorted selection
    std::int32_t wins_real = 0, wins_theoretical = 0;  // won by mover
    std::int32_t sum_real = 0, sum_theoretical = 0;  // mover's disc counts
    std::int64_t sumsq_real = 0, sumsq_theoretical = 0;  // and their squares
    int value = 0;  // tree value for mover, final disc difference
    int text_kind = TEXT_MOVE_ONLY;
    bool can_have_children = false;
    bool expanded = false;  // children are present and shown
    std::string text;  // UTF-8
    OpeningNode* parent = nullptr;
    std::vector<std::unique_ptr<OpeningNode>> children;
};

inline int nodeGameCount(const OpeningNode& node) { return node.last - node.first + 1; }
