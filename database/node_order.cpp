/*
 * Ranks nodes by depth, then by an integer measure, larger first.
 */
#include "database/node_order.h"

#include <cstdint>

namespace {

std::int64_t measure(const OpeningNode& node, int key, bool real)
{
    const std::int64_t games = nodeGameCount(node);
    switch (key) {
    // Three wins in four games give 3 * 1024 / 4 = 768. The product is 64-bit to avoid overflow,
    // and the division relies on a node having at least one game.
    case 1: return (real ? node.wins_real : node.wins_theoretical) * std::int64_t{1024} / games;
    case 2: return (real ? node.sum_real : node.sum_theoretical) * std::int64_t{16} / games;
    case 3: return node.value;
    default: return games;
    }
}

}  // namespace

int compareNodes(const OpeningNode& a, const OpeningNode& b, int key, bool real)
{
    if (a.depth != b.depth)
        return a.depth < b.depth ? -1 : 1;
    const std::int64_t x = measure(a, key, real), y = measure(b, key, real);
    if (x != y)
        return x > y ? -1 : 1;
    return 0;
}
