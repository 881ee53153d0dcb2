/*
 * Hands out zeroed tree nodes by advancing an offset through a chain of heap blocks, and turns the
 * references it returns back into addresses. Allocation works only after initialiseArena has
 * succeeded; when a node does not fit the current block, a new block is linked behind it.
 * References name blocks by table slot, so a collection leaves those into kept blocks valid, while
 * a reset or release ends them all.
 */
#include "engine/tree_arena.h"

#include <cstdlib>
#include <cstring>

#include "engine/report.h"
#include "lang/ids.h"

// One block:
//
//   byte 0           4              8              12                 65520
//        | next_free | free_bytes   | next_block   | nodes ...          |
//
// next_free is the byte offset of the first free byte (12 when fresh),
// free_bytes what is left after it (65508 when fresh), next_block the slot
// of the following block of the list or -1.
struct ArenaBlock {
    std::uint32_t next_free;
    std::int32_t free_bytes;
    std::int32_t next_block;
    std::uint8_t data[ARENA_BLOCK_SIZE - ARENA_HEADER_SIZE];
};
static_assert(sizeof(ArenaBlock) == ARENA_BLOCK_SIZE);
static_assert(ARENA_BLOCK_SIZE <= 0x10000, "node offsets must fit 16 bits");

ArenaState arena = {0, -1, -1, true};

namespace {

ArenaBlock* slots[ARENA_MAX_BLOCKS] = {};

constexpr int FRESH_FREE_BYTES = ARENA_BLOCK_SIZE - ARENA_HEADER_SIZE;

// Leaves the node bytes as they are; they are zeroed by calloc for a new block and by resetArena
// for a reused one.
void makeFresh(ArenaBlock& block)
{
    block.next_free = ARENA_HEADER_SIZE;
    block.free_bytes = FRESH_FREE_BYTES;
    block.next_block = -1;
}

// Takes the lowest empty slot, or gives -1 when the table is full or memory runs out. Linking and
// counting the block is left to the caller.
int obtainBlock()
{
    int slot = 0;
    while (slot < ARENA_MAX_BLOCKS && slots[slot])
        ++slot;
    if (slot == ARENA_MAX_BLOCKS)
        return -1;
    auto* block = static_cast<ArenaBlock*>(std::calloc(1, sizeof(ArenaBlock)));
    if (!block)
        return -1;
    makeFresh(*block);
    slots[slot] = block;
    return slot;
}

void freeBlock(int slot)
{
    std::free(slots[slot]);
    slots[slot] = nullptr;
}

NodeRef carve(int slot, int size)
{
    ArenaBlock& block = *slots[slot];
    // Adding 1 to the slot keeps 0 free to mean unexplored: the first node of slot 0 gets 0x1000C.
    const NodeRef ref = static_cast<NodeRef>((slot + 1) << 16) | block.next_free;
    block.next_free += static_cast<std::uint32_t>(size);
    block.free_bytes -= size;
    return ref;
}

// Candidates hold plain pointers, not references, so the slot has to be found by address.
int slotContaining(const TreeNode* node)
{
    const auto* address = reinterpret_cast<const std::uint8_t*>(node);
    for (int slot = 0; slot < ARENA_MAX_BLOCKS; ++slot) {
        const auto* start = reinterpret_cast<const std::uint8_t*>(slots[slot]);
        if (start && address >= start && address < start + ARENA_BLOCK_SIZE)
            return slot;
    }
    return -1;
}

void markTree(const TreeNode* node, int slot, bool (&marked)[ARENA_MAX_BLOCKS])
{
    marked[slot] = true;
    // A pass node has count 0 but still owns one pair, and skipping it would lose the subtree
    // after the pass.
    const int pairs = node->count > 0 ? node->count : 1;
    const TreePair* pair = pairsOf(const_cast<TreeNode*>(node));
    for (int i = 0; i < pairs; ++i)
        if (pair[i].child)
            markTree(treeNode(pair[i].child), static_cast<int>(pair[i].child >> 16) - 1, marked);
}

}  // namespace

int initialiseArena()
{
    if (arena.first < 0) {
        const int slot = obtainBlock();
        if (slot < 0)
            return ERROR_MEMORY;
        arena.first = arena.current = slot;
        arena.block_count = 1;
    }
    arena.full = false;
    return 0;
}

NodeRef allocateNode(int n)
{
    // Three pairs take 28 bytes.
    const int size = n <= 0 ? 12 : 4 + 8 * n;
    if (arena.current >= 0 && slots[arena.current]->free_bytes >= size)
        return carve(arena.current, size);
    // full is also true while there is no block, so the link below never indexes slots with -1.
    if (arena.full)
        return 0;
    const int slot = arena.block_count > ARENA_MAX_BLOCKS - 1 ? -1 : obtainBlock();
    if (slot < 0) {
        arena.full = true;
        return 0;
    }
    slots[arena.current]->next_block = slot;
    arena.current = slot;
    ++arena.block_count;
    return carve(slot, size);
}

// ref must not be 0, whose slot would come out below the table.
TreeNode* treeNode(NodeRef ref)
{
    return reinterpret_cast<TreeNode*>(reinterpret_cast<std::uint8_t*>(slots[(ref >> 16) - 1]) + (ref & 0xffff));
}

void resetArena()
{
    if (arena.first < 0)
        return;
    ArenaBlock& first = *slots[arena.first];
    for (int slot = first.next_block; slot >= 0;) {
        const int next = slots[slot]->next_block;
        freeBlock(slot);
        --arena.block_count;
        slot = next;
    }
    makeFresh(first);
    std::memset(first.data, 0, sizeof first.data);
    arena.current = arena.first;
    arena.full = false;
}

void collectArena()
{
    if (arena.first < 0)
        return;
    bool marked[ARENA_MAX_BLOCKS] = {};
    for (int i = 0; i < engineReport.candidate_count; ++i) {
        const TreeNode* line = engineReport.candidates[i].line;
        if (!line)
            continue;
        const int slot = slotContaining(line);
        if (slot >= 0)
            markTree(line, slot, marked);
    }
    // The first block stays even when unmarked, since the list and resetArena start from it.
    int kept = 1;
    int last = arena.first;
    for (int slot = slots[arena.first]->next_block; slot >= 0;) {
        const int next = slots[slot]->next_block;
        if (marked[slot]) {
            slots[last]->next_block = slot;
            last = slot;
            ++kept;
        } else {
            freeBlock(slot);
        }
        slot = next;
    }
    slots[last]->next_block = -1;
    // Allocation resumes in the last kept block, whose unused tail is still zero.
    if (kept < arena.block_count) {
        arena.current = last;
        arena.block_count = kept;
        arena.full = false;
    }
}

void releaseArena()
{
    for (int slot = 0; slot < ARENA_MAX_BLOCKS; ++slot)
        if (slots[slot])
            freeBlock(slot);
    arena = {0, -1, -1, true};
}

int arenaFreeBytes() { return arena.current >= 0 ? slots[arena.current]->free_bytes : 0; }
