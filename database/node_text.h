// The text a tree item shows for a node, in UTF-8.
#pragma once

#include <string>

#include "database/opening_node.h"
#include "database/selection_state.h"

// The move ("D6"), then for kind 0 the single game's later moves (" C3 F4..."),
// for kind 1 ": black - white, 40-24, tournament, 1997", for kind 2 nothing.
std::string nodeText(const SelectionState& data, const OpeningNode& node, int kind);

// "black - white, 40-24, tournament, 1997" for one game of the selection.
std::string gameDescription(const SelectionState& data, int game);
