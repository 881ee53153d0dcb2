// The order of nodes in the tree and in the statistics list.
#pragma once

#include "database/opening_node.h"

// Negative when a comes first: smaller depth first, then the key's measure,
// larger first (0 games, 1 wins per 1024 games, 2 mean disc count in
// sixteenths, 3 value; 1 and 2 over real scores when `real`). 0 when equal.
int compareNodes(const OpeningNode& a, const OpeningNode& b, int key, bool real);
