#include "engine/midgame_search.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "board/evaluation.h"
#include "board/move_list.h"
#include "board/search_board.h"
#include "engine/engine_hooks.h"
#include "engine/midgame_cut.h"
#include "engine/midgame_goal.h"
#include "engine/midgame_leaf.h"
#include "engine/midgame_table.h"
#include "engine/options.h"
#include "engine/session_state.h"
#include "engine/time_allocation.h"
#include "engine/tree_arena.h"

int searchThreshold = 0;
int searchPassType = PASS_FIRST;
std::uint64_t searchNodeCount = 0;
bool (*midgameLeafTest)(int x, int b) = leafTest;

namespace {

// The root's number of good moves, from the first pass.
int rootGoodMoves = 0;

// A side's priorities and priority list at one node.
struct NodeMoves {
    SquarePriorities priorities;
    MoveList list;
    // The first good entries of list are the good moves, so cutting the list to this length keeps
    // exactly those.
    int good;
};

void prepare(int colour, NodeMoves& moves)
{
    computeSquarePriorities(colour, moves.priorities);
    moves.good = buildPriorityMoveList(colour, moves.priorities, moves.list);
}

// The moves worth trying: in phases 0 and 1 with more than three good
// moves, only the good ones (they lead the list).
int consideredMoves(const NodeMoves& moves, bool selective)
{
    // With 12 moves of which 5 are good, a selective call in phase 1 gives 5; with 3 good ones, or
    // in phase 2, it gives 12.
    return selective && engineReport.phase < 2 && moves.good > 3 ? moves.good : moves.list.count;
}

// After a refutation by pair i: the final pass drops the pairs before it,
// the other passes move it to the front.
void reorder(TreeNode* node, int i)
{
    if (i == 0)
        return;
    TreePair* pairs = pairsOf(node);
    if (searchPassType == PASS_FINAL) {
        std::memmove(pairs, pairs + i, sizeof(TreePair) * static_cast<std::size_t>(node->count - i));
        node->count -= i;
    } else {
        const TreePair refutation = pairs[i];
        std::memmove(pairs + 1, pairs, sizeof(TreePair) * static_cast<std::size_t>(i));
        pairs[0] = refutation;
    }
}

// The table's say on a test of x at incoming b with r plies left, and its move.
struct Probe {
    bool used;
    int answer;  // 1 reached, 0 not, -1 unknown
    Square move;
    std::uint64_t key;
};

constexpr int TABLE_MIN_DEPTH = 3;

inline Probe probe(int x, int b, int r)
{
    if (!tableInUse() || r < TABLE_MIN_DEPTH)
        return {false, -1, 0, 0};
    const std::uint64_t key = positionKey(x);
    const TableEntry* e = findEntry(key);
    return {true, e ? tableAnswer(*e, r, b, goalOf(x)) : -1, e ? static_cast<Square>(e->move) : 0, key};
}

// The table's move for a probed position now: the shallow tests of the
// selective search may have found one since the probe.
inline Square tableMove(const Probe& p)
{
    if (!p.used)
        return 0;
    const TableEntry* e = findEntry(p.key);
    return e && e->move != 0 ? static_cast<Square>(e->move) : p.move;
}

inline bool remember(const Probe& p, int x, int b, int r, bool reached, Square move)
{
    if (p.used)
        storeAnswer(p.key, r, b, goalOf(x), reached, move);
    return reached;
}

// Whether x, its opponent down to a few discs, has a move that takes them
// all: the game ends there, won (+100), whatever else the position holds.
// Part of the search as it ships; the plain search finds it by searching.
constexpr int WIPE_OUT_DISCS = 8;

// Whether the search runs as it ships (with the table or the selective
// search); the plain search keeps its own rules, values and node counts.
inline bool shippedSearch() { return tableInUse() || searchConfidence != 0; }

bool wipesOut(int x)
{
    if (!shippedSearch())
        return false;
    const bitboard::Bits other = searchBoard.discs[opponent(x)];
    if (bitboard::countBits(other) > WIPE_OUT_DISCS || goalOf(x) > 100)
        return false;
    const bitboard::Bits own = searchBoard.discs[x];
    for (bitboard::Bits m = legalMovesOf(x); m != 0; m &= m - 1)
        if (bitboard::flipBits(own, other, bitboard::lowestSquare(m)) == other)
            return true;
    return false;
}

// Moves the table's move to the front of a list, the others keeping their order.
void promote(std::uint8_t* squares, int count, Square move)
{
    if (move == 0)
        return;
    for (int k = 1; k < count; ++k)
        if (squares[k] == move) {
            std::memmove(squares + 1, squares, static_cast<std::size_t>(k));
            squares[0] = static_cast<std::uint8_t>(move);
            return;
        }
}

// The ordering list: the considered moves by S - 2 (q + M_r[h]), stable.
struct OrderedMoves {
    int count;
    std::uint8_t squares[MOVE_LIST_CAPACITY];
};

void buildOrderingList(int x, const NodeMoves& moves, int r, OrderedMoves& out)
{
    const MobilityTable& table = mobilityWeights[r];
    const int y = opponent(x);
    int keys[MOVE_LIST_CAPACITY];
    out.count = consideredMoves(moves, searchPassType == PASS_FINAL);
    for (int k = 0; k < out.count; ++k) {
        const int s = moves.list.squares[k];
        const MaskMove move = makeMaskMove(x, s);
        const int score = scoreOfMaskMove(x, s, move, moves.priorities[static_cast<std::size_t>(s)], frontierWeight);
        int replies = 0;
        const int best = replySummary(y, replies);
        undoMaskMove(x, move);
        const int key = score - 2 * (best + weight(table, replies));
        insertByFallingKey(keys, out.squares, k, key, s);
    }
}

// These tests share one contract: true when x, to move with r plies left, reaches its goal, with
// the board restored on return. b is the line's value for the side that just moved, so with b = 30
// a move scoring 50 leaves x at 20, which is b at the opponent's node. The goals are
// complementary, so one child where the opponent fails is enough for true.
bool priorityTest(int x, int b, int r);
bool plainTest(int x, int b, int r);
bool newNodeTest(int x, int b, int r, NodeRef& slot);
bool storedTest(int x, int b, int r, TreeNode* node);

// Whether x reaches goal (a value seen from x) in a test with d plies left,
// whatever the threshold of the running test.
bool reachesAt(int x, int b, int d, int goal)
{
    const int saved = searchThreshold;
    searchThreshold = x == engineReport.me ? goal : 1 - goal;
    const bool reached = d <= 1 ? midgameLeafTest(x, b) : d > 3 ? plainTest(x, b, d) : priorityTest(x, b, d);
    searchThreshold = saved;
    return reached;
}

// The move to try first at a node with r plies left: the table's, or where
// it has none and r is large, the one a test ORDER_SHALLOW plies shallower finds.
constexpr int ORDER_MIN_DEPTH = 9;
constexpr int ORDER_SHALLOW = 4;

Square firstMove(const Probe& p, int x, int b, int r)
{
    const Square move = tableMove(p);
    if (move != 0 || !p.used || r < ORDER_MIN_DEPTH)
        return move;
    reachesAt(x, b, r - ORDER_SHALLOW, goalOf(x));
    return tableMove(p);
}

// What a shallow test predicts of the test of x at b with r plies left:
// 1 reached, 0 not, -1 undecided (then the test is searched in full).
int cutAnswer(int x, int b, int r)
{
    if (searchConfidence == 0 || r < CUT_MIN_DEPTH)
        return -1;
    const CutModel& m = cutModel(engineReport.move_number, r);
    const int d = shallowDepth(r);
    const float half = 0.5f * static_cast<float>(b);
    const float goal = static_cast<float>(goalOf(x)) + half - m.offset;
    const float margin = cutMargin * m.spread;
    // The shallow value that predicts the deep one at goal with the margin either side.
    const auto shallowGoal = [&](float deepGoal) { return static_cast<int>(std::ceil(deepGoal / m.slope - half)); };
    if (reachesAt(x, b, d, shallowGoal(goal + margin)))
        return 1;
    if (!reachesAt(x, b, d, shallowGoal(goal - margin)))
        return 0;
    return -1;
}

bool priorityTest(int x, int b, int r)
{
    ++searchNodeCount;
    const int y = opponent(x);
    NodeMoves moves;
    prepare(x, moves);
    if (moves.list.count == 0)
        return canMove(y) ? !priorityTest(y, -b - PASS_COST, r) : finishedReaches(x);
    // Below here everything reads the masks alone, so the moves leave the cells be.
    const int considered = consideredMoves(moves, searchPassType == PASS_FINAL);
    for (int k = 0; k < considered; ++k) {
        const Square s = moves.list.squares[k];
        const MaskMove move = makeMaskMove(x, s);
        const int child = scoreOfMaskMove(x, s, move, moves.priorities[static_cast<std::size_t>(s)], frontierWeight) - b;
        const bool held = r - 1 > 1 ? priorityTest(y, child, r - 1) : midgameLeafTest(y, child);
        undoMaskMove(x, move);
        if (!held)
            return true;
    }
    return false;
}

bool plainTest(int x, int b, int r)
{
    ++searchNodeCount;
    const Probe p = probe(x, b, r);
    if (p.answer >= 0)
        return p.answer;
    const int y = opponent(x);
    NodeMoves moves;
    prepare(x, moves);
    if (moves.list.count == 0)
        return canMove(y) ? !plainTest(y, -b - PASS_COST, r) : finishedReaches(x);
    engineHooks.pollDuringSearch();
    if (wipesOut(x))
        return remember(p, x, b, r, true, 0);
    if (const int cut = cutAnswer(x, b, r); cut >= 0)
        return remember(p, x, b, r, cut == 1, 0);
    OrderedMoves ordered;
    buildOrderingList(x, moves, r, ordered);
    promote(ordered.squares, ordered.count, firstMove(p, x, b, r));
    const int next = r - 1;
    for (int k = 0; k < ordered.count; ++k) {
        FlipRecord record;
        makeMove(x, record, ordered.squares[k]);
        const int child = moveScore(record, moves.priorities) - b;
        const bool held = next <= 1 ? midgameLeafTest(y, child) : next > 3 ? plainTest(y, child, next) : priorityTest(y, child, next);
        undoMove(y, record);
        if (!held)
            return remember(p, x, b, r, true, ordered.squares[k]);
    }
    return remember(p, x, b, r, false, 0);
}

bool newNodeTest(int x, int b, int r, NodeRef& slot)
{
    const Probe p = probe(x, b, r);
    if (p.answer >= 0) {
        ++searchNodeCount;
        return p.answer;
    }
    const int y = opponent(x);
    NodeMoves moves;
    prepare(x, moves);
    if (moves.list.count == 0) {
        ++searchNodeCount;
        if (!canMove(y))
            return finishedReaches(x);
        const NodeRef ref = allocateNode(0);
        if (!ref)
            return !plainTest(y, -b - PASS_COST, r);
        slot = ref;
        return !newNodeTest(y, -b - PASS_COST, r, pairsOf(treeNode(ref))[0].child);
    }
    const int settled = wipesOut(x) ? 1 : cutAnswer(x, b, r);
    if (settled >= 0) {
        ++searchNodeCount;
        return remember(p, x, b, r, settled == 1, 0);
    }
    OrderedMoves ordered;
    buildOrderingList(x, moves, r, ordered);
    promote(ordered.squares, ordered.count, firstMove(p, x, b, r));
    const NodeRef ref = allocateNode(ordered.count);
    if (!ref)
        return plainTest(x, b, r);
    ++searchNodeCount;
    engineHooks.pollDuringSearch();
    slot = ref;
    TreeNode* node = nodeWithSquares(ref, ordered.squares, ordered.count);
    TreePair* pairs = pairsOf(node);
    const int next = r - 1;
    for (int k = 0; k < ordered.count; ++k) {
        FlipRecord record;
        makeMove(x, record, pairs[k].square);
        const int child = moveScore(record, moves.priorities) - b;
        const bool held = next <= 1                                ? midgameLeafTest(y, child)
                          : searchPassType != PASS_FINAL || next > 3 ? newNodeTest(y, child, next, pairs[k].child)
                                                            : priorityTest(y, child, next);
        undoMove(y, record);
        if (!held) {
            const Square refutation = pairs[k].square;
            reorder(node, k);
            return remember(p, x, b, r, true, refutation);
        }
    }
    return remember(p, x, b, r, false, 0);
}

bool storedChild(int y, int child, int next, TreePair& pair)
{
    if (pair.child)
        return storedTest(y, child, next, treeNode(pair.child));
    if (next <= 1)
        return midgameLeafTest(y, child);
    if (searchPassType != PASS_FINAL || next > 3)
        return engineReport.grow_tree ? newNodeTest(y, child, next, pair.child) : plainTest(y, child, next);
    return priorityTest(y, child, next);
}

// Moves the pair of a move to the front of a stored node, the others keeping their order.
void promotePair(TreeNode* node, Square move)
{
    TreePair* pairs = pairsOf(node);
    for (int k = 1; k < node->count; ++k)
        if (pairs[k].square == move) {
            const TreePair first = pairs[k];
            std::memmove(pairs + 1, pairs, sizeof(TreePair) * static_cast<std::size_t>(k));
            pairs[0] = first;
            return;
        }
}

bool storedTest(int x, int b, int r, TreeNode* node)
{
    ++searchNodeCount;
    const int y = opponent(x);
    if (node->count == 0) {
        if (!canMove(y))
            return finishedReaches(x);
        const NodeRef after = pairsOf(node)[0].child;
        return after ? !storedTest(y, -b - PASS_COST, r, treeNode(after)) : !plainTest(y, -b - PASS_COST, r);
    }
    const Probe p = probe(x, b, r);
    if (p.answer >= 0)
        return p.answer;
    engineHooks.pollDuringSearch();
    if (wipesOut(x))
        return remember(p, x, b, r, true, 0);
    if (const int cut = cutAnswer(x, b, r); cut >= 0)
        return remember(p, x, b, r, cut == 1, 0);
    promotePair(node, firstMove(p, x, b, r));
    SquarePriorities priorities;
    computeSquarePriorities(x, priorities);
    TreePair* pairs = pairsOf(node);
    for (int k = 0; k < node->count; ++k) {
        FlipRecord record;
        makeMove(x, record, pairs[k].square);
        const int child = moveScore(record, priorities) - b;
        const bool held = storedChild(y, child, r - 1, pairs[k]);
        undoMove(y, record);
        if (!held) {
            const Square refutation = pairs[k].square;
            if (engineReport.grow_tree)
                reorder(node, k);
            return remember(p, x, b, r, true, refutation);
        }
    }
    return remember(p, x, b, r, false, 0);
}

// The root side's test after the opponent's move or pass: stored when the
// tree holds it, grown while growing, plain otherwise.
bool rootSideTest(int b, int r, NodeRef& slot)
{
    const int x = engineReport.me;
    if (slot)
        return storedTest(x, b, r, treeNode(slot));
    return engineReport.grow_tree ? newNodeTest(x, b, r, slot) : plainTest(x, b, r);
}

// The opponent node when the arena has no room: the same moves and depths,
// nothing stored.
bool unstoredOpponentTest(const NodeMoves& moves, int base, int depth)
{
    const int x = engineReport.me;
    const int y = engineReport.opponent;
    if (moves.list.count == 0) {
        if (!canMove(x))
            return finishedReaches(y);
        // The opponent node has depth - 1 plies left: a pass uses none of them, a move uses one
        // and leaves depth - 2.
        return !plainTest(x, -base - PASS_COST, depth - 1);
    }
    for (int k = 0; k < moves.list.count; ++k) {
        FlipRecord record;
        makeMove(y, record, moves.list.squares[k]);
        const bool held = plainTest(x, moveScore(record, moves.priorities) - base, depth - 2);
        undoMove(x, record);
        if (!held)
            return true;
    }
    return false;
}

}  // namespace

bool opponentNodeTest(CandidateMove& candidate, int base, int depth)
{
    ++searchNodeCount;
    const int x = engineReport.me;
    const int y = engineReport.opponent;
    NodeMoves moves;
    TreeNode* node = candidate.line;
    if (!node) {
        prepare(y, moves);
        // midgameSearch multiplies this by candidate.mobility to decide whether the final pass
        // gets an extra ply.
        candidate.reply_info = moves.good;
        const NodeRef ref = allocateNode(moves.list.count);
        if (!ref)
            return unstoredOpponentTest(moves, base, depth);
        node = treeNode(ref);
        node->count = moves.list.count;
        for (int k = 0; k < moves.list.count; ++k)
            pairsOf(node)[k].square = moves.list.squares[k];
        candidate.line = node;
    } else {
        // On this path moves.list and moves.good stay unset, since the moves come from the tree;
        // nothing below may read them.
        computeSquarePriorities(y, moves.priorities);
    }
    TreePair* pairs = pairsOf(node);
    if (node->count == 0) {
        if (!canMove(x))
            return finishedReaches(y);
        return !rootSideTest(-base - PASS_COST, depth - 1, pairs[0].child);
    }
    for (int k = 0; k < node->count; ++k) {
        FlipRecord record;
        makeMove(y, record, pairs[k].square);
        const bool held = rootSideTest(moveScore(record, moves.priorities) - base, depth - 2, pairs[k].child);
        undoMove(x, record);
        if (!held) {
            // Done even when the tree has stopped growing, so pair 0 is the reply from the latest
            // successful test. rootPass reports it as candidate.reply.
            reorder(node, k);
            return true;
        }
    }
    return false;
}

namespace {

// Powers of two, because rootPass halves and quarters them: in phase 0 the final pass steps by 4,
// a gap that two bisecting tests close to 1.
int stepSize(int phase) { return phase == 0 ? 16 : phase == 1 ? 32 : 64; }

// Σ of the positional weights over the opponent's discs minus the mover's,
// and the same for frontier discs: what the root move's base is measured against.
struct StaticBalance {
    int positional;
    int frontier;
};

// The sign is opponent minus mover, so subtracting the balance adds the mover's standing. With
// weights of 120 for me and 100 for other, positional is -20, and a gain of 30 counts as 50 in
// rootPass. It must be taken on the root board, before a candidate is played.
StaticBalance staticBalance(int me, int other)
{
    StaticBalance balance = {0, 0};
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s) {
        const int cell = searchBoard[s];
        if (cell == other)
            balance.positional += (*positionalWeights)[s];
        else if (cell == me)
            balance.positional -= (*positionalWeights)[s];
    }
    balance.frontier = countFrontierDiscs(searchBoard, other) - countFrontierDiscs(searchBoard, me);
    return balance;
}

// Finds the value of one root move by stepping the threshold from start and
// then bisecting until the value is known within resolution units (the value
// returned is the lower end); NO_VALUE when the final pass proves it stays
// below start.
int scoreRootMove(CandidateMove& candidate, int base, int start, int step, int depth, bool beatOnly, int resolution)
{
    searchThreshold = start;
    int lower;
    int upper;
    if (opponentNodeTest(candidate, base, depth)) {
        if (beatOnly)
            return NO_VALUE;
        upper = start;
        lower = start - step;
        for (searchThreshold = lower; opponentNodeTest(candidate, base, depth); searchThreshold = lower) {
            upper = lower;
            lower -= step;
        }
    } else {
        lower = start;
        upper = start + step;
        for (searchThreshold = upper; !opponentNodeTest(candidate, base, depth); searchThreshold = upper) {
            lower = upper;
            upper += step;
        }
    }
    while (upper - lower > resolution) {
        searchThreshold = (lower + upper) / 2;
        if (searchPassType == PASS_FINAL) {
            if (upper - lower <= 2 * resolution)
                engineReport.grow_tree = 0;
            if (engineReport.grow_tree)
                collectArena();
        }
        if (opponentNodeTest(candidate, base, depth))
            upper = searchThreshold;
        else
            lower = searchThreshold;
    }
    return lower;
}

// Playing (best_move_only), the final pass of the search as it ships finds
// the leading move's value only within FINAL_RESOLUTION units, keeping the
// lower end L as its value, for one bisection step less per scored move. A
// later move is tested at L as before: one below L is no better. One that
// reaches L is scored on the grid of even steps from L, so that its lower
// end is L when it lies in the leader's interval [L, L + 2) (the two tie,
// for variety and the library's alternatives: a move of the same value
// always ties) and is L + 2 or more when it is surely better.
constexpr int FINAL_RESOLUTION = 2;

int finalResolution(int passType)
{
    return passType == PASS_FINAL && options.best_move_only && shippedSearch() ? FINAL_RESOLUTION : 1;
}

// Where the final pass starts stepping the leading move's value: the search
// as it ships predicts it from the last pass's value with the selective
// search's model of deep against shallow values; the plain search starts at
// that value.
int finalGuess(int lastValue, int depth)
{
    if (!shippedSearch())
        return lastValue;
    const CutModel& m = cutModel(engineReport.move_number, depth);
    return static_cast<int>(std::lround(m.slope * static_cast<float>(lastValue) + m.offset));
}

// Moves the candidate index at order[i] forward to its place among
// order[0..i-1]: before the first entry it beats, or ties with no more flips.
void insertInOrder(int i, const int (&flips)[MAX_CANDIDATES])
{
    const int index = engineReport.order[i];
    const int value = engineReport.candidates[index].value;
    int j = 0;
    for (; j < i; ++j) {
        const int other = engineReport.order[j];
        const int otherValue = engineReport.candidates[other].value;
        // At equal values, 3 flips go ahead of 5, and at equal flips the later candidate goes
        // first. flips is indexed by candidate, not by rank.
        if (value > otherValue || (value == otherValue && flips[index] <= flips[other]))
            break;
    }
    // Only ranks up to i shift, so rootPass still finds the unscored candidates from i + 1 on.
    std::memmove(&engineReport.order[j + 1], &engineReport.order[j], sizeof(int) * static_cast<std::size_t>(i - j));
    engineReport.order[j] = index;
}

// A pass cut short keeps only the candidates it scored, moved to the front
// so that the first candidate_count entries are the ones order names.
void keepScored(int scored)
{
    // Copied aside because the source slots are also targets: with order 2, 0, writing candidate 2
    // into slot 0 would destroy the entry needed next.
    CandidateMove kept[MAX_CANDIDATES];
    for (int i = 0; i < scored; ++i)
        kept[i] = engineReport.candidates[engineReport.order[i]];
    for (int i = 0; i < scored; ++i) {
        engineReport.candidates[i] = kept[i];
        engineReport.order[i] = i;
    }
    for (int i = scored; i < MAX_CANDIDATES; ++i) {
        engineReport.candidates[i] = CandidateMove{};
        engineReport.order[i] = 0;
    }
    engineReport.candidate_count = scored;
}

}  // namespace

void rootPass(int moveNumber, int depth, int passType)
{
    const int me = engineReport.me;
    const int other = engineReport.opponent;
    engineReport.search_depth = depth;
    fillMobilityWeights(moveNumber, depth);
    SquarePriorities priorities;
    computeSquarePriorities(me, priorities);
    searchPassType = passType;
    sizeMidgameTable(options.table_size);
    if (passType == PASS_FIRST)
        newTableSearch();
    newTablePass();
    if (passType == PASS_FIRST) {
        MoveList list;
        rootGoodMoves = buildPriorityMoveList(me, priorities, list);
        engineReport.candidate_count = std::min<int>(list.count, MAX_CANDIDATES);
        for (int i = 0; i < engineReport.candidate_count; ++i) {
            engineReport.candidates[i] = CandidateMove{};
            engineReport.candidates[i].square = list.squares[i];
            engineReport.order[i] = i;
        }
    }
    const int count = engineReport.candidate_count;
    if (count == 0)
        return;
    int flips[MAX_CANDIDATES];
    for (int i = 0; i < count; ++i)
        flips[i] = countFlips(me, engineReport.candidates[i].square);
    const StaticBalance balance = staticBalance(me, other);
    const int step = stepSize(engineReport.phase);
    const int resolution = finalResolution(passType);
    int best = NO_VALUE;
    for (int i = 0; i < count; ++i) {
        CandidateMove& candidate = engineReport.candidates[engineReport.order[i]];
        const Square s = candidate.square;
        if (passType != PASS_FIRST && options.track && !engineHooks.backgroundSearch())
            engineHooks.trackSquare(s);
        FlipRecord record;
        makeMove(me, record, s);
        const int base = positionalFactor * (positionalGain(record) - balance.positional) +
                         2 * scoredPriority(priorities[s]) - frontierWeight * (frontierCost(record) - balance.frontier);
        engineReport.grow_tree = 1;
        const bool hasBest = best != NO_VALUE;
        const bool beatOnly = passType == PASS_FINAL && options.best_move_only && hasBest;
        const int passStep = passType == PASS_FIRST ? step : passType == PASS_RESCORE ? step / 2 : step / 4;
        const int start = passType == PASS_FIRST     ? 0
                          : passType == PASS_RESCORE ? candidate.value
                          : hasBest                  ? best
                                                     : finalGuess(candidate.value, depth);
        candidate.value = scoreRootMove(candidate, base, start, passStep, depth, beatOnly, resolution);
        best = std::max(best, candidate.value);
        candidate.order_class = static_cast<std::uint8_t>(priorities[s]);
        candidate.mobility = rootGoodMoves;
        candidate.discs_after = countDiscs(searchBoard, me);
        candidate.frontier_after = countFrontierDiscs(searchBoard, me);
        candidate.reply = candidate.line && candidate.line->count > 0 ? pairsOf(candidate.line)[0].square : 0;
        if (passType == PASS_FINAL) {
            candidate.line = nullptr;
            collectArena();
        }
        undoMove(other, record);
        if (passType == PASS_FIRST)
            candidate.kind = KIND_HEURISTIC;
        insertInOrder(i, flips);
        // The first pass has scored the moves up to this one; a later pass
        // refines values every candidate already has.
        engineHooks.rootMoveScored(passType == PASS_FIRST ? i + 1 : count);
        if (passType != PASS_FIRST && i >= 1 && i + 1 < count && budgetSpent(me)) {
            keepScored(i + 1);
            return;
        }
    }
}

int midgameNodeValue(int x, int b, int depth)
{
    constexpr int STEP = 32;
    int lower;
    int upper;
    if (reachesAt(x, b, depth, 0)) {
        for (lower = 0, upper = STEP; reachesAt(x, b, depth, upper); upper += STEP)
            lower = upper;
    } else {
        for (upper = 0, lower = -STEP; !reachesAt(x, b, depth, lower); lower -= STEP)
            upper = lower;
    }
    while (upper - lower > 1) {
        const int mid = lower + (upper - lower) / 2;
        (reachesAt(x, b, depth, mid) ? lower : upper) = mid;
    }
    return lower;
}

namespace {

// The levels whose midgame search is selective; the lower ones keep the
// full-width search of a weaker player.
constexpr int FIRST_SELECTIVE_LEVEL = 4;

// Sets the running search's confidence and clears it however the search ends.
struct SelectivityScope {
    explicit SelectivityScope(int percent)
    {
        searchConfidence = percent;
        cutMargin = marginForConfidence(percent);
    }
    ~SelectivityScope()
    {
        searchConfidence = 0;
        cutMargin = 0;
    }
    SelectivityScope(const SelectivityScope&) = delete;
    SelectivityScope& operator=(const SelectivityScope&) = delete;
};

// Under a time budget (the tournament level) the search goes on after its
// final pass with final passes one ply deeper each, while the next one is
// expected to end within the move's pace (engine/time_allocation.h). The
// final pass at depth took lastPassMs; the deeper passes stop at the deepest
// mobility table or at the number of empty squares left.
void deepenFinalPass(int moveNumber, int depth, std::uint32_t lastPassMs)
{
    const int deepest = std::min(MAX_MOBILITY_DEPTH, 60 - moveNumber);
    while (depth < deepest && deeperPassFits(engineReport.me, lastPassMs)) {
        const std::uint32_t start = tickNow();
        rootPass(moveNumber, ++depth, PASS_FINAL);
        lastPassMs = tickNow() - start;
    }
}

}  // namespace

int midgameSearch(int moveNumber, int depth, NarrowPly narrowPly)
{
    const SelectivityScope selectivity(options.level >= FIRST_SELECTIVE_LEVEL ? options.confidence : 0);
    engineReport.confidence = searchConfidence;
    // Below 2 the opponent node's children would ask for mobility tables below 0.
    const auto passDepth = [](int d) { return std::clamp(d, 2, MAX_MOBILITY_DEPTH); };
    resetArena();
    rootPass(moveNumber, passDepth(std::min(depth, 4)), PASS_FIRST);
    if (depth > 4)
        rootPass(moveNumber, passDepth(std::min(depth, 6)), PASS_RESCORE);
    const int me = engineReport.me;
    const int tenths = static_cast<int>((tickNow() - static_cast<std::uint32_t>(engineReport.elapsed)) / 100);
    if (depth > 6 && (allotment[me] < 0 || 4 * tenths < allotment[me])) {
        const CandidateMove& leader = engineReport.candidates[engineReport.order[0]];
        const bool narrow = narrowPly == NarrowPly::ADDED && engineReport.phase >= 2 &&
                            leader.mobility * leader.reply_info < 56;
        const int finalDepth = passDepth(narrow ? depth + 1 : depth);
        const std::uint32_t start = tickNow();
        rootPass(moveNumber, finalDepth, PASS_FINAL);
        deepenFinalPass(moveNumber, finalDepth, tickNow() - start);
    }
    int choice = engineReport.order[0];
    if (options.variety != 0) {
        int tied = 1;
        while (tied < engineReport.candidate_count &&
               engineReport.candidates[engineReport.order[tied]].value == engineReport.candidates[choice].value)
            ++tied;
        if (tied > 1)
            choice = engineReport.order[std::rand() % tied];
    }
    resetArena();
    return choice;
}
