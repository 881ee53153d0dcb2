/*
 * Overwrites the loaded inner-edge table with new rows, so that a rule can be tried without
 * rebuilding the program. Each row is written as given and mirrored, and buildEdgeLines runs once
 * after the last one. If a leaf is missing the function stops, with earlier rows already changed.
 */
#include "tools/fit_inner_edge/table_install.h"

#include <cstdint>

#include "board/edge_knowledge.h"
#include "board/edge_lines.h"
#include "board/edge_tables.h"

namespace {

using inner_edge::LENGTH;

bool writeLeaf(const inner_edge::Row& row, bool reversed)
{
    // Pattern and values go through the same mapping, so a value stays with its square when the
    // line is mirrored.
    const auto at = [reversed](int i) { return reversed ? LENGTH - 1 - i : i; };
    const void* leaf = lookupLine(rootHalf(innerEdgeTrie, WHITE), LENGTH,
                                  [&](int i) { return patternSymbol(row.pattern[static_cast<std::size_t>(at(i))]); });
    if (leaf == nullptr)
        return false;
    // The leaves are the loader's own heap blocks, writable; the trie only hands them out as const.
    auto* values = const_cast<std::int8_t*>(priorityLeaf(leaf));
    for (int k = 0; k < LENGTH; ++k)
        values[k] = static_cast<std::int8_t>(row.values[static_cast<std::size_t>(at(k))]);
    return true;
}

}  // namespace

bool installInnerEdgeRows(const std::vector<inner_edge::Row>& rows)
{
    for (const inner_edge::Row& row : rows)
        if (!writeLeaf(row, false) || !writeLeaf(row, true))
            return false;
    buildEdgeLines();
    return true;
}
