#include "board/pattern_trie.h"

#include <new>

#include "board/edge_tables.h"

namespace {

constexpr int swapColours(int v) { return v == 0 ? 0 : 3 - v; }

// Sets the entry for board value v (own = WHITE) in the first half and its
// colour-swapped twin in the second half.
void setEntry(TrieHalf first, int v, void* firstTarget, void* secondTarget)
{
    first[v] = firstTarget;
    first[3 + swapColours(v)] = secondTarget;
}

}  // namespace

int insertPattern(TrieHalf half, int depth, const std::int8_t* pattern, void* leaf)
{
    const int symbol = pattern[0];
    const int from = symbol == SYMBOL_ANY ? 0 : symbol;
    const int to = symbol == SYMBOL_ANY ? 2 : symbol;
    if (depth == 1) {
        for (int v = from; v <= to; ++v)
            if (symbol != SYMBOL_ANY || half[v] == nullptr)
                setEntry(half, v, leaf, leaf);
        return 0;
    }
    for (int v = from; v <= to; ++v) {
        if (half[v] == nullptr) {
            TrieNode* child = new (std::nothrow) TrieNode{};
            if (child == nullptr)
                return 4;
            setEntry(half, v, &child->entries[0], &child->entries[3]);
        }
        const int result = insertPattern(static_cast<TrieHalf>(half[v]), depth - 1, pattern + 1, leaf);
        if (result != 0)
            return result;
    }
    return 0;
}

void freePatternTrie(TrieNode& root, int depth)
{
    if (depth > 1) {
        for (int v = 0; v < 3; ++v) {
            if (root.entries[v] == nullptr)
                continue;
            // A first-half entry is the address of the child's first entry, i.e. the child.
            TrieNode* child = reinterpret_cast<TrieNode*>(static_cast<TrieHalf>(root.entries[v]));
            freePatternTrie(*child, depth - 1);
            delete child;
        }
    }
    root = TrieNode{};
}
