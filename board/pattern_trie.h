// Pattern tries: one set of nodes holding two tries, one per colour.
//
//   TrieNode: entries 0..2 = first half (WHITE reads 1 as own),
//             entries 3..5 = second half (BLACK: the first half with 1 and 2 exchanged)
//
// A half is indexed by the board value (0 empty, 1 WHITE, 2 BLACK) of the next
// square of the line. Inner entries point at the same half of a child node;
// at the last level they point at the leaf. A null entry: no pattern covers
// that prefix. A lookup costs one indexed load per square.
#pragma once

#include <cstdint>

#include "board/position.h"

struct TrieNode {
    void* entries[6];
};

using TrieHalf = void**;

struct PatternTrie {
    TrieNode root;        // static storage; only the nodes below it are allocated
    int depth;            // the pattern length
    const void* table;    // the table it was built from
};

inline TrieHalf rootHalf(PatternTrie& trie, int colour)
{
    return colour == WHITE ? &trie.root.entries[0] : &trie.root.entries[3];
}

// Follows the line through the trie; cellAt(i) gives the board value of the
// i-th square. Returns the leaf, or nullptr when no pattern covers the line.
template <typename CellAt>
inline const void* lookupLine(TrieHalf half, int depth, CellAt cellAt)
{
    void* entry = nullptr;
    for (int i = 0; i < depth; ++i) {
        entry = half[cellAt(i)];
        if (entry == nullptr)
            return nullptr;
        half = static_cast<TrieHalf>(entry);
    }
    return entry;
}

// Enters one pattern (symbol bytes 0..3, own = WHITE) below a first half;
// the second halves get the colour-swapped pattern. 0, or 4 when a node
// cannot be allocated.
int insertPattern(TrieHalf half, int depth, const std::int8_t* pattern, void* leaf);
// Frees every node below the root; the root is cleared, not freed.
void freePatternTrie(TrieNode& root, int depth);
