#include "engine/endgame_parallel.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/engine_hooks.h"

std::atomic<int> endgameHelpers{0};
std::atomic<int> endgameIdle{0};
thread_local SplitPoint* activeSplit = nullptr;
thread_local bool onSearchThread = true;

namespace {

// Roots with fewer empties are solved on one thread: they take milliseconds.
constexpr int PARALLEL_ROOT_EMPTIES = 16;
constexpr int MOST_OPEN_SPLITS = 64;

int packBest(int score, int bit) { return (score + 65) * 128 + bit + 1; }
int scoreOf(int packed) { return packed / 128 - 65; }
int bitOf(int packed) { return packed % 128 - 1; }

// Keeps the higher of the packed best and (score, bit).
void raiseBest(SplitPoint& split, int score, int bit)
{
    const int packed = packBest(score, bit);
    int seen = split.best.load(std::memory_order_relaxed);
    while (scoreOf(seen) < score && !split.best.compare_exchange_weak(seen, packed, std::memory_order_relaxed)) {
    }
}

struct Pool {
    std::mutex lock;
    std::condition_variable wake;
    std::vector<std::thread> threads;
    std::vector<SplitPoint*> open;  // split points with moves left to hand out
    std::atomic<int> wanted{0};       // the workers 0..wanted-1 help this root
    bool quit = false;
    std::atomic<std::uint64_t> nodes{0};
    std::atomic<int> openCount{0};

    // At exit, also when a root still has them awake.
    ~Pool()
    {
        {
            std::lock_guard<std::mutex> hold(lock);
            quit = true;
            wanted.store(0);
        }
        wake.notify_all();
        for (std::thread& thread : threads)
            thread.join();
    }
};

Pool& pool()
{
    static Pool instance;
    return instance;
}

// A thread with nothing to do waits a moment on the processor (a split
// point opens within microseconds), and gives the core up only every few
// rounds (for the machine's other work).
void pause(int& rounds)
{
    constexpr int ROUNDS_PER_YIELD = 16;
    constexpr int SPINS_PER_ROUND = 64;
    if (++rounds % ROUNDS_PER_YIELD == 0) {
        std::this_thread::yield();
        return;
    }
    for (int spin = 0; spin < SPINS_PER_ROUND; ++spin) {
#if defined(__x86_64__)
        __builtin_ia32_pause();
#endif
    }
}

// The calling thread searches under split until it leaves, by an exception too.
struct Under {
    SplitPoint* outer;
    explicit Under(SplitPoint& split) : outer(activeSplit) { activeSplit = &split; }
    ~Under() { activeSplit = outer; }
    Under(const Under&) = delete;
    Under& operator=(const Under&) = delete;
};

// Marks the calling thread as looking for moves to take (endgameIdle) from
// its construction on, except while it helps; also when it leaves by an
// exception.
struct Idle {
    bool marked = false;
    Idle() { mark(); }
    ~Idle() { unmark(); }
    Idle(const Idle&) = delete;
    Idle& operator=(const Idle&) = delete;
    void mark()
    {
        endgameIdle.fetch_add(1, std::memory_order_relaxed);
        marked = true;
    }
    void unmark()
    {
        if (marked)
            endgameIdle.fetch_sub(1, std::memory_order_relaxed);
        marked = false;
    }
};

// The moves of one split point, taken one at a time until none are left or
// the split point is cut.
void work(SplitPoint& split)
{
    const Under under(split);
    for (;;) {
        if (split.cut.load(std::memory_order_relaxed))
            break;
        const int k = split.next.fetch_add(1, std::memory_order_relaxed);
        if (k >= split.count)
            break;
        const int score = split.search(split, split.moves[k]);
        if (splitAbandoned())
            break;
        raiseBest(split, score, split.moves[k].bit);
        if (score > split.alpha) {
            split.cut.store(true, std::memory_order_relaxed);
            break;
        }
    }
}

bool below(const SplitPoint* split, const SplitPoint* ancestor)
{
    for (; split; split = split->parent)
        if (split == ancestor)
            return true;
    return false;
}

// An open split point with moves left (below `within` when it is not null),
// joined; null when there is none.
SplitPoint* joinOpenSplit(Pool& p, const SplitPoint* within)
{
    if (p.openCount.load(std::memory_order_relaxed) == 0)
        return nullptr;
    std::lock_guard<std::mutex> hold(p.lock);
    for (SplitPoint* split : p.open)
        if (!split->cut.load(std::memory_order_relaxed) && split->next.load(std::memory_order_relaxed) < split->count &&
            (!within || below(split, within))) {
            split->helpers.fetch_add(1, std::memory_order_acquire);
            return split;
        }
    return nullptr;
}

// Works on a joined split point and leaves it, by an exception too.
void help(Pool& p, SplitPoint& split)
{
    struct Leave {
        Pool& p;
        SplitPoint& split;
        ~Leave()
        {
            p.nodes.fetch_add(takeThreadNodes(), std::memory_order_relaxed);
            split.helpers.fetch_sub(1, std::memory_order_release);
        }
    } leave{p, split};
    work(split);
}

void workerLoop(Pool& p, int index)
{
    onSearchThread = false;
    for (;;) {
        {
            std::unique_lock<std::mutex> hold(p.lock);
            p.wake.wait(hold, [&p, index] { return index < p.wanted.load() || p.quit; });
            if (p.quit)
                return;
        }
        Idle idle;
        int rounds = 0;
        while (index < p.wanted.load(std::memory_order_relaxed)) {
            if (SplitPoint* split = joinOpenSplit(p, nullptr)) {
                idle.unmark();
                help(p, *split);
                idle.mark();
            } else {
                pause(rounds);
            }
        }
    }
}

void openSplit(Pool& p, SplitPoint& split)
{
    std::lock_guard<std::mutex> hold(p.lock);
    if (static_cast<int>(p.open.size()) < MOST_OPEN_SPLITS) {
        p.open.push_back(&split);
        p.openCount.store(static_cast<int>(p.open.size()), std::memory_order_relaxed);
    }
}

void closeSplit(Pool& p, SplitPoint& split)
{
    std::lock_guard<std::mutex> hold(p.lock);
    const auto found = std::find(p.open.begin(), p.open.end(), &split);
    if (found != p.open.end())
        p.open.erase(found);
    p.openCount.store(static_cast<int>(p.open.size()), std::memory_order_relaxed);
}

// Until the helpers have left, the master helps them with the split points
// they opened below its own (it counts as idle meanwhile, so that they do
// open some); the window's thread keeps the interface alive meanwhile (its
// poll may throw; the caller then cuts and waits).
void awaitHelpers(Pool& p, SplitPoint& split)
{
    Idle idle;
    int rounds = 0;
    while (split.helpers.load(std::memory_order_acquire) != 0) {
        if (SplitPoint* inner = joinOpenSplit(p, &split)) {
            idle.unmark();
            help(p, *inner);
            idle.mark();
            continue;
        }
        if (onSearchThread)
            engineHooks.pollDuringSearch();
        pause(rounds);
    }
}

// Cuts and waits when the master leaves by an exception.
struct SplitGuard {
    Pool& p;
    SplitPoint& split;
    bool done = false;
    ~SplitGuard()
    {
        if (done)
            return;
        split.cut.store(true, std::memory_order_relaxed);
        closeSplit(p, split);
        while (split.helpers.load(std::memory_order_acquire) != 0)
            std::this_thread::yield();
    }
};

}  // namespace

void searchSplit(SplitPoint& split, int& best, int& bestBit)
{
    Pool& p = pool();
    split.parent = activeSplit;
    split.best.store(packBest(best, bestBit), std::memory_order_relaxed);
    split.cut.store(false, std::memory_order_relaxed);
    split.helpers.store(0, std::memory_order_relaxed);
    openSplit(p, split);
    SplitGuard guard{p, split};
    work(split);
    closeSplit(p, split);
    awaitHelpers(p, split);
    guard.done = true;
    const int packed = split.best.load(std::memory_order_relaxed);
    best = scoreOf(packed);
    bestBit = bitOf(packed);
}

EndgameWorkers::EndgameWorkers(int threads, int empties) : woken(threads > 1 && empties >= PARALLEL_ROOT_EMPTIES)
{
    if (!woken)
        return;
    Pool& p = pool();
    const int helpers = std::min(threads, 16) - 1;
    {
        std::lock_guard<std::mutex> hold(p.lock);
        for (int index = static_cast<int>(p.threads.size()); index < helpers; ++index)
            p.threads.emplace_back(workerLoop, std::ref(p), index);
        p.wanted.store(helpers);
    }
    p.wake.notify_all();
    endgameHelpers.store(helpers, std::memory_order_relaxed);
}

EndgameWorkers::~EndgameWorkers()
{
    if (!woken)
        return;
    Pool& p = pool();
    endgameHelpers.store(0, std::memory_order_relaxed);
    std::lock_guard<std::mutex> hold(p.lock);
    p.wanted.store(0);
}

std::uint64_t takeWorkerNodes() { return pool().nodes.exchange(0, std::memory_order_relaxed); }
