#include "engine/endgame_table.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdlib>
#include <memory>
#include <span>

#include "engine/engine_hooks.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

using disc_masks::Bits;

namespace {

// 2^19 buckets of two entries, 24 MiB: the first entry keeps the position with
// more empties, the second takes whatever comes.
constexpr int BUCKET_BITS = 19;

// An entry's bounds, packed into one word.
struct Data {
    std::uint32_t root;  // the root the bounds belong to; 0 for none
    std::int8_t lower;
    std::int8_t upper;
    std::int8_t move;
    std::uint8_t empties;
};

// The position is kept xored with the data word: the workers of a parallel
// search read and write entries without locks, and an entry torn between two
// writes then fails to match any position instead of giving wrong bounds.
struct Entry {
    std::uint64_t own;
    std::uint64_t other;
    std::uint64_t data;
};

struct Bucket {
    Entry deeper;
    Entry recent;
};

std::uint64_t load(const std::uint64_t& word)
{
    return std::atomic_ref<const std::uint64_t>(word).load(std::memory_order_relaxed);
}

void save(std::uint64_t& word, std::uint64_t value)
{
    std::atomic_ref<std::uint64_t>(word).store(value, std::memory_order_relaxed);
}

std::uint64_t packed(const Data& data) { return std::bit_cast<std::uint64_t>(data); }
Data unpacked(std::uint64_t word) { return std::bit_cast<Data>(word); }

// The entry as it is now: its position and bounds, read once.
struct Seen {
    Bits own;
    Bits other;
    Data data;
};

Seen seen(const Entry& entry)
{
    const std::uint64_t data = load(entry.data);
    return {load(entry.own) ^ data, load(entry.other) ^ data, unpacked(data)};
}

void write(Entry& entry, Bits own, Bits other, const Data& data)
{
    const std::uint64_t word = packed(data);
    save(entry.own, own ^ word);
    save(entry.other, other ^ word);
    save(entry.data, word);
}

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

// The first touch of a large page may wait tens of milliseconds while the
// system gathers it, so the table is filled a page at a time with the
// interface polled in between. When the poll abandons the search the memory
// is freed and the next root starts again.
void allocateTable()
{
    constexpr std::size_t bytes = (BUCKETS * sizeof(Bucket) + LARGE_PAGE - 1) / LARGE_PAGE * LARGE_PAGE;
    void* memory = std::aligned_alloc(LARGE_PAGE, bytes);
    if (!memory)
        return;  // no table: every search runs without its bounds
#if defined(MADV_HUGEPAGE)
    madvise(memory, bytes, MADV_HUGEPAGE);
#endif
    std::unique_ptr<Bucket[], FreeTable> filling(static_cast<Bucket*>(memory));
    constexpr std::size_t BUCKETS_PER_PAGE = LARGE_PAGE / sizeof(Bucket);
    for (std::size_t first = 0; first < BUCKETS; first += BUCKETS_PER_PAGE) {
        engineHooks.pollDuringSearch();
        std::uninitialized_fill_n(filling.get() + first, std::min(BUCKETS_PER_PAGE, BUCKETS - first), Bucket{});
    }
    storage = std::move(filling);
    table = std::span<Bucket>(storage.get(), BUCKETS);
}

// The top 19 bits of the mixed products pick the bucket, because high product bits depend on the
// lower input bits as well. The table must not be empty.
Bucket& bucketOf(Bits own, Bits other)
{
    const Bits mixed = (own * 0x9e3779b97f4a7c15ull) ^ (other * 0xc2b2ae3d27d4eb4full);
    return table[static_cast<std::size_t>(mixed >> (64 - BUCKET_BITS))];
}

bool holds(const Seen& entry, Bits own, Bits other)
{
    return entry.data.root == currentRoot && entry.own == own && entry.other == other;
}

Data tightened(Data data, int alpha, int score, int move)
{
    if (score > alpha) {
        data.lower = static_cast<std::int8_t>(std::max<int>(data.lower, score));
        data.move = static_cast<std::int8_t>(move);
    } else {
        data.upper = static_cast<std::int8_t>(std::min<int>(data.upper, score));
    }
    return data;
}

Data fresh(int n) { return Data{currentRoot, -64, 64, -1, static_cast<std::uint8_t>(n)}; }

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
    for (const Entry* entry : {&bucket.deeper, &bucket.recent}) {
        const Seen now = seen(*entry);
        if (holds(now, own, other)) {
            found = {now.data.lower, now.data.upper, now.data.move};
            return true;
        }
    }
    return false;
}

void storeEndgameBound(Bits own, Bits other, int n, int alpha, int score, int move)
{
    if (table.empty())
        return;
    Bucket& bucket = bucketOf(own, other);
    const Seen deeper = seen(bucket.deeper);
    if (holds(deeper, own, other)) {
        write(bucket.deeper, own, other, tightened(deeper.data, alpha, score, move));
        return;
    }
    const Seen recent = seen(bucket.recent);
    if (holds(recent, own, other)) {
        write(bucket.recent, own, other, tightened(recent.data, alpha, score, move));
        return;
    }
    const bool replaceDeeper = deeper.data.root != currentRoot || deeper.data.empties <= n;
    if (replaceDeeper && deeper.data.root == currentRoot)
        write(bucket.recent, deeper.own, deeper.other, deeper.data);
    write(replaceDeeper ? bucket.deeper : bucket.recent, own, other, tightened(fresh(n), alpha, score, move));
}
