/*
 * Turns the constant pattern tables into tries whose leaves point at the values of the matching
 * row. Priority values are copied into one heap block per table, while the stable-edge leaves
 * point into the table itself. Loading starts with a release, fills the priority tries and then
 * the stable one, and derives the line tables from them before it sets the loaded flag. Trie nodes
 * and leaf blocks are freed in separate steps.
 */
#include "board/edge_knowledge.h"

#include <algorithm>
#include <new>
#include <span>

#include "board/edge_lines.h"
#include "board/edge_tables.h"
#include "lang/ids.h"

// The number in each initialiser is the trie's depth: the count of squares in a pattern, and so of
// characters read from each row.
PatternTrie cornerQuadTrie{{}, 4, &CORNER_QUAD_PATTERNS};
PatternTrie innerEdgeTrie{{}, 6, &INNER_EDGE_PATTERNS};
PatternTrie fullEdgeTrie{{}, 8, &FULL_EDGE_PATTERNS};
PatternTrie diagonalTrie{{}, 6, &DIAGONAL_PATTERNS};
PatternTrie cornerZoneTrie{{}, 9, &CORNER_ZONE_PATTERNS};
PatternTrie stableEdgeTrie{{}, 8, &STABLE_EDGE_PATTERNS};

int edgeKnowledgeLoaded = 0;

namespace {

struct PriorityTableLoad {
    PatternTrie& trie;
    std::span<const PriorityPatternRow> rows;
    // Values copied from each row, which is also the distance between neighbouring leaves in the
    // block.
    int valueCount;
    // Whether each row is also entered as seen from the other end of the line.
    bool bothWays;
};

// In loading order.
const PriorityTableLoad PRIORITY_LOADS[] = {
    {innerEdgeTrie, INNER_EDGE_PATTERNS, 6, true},
    {fullEdgeTrie, FULL_EDGE_PATTERNS, 8, true},
    {cornerQuadTrie, CORNER_QUAD_PATTERNS, 3, false},
    {diagonalTrie, DIAGONAL_PATTERNS, 2, true},
    {cornerZoneTrie, CORNER_ZONE_PATTERNS, 5, false},
};
constexpr int PRIORITY_TABLE_COUNT = std::size(PRIORITY_LOADS);

// Owns the leaves of the priority tries, one block per entry of PRIORITY_LOADS; nullptr while
// nothing is loaded.
std::int8_t* leafBlocks[PRIORITY_TABLE_COUNT] = {};

using PatternBytes = std::array<std::int8_t, 9>;

// Converts the first `depth` characters to symbols, last one first when reversed: at depth 4, byte
// 0 then comes from character 3. Bytes past the depth stay 0.
PatternBytes patternBytes(const char* pattern, int depth, bool reversed)
{
    PatternBytes bytes{};
    for (int i = 0; i < depth; ++i)
        bytes[i] = static_cast<std::int8_t>(patternSymbol(pattern[reversed ? depth - 1 - i : i]));
    return bytes;
}

int enterRow(PatternTrie& trie, const char* pattern, bool reversed, void* leaf)
{
    const PatternBytes bytes = patternBytes(pattern, trie.depth, reversed);
    return insertPattern(&trie.root.entries[0], trie.depth, bytes.data(), leaf);
}

int loadPriorityTable(const PriorityTableLoad& load, std::int8_t*& block)
{
    const int leaves = static_cast<int>(load.rows.size()) * (load.bothWays ? 2 : 1);
    // `block` refers to the caller's leafBlocks entry, so the memory can still be released when a
    // later insertion fails. Ten rows of six values entered both ways would take 120 bytes.
    block = new (std::nothrow) std::int8_t[leaves * load.valueCount]();
    if (block == nullptr)
        return ERROR_MEMORY;
    std::int8_t* leaf = block;
    for (const PriorityPatternRow& row : load.rows) {
        std::copy_n(row.values.begin(), load.valueCount, leaf);
        if (enterRow(load.trie, row.pattern, false, leaf) != 0)
            return ERROR_MEMORY;
        leaf += load.valueCount;
        if (!load.bothWays)
            continue;
        // A mirrored pattern needs mirrored values: the value for the first square goes to the
        // last, so the two diagonal values simply swap.
        std::reverse_copy(row.values.begin(), row.values.begin() + load.valueCount, leaf);
        if (enterRow(load.trie, row.pattern, true, leaf) != 0)
            return ERROR_MEMORY;
        leaf += load.valueCount;
    }
    return 0;
}

int loadStableTable()
{
    for (const StablePatternRow& row : STABLE_EDGE_PATTERNS) {
        // The leaf is the row's own count, shared by both directions and never written.
        void* leaf = const_cast<std::int32_t*>(&row.count);
        if (enterRow(stableEdgeTrie, row.pattern, false, leaf) != 0 ||
            enterRow(stableEdgeTrie, row.pattern, true, leaf) != 0)
            return ERROR_MEMORY;
    }
    return 0;
}

}  // namespace

int loadEdgeKnowledge()
{
    // Starting from empty tries and blocks makes a repeated call, or one after a failure, free of
    // remains.
    releaseEdgeKnowledge();
    for (int t = 0; t < PRIORITY_TABLE_COUNT; ++t)
        if (loadPriorityTable(PRIORITY_LOADS[t], leafBlocks[t]) != 0)
            return ERROR_MEMORY;
    if (loadStableTable() != 0)
        return ERROR_MEMORY;
    // This reads the priority tries, so they must be complete by now. The flag follows last, which
    // keeps it 0 on each early return.
    buildEdgeLines();
    edgeKnowledgeLoaded = 1;
    return 0;
}

void freePatternLeaves()
{
    for (std::int8_t*& block : leafBlocks) {
        delete[] block;
        // Clearing the pointer lets a second release pass without freeing the block twice.
        block = nullptr;
    }
}

void releaseEdgeKnowledge()
{
    for (PatternTrie* trie : {&cornerQuadTrie, &innerEdgeTrie, &fullEdgeTrie, &diagonalTrie, &cornerZoneTrie,
                              &stableEdgeTrie})
        freePatternTrie(trie->root, trie->depth);
    freePatternLeaves();
    edgeKnowledgeLoaded = 0;
}
