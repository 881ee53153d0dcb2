/*
 * Tests the block allocator behind the search tree: node sizes, zeroed memory, block changes,
 * exhaustion, collection and release. A node reference holds the block number, counted from 1, in
 * its upper 16 bits and the offset in its lower 16, which leaves 0 free to mean refusal.
 * Collection finds live nodes from the candidate lines in the report, so the fixture clears the
 * report around each test as well as resetting the arena.
 */
#include "engine/tree_arena.h"

#include <gtest/gtest.h>

#include "engine/report.h"

namespace {

constexpr int FRESH = ARENA_BLOCK_SIZE - ARENA_HEADER_SIZE;

class TreeArenaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(initialiseArena(), 0);
        resetArena();
        engineReport = EngineReport{};
    }
    void TearDown() override
    {
        engineReport = EngineReport{};
        resetArena();
    }

    // Allocates until the arena refuses; returns the last node handed out.
    static NodeRef exhaust()
    {
        NodeRef last = 0;
        while (const NodeRef ref = allocateNode(100))
            last = ref;
        return last;
    }
};

TEST_F(TreeArenaTest, NodeSizesFollowTheirPairCount)
{
    // A node takes 4 bytes plus 8 per pair, with room for at least one pair: 8 pairs give 68
    // bytes, while 0 and -3 give 12 like a single pair.
    const struct {
        int pairs;
        int bytes;
    } cases[] = {{0, 12}, {1, 12}, {-3, 12}, {8, 68}, {2, 20}};
    for (const auto& c : cases) {
        const int before = arenaFreeBytes();
        ASSERT_NE(allocateNode(c.pairs), 0u);
        EXPECT_EQ(before - arenaFreeBytes(), c.bytes) << c.pairs << " pairs";
    }
}

TEST_F(TreeArenaTest, NodesAreZeroAndDoNotOverlap)
{
    EXPECT_EQ(arenaFreeBytes(), FRESH);
    TreeNode* a = treeNode(allocateNode(2));
    TreeNode* b = treeNode(allocateNode(1));
    EXPECT_EQ(a->count, 0);
    EXPECT_EQ(pairsOf(a)[1].child, 0u);
    EXPECT_EQ(reinterpret_cast<char*>(b) - reinterpret_cast<char*>(a), 20);
    a->count = 2;
    // Writes to the last pair of the first node, right before the second; one byte too few in the
    // node size would let the two overlap.
    pairsOf(a)[1].square = 80;
    EXPECT_EQ(b->count, 0);
}

TEST_F(TreeArenaTest, ResetZeroesTheFirstBlockAgain)
{
    TreeNode* node = treeNode(allocateNode(3));
    // Dirties the node, so that the zeroes seen after the reset come from the reset and not from
    // untouched memory.
    node->count = 3;
    pairsOf(node)[2].square = 44;
    resetArena();
    TreeNode* again = treeNode(allocateNode(3));
    EXPECT_EQ(again, node);
    EXPECT_EQ(again->count, 0);
    EXPECT_EQ(pairsOf(again)[2].square, 0);
    EXPECT_EQ(arenaFreeBytes(), FRESH - 28);
}

TEST_F(TreeArenaTest, ANodeNeverSpansTwoBlocks)
{
    // 804 bytes per node: 81 fit in a block (65124), the 82nd starts the next.
    for (int i = 0; i < 81; ++i)
        allocateNode(100);
    EXPECT_EQ(arena.block_count, 1);
    const NodeRef next = allocateNode(100);
    EXPECT_EQ(arena.block_count, 2);
    // The lower half of the reference is the offset in the block, so the first node sits directly
    // behind the header.
    EXPECT_EQ(next & 0xffff, static_cast<unsigned>(ARENA_HEADER_SIZE));
    EXPECT_EQ(arenaFreeBytes(), FRESH - 804);
}

TEST_F(TreeArenaTest, ExhaustionAtSixtyFiveBlocksSetsTheFullFlag)
{
    exhaust();
    EXPECT_EQ(arena.block_count, ARENA_MAX_BLOCKS);
    EXPECT_TRUE(arena.full);
    // What still fits in the current block is handed out; more is refused.
    const int left = arenaFreeBytes();
    EXPECT_LT(left, 804);
    if (left >= 12) {
        EXPECT_NE(allocateNode(0), 0u);
    }
    while (arenaFreeBytes() >= 12)
        allocateNode(0);
    EXPECT_EQ(allocateNode(0), 0u);

    resetArena();
    EXPECT_FALSE(arena.full);
    EXPECT_EQ(arena.block_count, 1);
    EXPECT_NE(allocateNode(100), 0u);
}

TEST_F(TreeArenaTest, CollectionKeepsTheBlocksOfLiveTrees)
{
    // A root in block 1 whose child lives in block 3; blocks 2 and 4 hold garbage.
    const auto fillBlock = [] {
        // The node that no longer fits opens the next block, so the helper returns with one node
        // already in the new block.
        const int blocks = arena.block_count;
        while (arena.block_count == blocks)
            allocateNode(100);
    };
    const NodeRef root = allocateNode(2);
    fillBlock();  // now in block 2
    fillBlock();  // now in block 3
    const NodeRef child = allocateNode(1);
    fillBlock();  // now in block 4
    ASSERT_EQ(arena.block_count, 4);
    TreeNode* rootNode = treeNode(root);
    // Allocation leaves the count at 0, so the counts are set by hand to make the pairs part of
    // the tree. The child hangs on the second pair, so looking at the first alone would lose block
    // 3.
    rootNode->count = 2;
    pairsOf(rootNode)[1] = {44, child};
    treeNode(child)->count = 1;
    pairsOf(treeNode(child))[0].square = 53;
    engineReport.candidate_count = 1;
    engineReport.candidates[0].line = rootNode;

    collectArena();
    // Blocks 1 and 3 remain. The child's reference still leads to its square, so the kept blocks
    // are neither moved nor renumbered.
    EXPECT_EQ(arena.block_count, 2);
    EXPECT_FALSE(arena.full);
    EXPECT_EQ(pairsOf(treeNode(pairsOf(rootNode)[1].child))[0].square, 53);
    // Allocation goes on in the block of the child, the last one kept.
    EXPECT_EQ(allocateNode(0) >> 16, child >> 16);
}

TEST_F(TreeArenaTest, CollectionOfUnreachableBlocksContinuesInTheFirst)
{
    exhaust();
    ASSERT_TRUE(arena.full);
    // With no candidates nothing is reachable. The first block is kept all the same, with its fill
    // level, so new nodes go behind the old 81 and do not reuse their space.
    engineReport.candidate_count = 0;
    collectArena();
    EXPECT_EQ(arena.block_count, 1);
    EXPECT_FALSE(arena.full);
    // The first block was filled before the others were added: 81 nodes of 804 bytes.
    EXPECT_EQ(arenaFreeBytes(), FRESH - 81 * 804);
    const NodeRef next = allocateNode(8);
    ASSERT_NE(next, 0u);
    EXPECT_EQ(next >> 16, 1u);
    EXPECT_EQ(next & 0xffff, static_cast<unsigned>(ARENA_HEADER_SIZE + 81 * 804));
    EXPECT_EQ(arenaFreeBytes(), FRESH - 81 * 804 - 68);
}

TEST_F(TreeArenaTest, ReleaseLeavesNothingToAllocateUntilInitialised)
{
    allocateNode(5);
    releaseArena();
    EXPECT_EQ(arena.block_count, 0);
    EXPECT_TRUE(arena.full);
    EXPECT_EQ(allocateNode(1), 0u);
    // Collecting and resetting must cope with having no blocks, and neither brings one back; only
    // initialiseArena does.
    collectArena();
    resetArena();
    EXPECT_EQ(allocateNode(1), 0u);
    ASSERT_EQ(initialiseArena(), 0);
    EXPECT_EQ(arena.block_count, 1);
    EXPECT_NE(allocateNode(1), 0u);
}

}  // namespace
