// The midgame search's transposition table: for a position (both colours'
// masks, the side to move first) and the line's incoming value b, bounds of
// the side to move's value at a remaining depth, and the move that last
// reached its goal there. Allocated once at the size the options ask for;
// shared by the threshold tests of a root move and the passes of a search.
// Entries of earlier searches count as empty, so that a search's answer and
// node count never depend on what ran before it (an abandoned search,
// another position). The master level keeps one search over consecutive
// moves of a game (engine/master_search.cpp).
//
// A node's value falls as b rises (each ply passes b on negated into the
// child's incoming value), so a lower bound found at b0 holds at any b <= b0
// and an upper bound at any b >= b0. Bounds count only within the pass they
// were found in (its depth and rules); the move counts for the whole search,
// as the first move to try.
#pragma once

#include <cstddef>
#include <cstdint>

#include "board/search_board.h"

struct TableEntry {
    std::uint64_t key;
    std::int32_t incoming;  // b of the bounds
    std::int32_t lower;     // the value is at least lower
    std::int32_t upper;     // and at most upper
    std::uint16_t search;
    std::uint8_t pass;
    std::uint8_t depth;
    std::uint8_t move;      // 0 when none
};

struct MidgameTable {
    TableEntry* entries = nullptr;  // buckets of two: the deeper entry, then the latest
    std::size_t bucket_mask = 0;
    std::size_t megabytes = 0;
    std::uint16_t search = 0;  // 0 marks entries never used
    std::uint8_t pass = 0;
};

extern MidgameTable midgameTable;

// Allocates a table of about megabytes MB (a power of two of buckets) when the
// size differs from the one held; 0 frees it. Without the memory the search
// runs without a table. Returns whether a table is in use.
bool sizeMidgameTable(int megabytes);
// Forgets every entry.
void clearMidgameTable();
// A new search: every entry counts as empty.
void newTableSearch();
// A new pass of the search: earlier bounds no longer count, their moves do.
void newTablePass();

inline bool tableInUse() { return midgameTable.entries != nullptr; }

// The key of the position with `mover`'s discs to move and `waiting`'s.
inline std::uint64_t positionKey(std::uint64_t mover, std::uint64_t waiting)
{
    const std::uint64_t own = mover * 0x9E3779B97F4A7C15ULL;
    const std::uint64_t other = waiting * 0xC2B2AE3D27D4EB4FULL;
    std::uint64_t h = own ^ ((other << 32) | (other >> 32));
    h ^= h >> 29;
    return h * 0xBF58476D1CE4E5B9ULL;
}

inline std::uint64_t positionKey(int x) { return positionKey(searchBoard.discs[x], searchBoard.discs[opponent(x)]); }

// The current search's entry for key, or null.
TableEntry* findEntry(std::uint64_t key);
// Starts loading key's bucket into the cache, for a findEntry soon after.
void prefetchEntry(std::uint64_t key);

// What a probe says about a test at goal g with incoming b: 1 reached,
// 0 not reached, -1 unknown.
inline int tableAnswer(const TableEntry& e, int depth, int b, int goal)
{
    if (e.pass != midgameTable.pass || e.depth != depth)
        return -1;
    if (b <= e.incoming && goal <= e.lower)
        return 1;
    if (b >= e.incoming && goal > e.upper)
        return 0;
    return -1;
}

// Records the answer of a test at goal with incoming b: reached means the
// value is at least goal, else below it. move is the move that reached (0 none).
void storeAnswer(std::uint64_t key, int depth, int b, int goal, bool reached, Square move);
