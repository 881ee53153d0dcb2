// The game list dialog LISTER_PARTIES (template 22): the games behind one
// node of the opening tree in six sortable columns; choosing one asks the
// database window to open the tree along it.
#pragma once

#include "database/opening_node.h"

class QWidget;

inline constexpr int ID_GAME_LIST_LINE = 2200;
inline constexpr int ID_GAME_LIST = 2201;

// For the node with that handle in the database's tree; a row clicked, or
// OK with a row selected, posts the select-a-game request to `window`.
void LISTER_PARTIES(QWidget* window, NodeHandle node);
