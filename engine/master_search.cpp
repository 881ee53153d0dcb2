#include "engine/master_search.h"

#include <algorithm>
#include <cmath>

#include "board/bitboard.h"
#include "board/search_board.h"
#include "engine/engine_hooks.h"
#include "engine/master_tree.h"
#include "engine/master_weights.h"
#include "engine/midgame_cut.h"
#include "engine/midgame_table.h"
#include "engine/options.h"
#include "engine/report.h"
#include "engine/time_allocation.h"
#include "pattern_eval/pattern_eval.h"

namespace {

using bitboard::Bits;

// A deeper pass starts only while this share of the move's time is left:
// each pass takes a few times as long as the one before.
constexpr double START_PASS_SHARE = 0.4;

struct Root {
    Bits mover, opponent;
    int count;
    Bits bits[MAX_CANDIDATES];
};

Root rootOf()
{
    Root root{};
    root.mover = bitboard::packColour(searchBoard, engineReport.me);
    root.opponent = bitboard::packColour(searchBoard, engineReport.opponent);
    for (Bits moves = bitboard::legalMoveBits(root.mover, root.opponent); moves != 0 && root.count < MAX_CANDIDATES;
         moves &= moves - 1)
        root.bits[root.count++] = moves & (0 - moves);
    return root;
}

void fillCandidates(const Root& root)
{
    engineReport.candidate_count = root.count;
    for (int i = 0; i < root.count; ++i) {
        CandidateMove& c = engineReport.candidates[i];
        c = CandidateMove{};
        c.square = bitboard::lowestSquare(root.bits[i]);
        c.value = NO_VALUE;
        c.kind = KIND_HEURISTIC;
        c.mobility = root.count;
        c.discs_after = bitboard::countBits(root.mover | root.bits[i] | bitboard::flipBits(root.mover, root.opponent, c.square));
        engineReport.order[i] = i;
    }
}

// The move's time in milliseconds: masterMoveTimeMs when set, otherwise
// options.move_time (tenths, 0.1 s at least); a tournament budget (tenths)
// shortens either.
std::uint32_t moveBudget()
{
    std::int64_t ms = masterMoveTimeMs > 0 ? masterMoveTimeMs : static_cast<std::int64_t>(std::max(options.move_time, 1)) * 100;
    const std::int32_t allowed = allotment[engineReport.me];
    if (allowed >= 0)
        ms = std::min<std::int64_t>(ms, static_cast<std::int64_t>(std::max(allowed, 1)) * 100);
    return static_cast<std::uint32_t>(ms);
}

struct Pass {
    int values[MAX_CANDIDATES];
    Bits replies[MAX_CANDIDATES];
    int searched = 0;   // root moves (in order) whose value is settled
    int best = -1;      // index of the best settled move
};

// One pass at `depth` over the root moves in report order. With
// best_move_only the moves after the first only prove they are no better
// (null window); otherwise each gets its own value.
Pass rootPass(MasterSearch& search, const Root& root, int depth)
{
    Pass pass;
    int alpha = -MASTER_INFINITY;
    for (int i = 0; i < root.count; ++i) {
        const int index = engineReport.order[i];
        if (options.track && !engineHooks.backgroundSearch())
            engineHooks.trackSquare(engineReport.candidates[index].square);
        const Square square = engineReport.candidates[index].square;
        const Bits flips = bitboard::flipBits(root.mover, root.opponent, square);
        const Bits own = root.mover | root.bits[index] | flips, other = root.opponent & ~flips;
        search.reply = 0;
        int value;
        if (i == 0 || !options.best_move_only) {
            value = -masterValue(search, other, own, depth - 1, -MASTER_INFINITY, MASTER_INFINITY);
        } else {
            value = -masterValue(search, other, own, depth - 1, -alpha - 1, -alpha);
            if (value > alpha && !search.stopped) {
                search.reply = 0;
                value = -masterValue(search, other, own, depth - 1, -MASTER_INFINITY, -alpha);
            }
        }
        if (search.stopped)
            break;
        pass.values[index] = value;
        pass.replies[index] = search.reply;
        pass.searched = i + 1;
        if (pass.best < 0 || value > alpha) {
            alpha = std::max(alpha, value);
            pass.best = index;
        }
    }
    return pass;
}

// The table as the master's last search left it. A search that starts a
// move or two later in the same game keeps it: a bound holds for its
// position and depth whatever the root was (as it does across the passes of
// one search), and the moves stored order the new search from its first
// pass. Any other search (another level's, another game's position, other
// cut margins) starts afresh, so a position searched on its own gives the
// same values and node counts as before.
struct TableOwner {
    bool kept = false;
    std::uint16_t search = 0;
    std::uint8_t pass = 0;
    float margin = 0;
    Bits occupied = 0;
};

TableOwner lastTable;

bool followsLastSearch(Bits occupied, float margin)
{
    const int added = bitboard::countBits(occupied) - bitboard::countBits(lastTable.occupied);
    return lastTable.kept && midgameTable.search == lastTable.search && midgameTable.pass == lastTable.pass
        && margin == lastTable.margin && (lastTable.occupied & ~occupied) == 0 && added >= 1 && added <= 2;
}

void startTable(const Root& root, float margin)
{
    sizeMidgameTable(options.table_size);
    const Bits occupied = root.mover | root.opponent;
    if (!tableInUse() || !followsLastSearch(occupied, margin)) {
        // Bounds hold across the passes: one pass for the whole move.
        newTableSearch();
        newTablePass();
    }
    lastTable = {tableInUse(), midgameTable.search, midgameTable.pass, margin, occupied};
}

// The evaluation is a linear estimate and can go past the board's 64 discs in
// a lopsided position; the report says at most a win by every disc.
constexpr int MOST_DISCS = 64;
int discsOf(int value)
{
    const long discs = std::lround(static_cast<double>(value) / pattern_eval::EVAL_SCALE);
    return static_cast<int>(std::clamp<long>(discs, -MOST_DISCS, MOST_DISCS));
}

// A complete pass gives every move its value and the order; a pass cut short
// only moves its best settled move to the front.
void keepPass(const Pass& pass, int count, bool complete)
{
    if (pass.best < 0)
        return;
    if (!complete) {
        auto* first = std::find(engineReport.order, engineReport.order + count, pass.best);
        std::rotate(engineReport.order, first, first + 1);
        engineReport.candidates[pass.best].value = discsOf(pass.values[pass.best]);
        return;
    }
    for (int i = 0; i < count; ++i) {
        CandidateMove& c = engineReport.candidates[i];
        c.value = discsOf(pass.values[i]);
        c.reply = pass.replies[i] ? bitboard::lowestSquare(pass.replies[i]) : 0;
    }
    // Ties keep the pass's order, so the best settled move stays first.
    std::stable_sort(engineReport.order, engineReport.order + count, [&](int a, int b) {
        return pass.values[a] > pass.values[b] || (a == pass.best && pass.values[a] == pass.values[b]);
    });
}

}  // namespace

std::uint32_t masterMoveTimeMs = 0;

int masterSearch(int moveNumber)
{
    if (!masterAvailable())
        return -1;
    const Root root = rootOf();
    fillCandidates(root);
    if (root.count == 0)
        return -1;
    MasterSearch search;
    search.cut_margin = marginForConfidence(options.confidence);
    startTable(root, search.cut_margin);
    const std::uint32_t budget = moveBudget();
    // From the tick chooseMove started at: a background search (a hint,
    // pondering) has no budget start of its own.
    const auto start = static_cast<std::uint32_t>(engineReport.elapsed);
    search.deadline = start + budget;
    const int empties = 60 - moveNumber;
    const int deepest = std::clamp(options.midgame_depth, 1, std::max(empties, 1));
    for (int depth = 1; depth <= deepest; ++depth) {
        const Pass pass = rootPass(search, root, depth);
        keepPass(pass, root.count, !search.stopped);
        if (search.stopped)
            break;
        engineReport.search_depth = depth;
        if (static_cast<double>(tickNow() - start) > START_PASS_SHARE * budget)
            break;
    }
    return engineReport.order[0];
}
