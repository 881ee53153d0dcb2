// The six pattern tries built from the edge tables, once per run.
#pragma once

#include "board/pattern_trie.h"

extern PatternTrie cornerQuadTrie;
extern PatternTrie innerEdgeTrie;
extern PatternTrie fullEdgeTrie;
extern PatternTrie diagonalTrie;
extern PatternTrie cornerZoneTrie;
extern PatternTrie stableEdgeTrie;

// 1 once all six tries are built.
extern int edgeKnowledgeLoaded;

// Builds the six tries; 0, or 4 when memory runs out (edgeKnowledgeLoaded
// stays 0). What an earlier failed call left is freed first.
int loadEdgeKnowledge();
// Frees the five leaf blocks of the priority tables.
void freePatternLeaves();
// Frees the six tries and the leaf blocks and clears edgeKnowledgeLoaded.
void releaseEdgeKnowledge();

// Leaf of a priority trie: the new priorities of the squares the table re-prioritises.
inline const std::int8_t* priorityLeaf(const void* leaf) { return static_cast<const std::int8_t*>(leaf); }
// Leaf of the stable-edge trie: the row's count.
inline int stableLeaf(const void* leaf) { return *static_cast<const std::int32_t*>(leaf); }
