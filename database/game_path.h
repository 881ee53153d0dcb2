// Moving through the tree along the games: what the small board may go to
// from a node, and the path of one game below a node.
#pragma once

#include <string>

#include "database/opening_tree.h"

// Whether a group of the node's games continues with `square` (display
// orientation): the node can have children and one of its games' moves at
// index `depth` maps to that square.
bool continuesWith(const OpeningTree& tree, const OpeningNode& node, Square square);

// The child whose move is `square`, or null.
OpeningNode* childWithSquare(const OpeningNode& node, Square square);

// Opens the nodes along game `first + offset` of the node, as far as the tree
// goes, and selects the last node reached, which it returns. An offset
// outside the node's games changes nothing and returns null.
OpeningNode* openGamePath(OpeningTree& tree, OpeningNode& node, int offset);

// Moves from..to-1 of game `game`, each mapped by the node's symmetry and
// followed by a space ("F5 D6 C3 "); a move of 0 ends the text.
std::string gameLineText(const OpeningTree& tree, const OpeningNode& node, int game, int from, int to);
