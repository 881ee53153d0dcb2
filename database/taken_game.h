// What taking a node's game into the session hands over: the moves in
// stored orientation and the title.
#pragma once

#include <string>
#include <vector>

#include "database/opening_tree.h"

inline constexpr int TAKEN_TITLE_LIMIT = 78;  // bytes, cut at a character boundary

struct TakenGame {
    std::vector<Square> moves;  // the whole kept game, or the line up to the node
    std::string title;  // UTF-8; empty for a node of several games
};

// A single-game node gives its game and "black - white, 40-24, tournament,
// 1997"; a node of several games gives the first `depth` moves of its first
// game and no title.
TakenGame takenGame(const OpeningTree& tree, const OpeningNode& node);

// The text cut to at most `limit` bytes without splitting a UTF-8 character.
std::string cutUtf8(const std::string& text, std::size_t limit);
