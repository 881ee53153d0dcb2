/*
 * Keeps the threshold search's answers in a hash table of two-entry buckets, one cache line each.
 * Each entry brackets a position's value between a lower and an upper bound, which successive
 * yes/no answers tighten, and may hold a move. Entries are stamped with the search and pass that
 * wrote them, so raising a counter ages the whole table without touching memory. The table must be
 * allocated before lookups and stores, which do not test for it.
 */
#include "engine/midgame_table.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

MidgameTable midgameTable;

namespace {

constexpr std::size_t BUCKET = 2;
// A bucket takes a whole cache line (its two entries and padding), so that
// a probe reads one line; the table's pages are huge where the system
// allows, so that the probes scattered over it miss the address cache less.
constexpr std::size_t BUCKET_BYTES = 64;
constexpr std::size_t PAGE_BYTES = std::size_t{2} << 20;
static_assert(BUCKET * sizeof(TableEntry) <= BUCKET_BYTES);

// The mask picks the bucket from the key's low bits, which works only because the bucket count is
// a power of two.
TableEntry* bucketOf(std::uint64_t key)
{
    return reinterpret_cast<TableEntry*>(reinterpret_cast<char*>(midgameTable.entries) +
                                         BUCKET_BYTES * (key & midgameTable.bucket_mask));
}

void* allocateTable(std::size_t bytes)
{
    const std::size_t alignment = bytes >= PAGE_BYTES ? PAGE_BYTES : BUCKET_BYTES;
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (bytes + alignment - 1) / alignment * alignment;
    void* memory = std::aligned_alloc(alignment, rounded);
    if (!memory)
        return nullptr;
#if defined(MADV_HUGEPAGE)
    // Asked for before the memset, whose writes first touch the pages.
    madvise(memory, rounded, MADV_HUGEPAGE);
#endif
    std::memset(memory, 0, rounded);
    return memory;
}

void freeTable()
{
    std::free(midgameTable.entries);
    midgameTable.entries = nullptr;
    midgameTable.bucket_mask = 0;
    midgameTable.megabytes = 0;
}

// Leaves the move alone, so one found at another depth or in an earlier pass outlives the bounds
// it came with.
void freshBounds(TableEntry& e, std::uint64_t key, int depth, int b)
{
    e.key = key;
    e.incoming = b;
    e.lower = INT_MIN;
    e.upper = INT_MAX;
    e.search = midgameTable.search;
    e.pass = midgameTable.pass;
    e.depth = static_cast<std::uint8_t>(depth);
}

}  // namespace

bool sizeMidgameTable(int megabytes)
{
    if (megabytes <= 0) {
        freeTable();
        return false;
    }
    // Compares the size asked for, not the size allocated; a match keeps the contents.
    if (midgameTable.entries && midgameTable.megabytes == static_cast<std::size_t>(megabytes))
        return true;
    freeTable();
    const std::size_t bytes = static_cast<std::size_t>(megabytes) << 20;
    std::size_t buckets = 1;
    // Rounds down to a power of two: 100 megabytes gives 1048576 buckets, or 64 megabytes.
    while (buckets * 2 * BUCKET_BYTES <= bytes)
        buckets *= 2;
    midgameTable.entries = static_cast<TableEntry*>(allocateTable(buckets * BUCKET_BYTES));
    if (!midgameTable.entries)
        return false;
    midgameTable.bucket_mask = buckets - 1;
    midgameTable.megabytes = static_cast<std::size_t>(megabytes);
    return true;
}

void clearMidgameTable()
{
    if (midgameTable.entries)
        std::memset(midgameTable.entries, 0, (midgameTable.bucket_mask + 1) * BUCKET_BYTES);
}

void newTableSearch()
{
    // On wrapping, entries of an earlier search would count again: start clean.
    if (++midgameTable.search == 0) {
        clearMidgameTable();
        // Zero is the stamp of cleared slots, so counting resumes at 1.
        midgameTable.search = 1;
    }
    midgameTable.pass = 0;
}

void newTablePass() { ++midgameTable.pass; }

// Matches key and search only; pass, depth and incoming may differ, so compare them before using
// the bounds.
TableEntry* findEntry(std::uint64_t key)
{
    TableEntry* bucket = bucketOf(key);
    for (std::size_t i = 0; i < BUCKET; ++i)
        if (bucket[i].key == key && bucket[i].search == midgameTable.search)
            return &bucket[i];
    return nullptr;
}

void prefetchEntry(std::uint64_t key)
{
    if (midgameTable.entries)
        __builtin_prefetch(bucketOf(key));
}

void storeAnswer(std::uint64_t key, int depth, int b, int goal, bool reached, Square move)
{
    TableEntry* e = findEntry(key);
    if (!e) {
        // The first slot keeps the deeper entry of the current pass; the other takes the rest.
        TableEntry* bucket = bucketOf(key);
        TableEntry& deep = bucket[0];
        const bool replaceDeep = deep.search != midgameTable.search || deep.pass != midgameTable.pass ||
                                 depth >= deep.depth;
        // The displaced deep entry overwrites the second slot, whatever that held.
        if (replaceDeep)
            bucket[1] = deep;
        e = replaceDeep ? &deep : &bucket[1];
        freshBounds(*e, key, depth, b);
        e->move = 0;
    } else if (e->pass != midgameTable.pass || e->depth != depth || e->incoming != b) {
        freshBounds(*e, key, depth, b);
    }
    // Values are whole numbers: reaching 8 makes lower 8, failing 8 makes upper 7. Weaker answers
    // change neither bound.
    if (reached) {
        if (goal > e->lower)
            e->lower = goal;
        if (move != 0)
            e->move = static_cast<std::uint8_t>(move);
    } else if (goal - 1 < e->upper) {
        e->upper = goal - 1;
    }
}
