// The search tree's memory: nodes carved from a list of large zero-filled
// blocks, given back only wholesale (reset, or a collection of the blocks
// no candidate's tree reaches).
//
// A node is count pairs after a 32-bit count, 4 + 8n bytes, never spanning
// two blocks. A node with count 0 (the side to move must pass) still holds
// one pair, whose child is the subtree after the pass:
//
//   byte 0        4               8              12            4 + 8n
//        | count  | square pair 0 | child pair 0 | square pair 1 | ...
//
// Children are 32-bit references rather than pointers, so a pair stays
// 8 bytes on a 64-bit machine: (block slot + 1) << 16 | byte offset of the
// node inside its block; 0 means the move has not been explored yet.
#pragma once

#include <cstdint>

using NodeRef = std::uint32_t;

struct TreePair {
    std::int32_t square;
    NodeRef child;
};
static_assert(sizeof(TreePair) == 8);

struct TreeNode {
    std::int32_t count;
    // count pairs follow (one when count is 0); see pairsOf.
};
static_assert(sizeof(TreeNode) == 4);

inline TreePair* pairsOf(TreeNode* node) { return reinterpret_cast<TreePair*>(node + 1); }

inline constexpr int ARENA_BLOCK_SIZE = 65520;
inline constexpr int ARENA_HEADER_SIZE = 12;
inline constexpr int ARENA_MAX_BLOCKS = 65;  // a block is added only while there are at most 64

struct ArenaState {
    int block_count;
    int first;    // slot of the first block, -1 when there is none
    int current;  // slot of the block allocations come from
    bool full;    // no further block may be obtained
};

extern ArenaState arena;

// 0, or 4 when the first block cannot be obtained.
int initialiseArena();
// A zeroed node with room for n pairs (one when n <= 0), or 0 when the arena
// is exhausted.
NodeRef allocateNode(int n);
TreeNode* treeNode(NodeRef ref);
// The node at ref (allocated for count pairs) holding the squares in order,
// none of them explored yet.
inline TreeNode* nodeWithSquares(NodeRef ref, const std::uint8_t* squares, int count)
{
    TreeNode* node = treeNode(ref);
    node->count = count;
    TreePair* pairs = pairsOf(node);
    for (int k = 0; k < count; ++k)
        pairs[k].square = squares[k];
    return node;
}
void resetArena();
// Frees every block that holds no node reachable from the lines of the
// report's candidates.
void collectArena();
void releaseArena();

// Bytes still free in the current block; 0 when there is no block.
int arenaFreeBytes();
