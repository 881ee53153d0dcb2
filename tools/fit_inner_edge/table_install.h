// Puts a candidate inner-edge table into the engine's loaded tables in place
// of the compiled one, so the evaluation can be measured without rebuilding.
#pragma once

#include <vector>

#include "tools/gen_inner_edge/inner_edge_rule.h"

// Writes the rows' values into the inner-edge trie's leaves, as
// loadEdgeKnowledge would have entered them (each row, then its reversal),
// and rebuilds the line tables the priorities are read from. The tables must
// be loaded; false when a row's pattern has no leaf.
bool installInnerEdgeRows(const std::vector<inner_edge::Row>& rows);
