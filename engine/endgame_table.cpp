/*
 * Keeps lower and upper bounds on final disc differences in a fixed hash table of two-entry
 * buckets. startEndgameTable allocates the table on first use and advances currentRoot, the mark
 * by which entries of earlier roots stop matching without being cleared. Look-ups and stores share
 * one hash and one match test. Until the table has been allocated, or when memory is refused, they
 * find nothing and store nothing.
 */
#include "engine/endgame_table.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>

#if defined(__linux__)
#include <sys/mman.h>
#endif

using endgame_masks::Bits;

namespace {

// 2^19 buckets of two entries, 24 MiB: the first entry keeps the position with
// more empties, the second takes whatever comes.
constexpr int BUCKET_BITS = 19;

struct Entry {
    Bits own;
    Bits other;
    std::uint32_t root;  // the root the bounds belong to; 0 for none
    std::int8_t lower;
    std::int8_t upper;
    std::int8_t move;
    std::uint8_t empties;
};

struct Bucket {
    Entry deeper;
    Entry recent;
};

// The table sits on large pages where the system offers them: on 4 KiB
// pages nearly every look-up also missed the address cache.
constexpr std::size_t LARGE_PAGE = std::size_t{2} << 20;
constexpr std::size_t BUCKETS = std::size_t{1} << BUCKET_BITS;

struct FreeTable {
    void operator()(Bucket* buckets) const { std::free(buckets); }
};

std::unique_ptr<Bucket[], FreeTable> storage;
std::span<Bucket> table;
std::uint32_t currentRoot = 0;

void allocateTable()
{
    // Rounded up because aligned_alloc takes a size that is a multiple of the alignment; 2^19
    // buckets of 48 bytes already fill exactly 12 large pages.
    constexpr std::size_t bytes = (BUCKETS * sizeof(Bucket) + LARGE_PAGE - 1) / LARGE_PAGE * LARGE_PAGE;
    void* memory = std::aligned_alloc(LARGE_PAGE, bytes);
    if (!memory)
        return;  // no table: every search runs without its bounds
#if defined(MADV_HUGEPAGE)
    // Given before the fill below first touches the pages. The result is ignored, since the table
    // works on small pages too.
    madvise(memory, bytes, MADV_HUGEPAGE);
#endif
    Bucket* buckets = static_cast<Bucket*>(memory);
    std::uninitialized_fill_n(buckets, BUCKETS, Bucket{});
    storage.reset(buckets);
    table = std::span<Bucket>(buckets, BUCKETS);
}

// The top 19 bits of the mixed products pick the bucket, because high product bits depend on the
// lower input bits as well. The table must not be empty.
Bucket& bucketOf(Bits own, Bits other)
{
    const Bits mixed = (own * 0x9e3779b97f4a7c15ull) ^ (other * 0xc2b2ae3d27d4eb4full);
    return table[static_cast<std::size_t>(mixed >> (64 - BUCKET_BITS))];
}

bool holds(const Entry& entry, Bits own, Bits other)
{
    return entry.root == currentRoot && entry.own == own && entry.other == other;
}

// Narrows one side only. With alpha 3, a score of 6 raises lower to at least 6 and records the
// move; a score of 2 cuts upper to at most 2 and keeps the earlier move.
void tighten(Entry& entry, int alpha, int score, int move)
{
    if (score > alpha) {
        entry.lower = static_cast<std::int8_t>(std::max<int>(entry.lower, score));
        entry.move = static_cast<std::int8_t>(move);
    } else {
        entry.upper = static_cast<std::int8_t>(std::min<int>(entry.upper, score));
    }
}

Entry fresh(Bits own, Bits other, int n)
{
    return Entry{own, other, currentRoot, -64, 64, -1, static_cast<std::uint8_t>(n)};
}

}  // namespace

void startEndgameTable()
{
    if (table.empty())
        allocateTable();
    if (++currentRoot == 0) {  // wrapped: clear the stale marks once
        std::fill(table.begin(), table.end(), Bucket{});
        currentRoot = 1;
    }
}

void prefetchEndgameBounds(Bits own, Bits other)
{
    if (!table.empty())
        __builtin_prefetch(&bucketOf(own, other));
}

bool findEndgameBounds(Bits own, Bits other, EndgameBounds& found)
{
    if (table.empty())
        return false;
    const Bucket& bucket = bucketOf(own, other);
    const Entry* entry = holds(bucket.deeper, own, other)   ? &bucket.deeper
                         : holds(bucket.recent, own, other) ? &bucket.recent
                                                            : nullptr;
    if (!entry)
        return false;
    found = {entry->lower, entry->upper, entry->move};
    return true;
}

void storeEndgameBound(Bits own, Bits other, int n, int alpha, int score, int move)
{
    if (table.empty())
        return;
    Bucket& bucket = bucketOf(own, other);
    if (holds(bucket.deeper, own, other)) {
        tighten(bucket.deeper, alpha, score, move);
        return;
    }
    if (holds(bucket.recent, own, other)) {
        tighten(bucket.recent, alpha, score, move);
        return;
    }
    // A current entry with more empties keeps its place: if deeper has 12, a new position with 10
    // overwrites recent, while one with 12 or 14 takes deeper.
    Entry& slot = bucket.deeper.root != currentRoot || bucket.deeper.empties <= n ? bucket.deeper : bucket.recent;
    // The displaced entry is copied first, because slot refers to deeper itself and is overwritten
    // next.
    if (&slot == &bucket.deeper && bucket.deeper.root == currentRoot)
        bucket.recent = bucket.deeper;
    slot = fresh(own, other, n);
    tighten(slot, alpha, score, move);
}
