// The endgame kernel on several threads: young brothers wait. A node far
// enough from the end searches its first move alone and, when that does not
// cut, opens a split point whose other moves any idle worker may take; the
// first move that fails high cuts the split point and every search below it.
//
// The workers live for the whole run and sleep outside the solvers. They
// never poll the interface, touch the session or call a hook: only the
// window's thread polls, and when its poll throws, every split point it
// masters is cut and waited for before the exception leaves the kernel.
// With one thread nothing here runs and the kernel searches as before.
#pragma once

#include <atomic>
#include <cstdint>

#include "board/disc_masks.h"

struct KernelMove {
    disc_masks::Bits flips;
    disc_masks::Bits replies;
    int bit;
    int key;
};

struct SplitPoint;

// Searches one move of a split point and returns its score for the side to
// move there (the negated score of the child).
using SplitMoveSearch = int (*)(const SplitPoint& split, const KernelMove& move);

struct SplitPoint {
    disc_masks::Bits own;
    disc_masks::Bits other;
    int alpha;
    int n;
    int parity;
    const KernelMove* moves;
    int count;
    SplitMoveSearch search;
    SplitPoint* parent;
    std::atomic<int> next;
    // The best score so far and its move, packed so that one compare-and-swap
    // keeps them together: (score + 65) * 128 + move bit + 1.
    std::atomic<int> best;
    std::atomic<bool> cut;
    std::atomic<int> helpers;
};

// Workers that may help, 0 when the kernel runs alone; set for one solver root.
extern std::atomic<int> endgameHelpers;
// Workers looking for moves to take right now. A node opens a split point
// only while one is: a split point nobody joins costs its bookkeeping and
// leaves its moves to its own thread anyway.
extern std::atomic<int> endgameIdle;

// With workers the kernel takes over at this many empties whatever the
// stored tree holds: its searches are then large enough to keep every
// thread busy, where the stored tree's are small and walked by the calling
// thread alone (the root move's child always is).
inline constexpr int SHARED_KERNEL_EMPTIES = 22;
inline bool sharedKernelAt(int n)
{
    return n <= SHARED_KERNEL_EMPTIES && endgameHelpers.load(std::memory_order_relaxed) > 0;
}

// After its move k failed to cut, a kernel node may share the moves after
// it: from the second move on, while a move is left to share and a worker
// is idle (a node that found none idle after its second move may still
// share later ones).
inline bool splitWanted(int k, int count)
{
    return k >= 1 && k + 1 < count && endgameHelpers.load(std::memory_order_relaxed) > 0 &&
           endgameIdle.load(std::memory_order_relaxed) > 0;
}
// The split point the calling thread searches under (null on its own).
extern thread_local SplitPoint* activeSplit;
// The calling thread is the window's (or the companion's) own.
extern thread_local bool onSearchThread;

// True when the search below the calling thread's split points is no longer
// wanted: one of them was cut. Its results are then never used or stored.
inline bool splitAbandoned()
{
    for (const SplitPoint* split = activeSplit; split; split = split->parent)
        if (split->cut.load(std::memory_order_relaxed))
            return true;
    return false;
}

// Searches moves[next..count) of the position at split (its first fields
// set), with the idle workers, and returns the best score and its move bit.
// best and bestBit hold the result of the moves before next.
void searchSplit(SplitPoint& split, int& best, int& bestBit);

// The solver's root: with threads > 1 and a root deep enough, the workers
// wake for its searches and sleep again when it ends.
struct EndgameWorkers {
    EndgameWorkers(int threads, int empties);
    ~EndgameWorkers();
    EndgameWorkers(const EndgameWorkers&) = delete;
    EndgameWorkers& operator=(const EndgameWorkers&) = delete;
    bool woken;
};

// Nodes the calling thread's kernel searched since its last call.
std::uint64_t takeThreadNodes();
// Nodes the workers searched since the last call (added to the node count of
// the search that used them).
std::uint64_t takeWorkerNodes();
