#include "engine/endgame_search.h"

#include <cstring>

#include "board/search_board.h"
#include "board/stable_edges.h"
#include "engine/endgame_fast.h"
#include "engine/endgame_kernel.h"
#include "engine/endgame_order.h"
#include "engine/endgame_parallel.h"
#include "engine/endgame_table.h"
#include "engine/engine_hooks.h"
#include "engine/midgame_search.h"
#include "engine/tree_arena.h"

int endgameThreshold = 0;
EndgameKernel endgameKernel = EndgameKernel::Bounded;

namespace {

// Up to this many empty squares the tests leave the tree for the fast test:
// the kernel, with its table of bounds and its ordering, takes over wherever
// the ordering passes left no stored node; the list walk, its plain twin,
// at 10 empties.
constexpr int KERNEL_LIMIT = 60;
constexpr int LIST_WALK_LIMIT = 10;
int fastLimit() { return endgameKernel == EndgameKernel::Bounded ? KERNEL_LIMIT : LIST_WALK_LIMIT; }
// From this threshold on the stable edge discs may settle a child unsearched.
constexpr int SHORTCUT_THRESHOLD = 48;

bool isRootSide(int x) { return x == engineReport.me; }

// x's goal, given the root side's final difference.
bool reaches(int x, int rootDifference)
{
    return isRootSide(x) ? rootDifference >= endgameThreshold : rootDifference < endgameThreshold;
}

bool reachesWithOwn(int x, int ownDifference) { return reaches(x, isRootSide(x) ? ownDifference : -ownDifference); }

bool finishedReaches(int x, int d, int n) { return reachesWithOwn(x, finishedDifference(d, n)); }

bool canMove(int colour) { return nextLegalMove(colour, FIRST_SQUARE) != 0; }

int otherDiscs(int d, int n) { return 64 - n - d; }

// The discs of the side that replies to a move of f flips.
int replyDiscs(int d, int n, int f) { return 64 - n - d - f; }

// A refutation by pair i > 0 drops the pairs before it: they failed at this
// threshold, and every later threshold of the root move lies on the side
// where they fail again or where pair i still succeeds.
void dropBefore(TreeNode* node, int i)
{
    if (i == 0)
        return;
    TreePair* pairs = pairsOf(node);
    std::memmove(pairs, pairs + i, sizeof(TreePair) * static_cast<std::size_t>(node->count - i));
    node->count -= i;
}

// A child within the fast test's limit: settled by the stable edge discs near
// the extreme thresholds, else by the fast test.
bool shortcutOrFast(int x, int d, int n)
{
    if (n == 0)
        return finishedReaches(x, d, 0);
    const int t = endgameThreshold;
    if (t >= SHORTCUT_THRESHOLD && 64 - 2 * countStableEdgeDiscs(engineReport.opponent) < t)
        return !isRootSide(x);
    if (t <= -SHORTCUT_THRESHOLD && 2 * countStableEdgeDiscs(engineReport.me) - 64 >= t)
        return isRootSide(x);
    if (n > 1 && endgameKernel == EndgameKernel::Bounded)
        return endgameKernelTest(x, n);
    orderEmpties();
    return n == 1 ? endgameLastSquareTest(x, d) : endgameFastTest(x, d, n);
}

// Above the kernel the tests keep their answers in the kernel's table, as
// bounds on the final difference of the side to move: a test at one
// threshold settles the later ones of the same root on the same side of it.
// x reaches its goal when its own difference is at least this.
int ownGoal(int x) { return isRootSide(x) ? endgameThreshold : 1 - endgameThreshold; }

bool answerKept(int x, bool& answer)
{
    if (endgameKernel != EndgameKernel::Bounded)
        return false;
    EndgameBounds bounds;
    const int y = opponent(x);
    if (!findEndgameBounds(searchBoard.discs[x], searchBoard.discs[y], bounds))
        return false;
    const int goal = ownGoal(x);
    if (bounds.lower < goal && bounds.upper >= goal)
        return false;
    answer = bounds.lower >= goal;
    return true;
}

bool keepAnswer(int x, int n, bool answer)
{
    if (endgameKernel == EndgameKernel::Bounded) {
        const int goal = ownGoal(x);
        storeEndgameBound(searchBoard.discs[x], searchBoard.discs[opponent(x)], n, goal - 1, answer ? goal : goal - 1,
                          -1);
    }
    return answer;
}

bool plainTest(int x, int d, int n);
bool newNodeTest(int x, int d, int n, NodeRef& slot);
bool storedTest(int x, int d, int n, TreeNode* node);

bool plainWithOrder(int x, int d, int n, const EndgameOrder& order)
{
    engineHooks.pollDuringSearch();
    const int y = opponent(x);
    for (int k = 0; k < order.count; ++k) {
        FlipRecord record;
        makeMove(x, record, order.squares[k]);
        const int child = replyDiscs(d, n, record.count);
        const bool held = n - 1 > fastLimit() ? plainTest(y, child, n - 1) : shortcutOrFast(y, child, n - 1);
        undoMove(y, record);
        if (!held)
            return true;
    }
    return false;
}

// The child of a stored pair (or the pass child): its stored node, a new one
// while the tree grows, the plain test otherwise; within the fast test's
// limit, the shortcut or the fast test. The kernel ordering by the
// evaluation does better than the stored nodes below the root move's child.
bool childTest(int x, int d, int n, NodeRef& child)
{
    const bool kernelBelow =
        endgameKernel == EndgameKernel::Bounded && (endgameKernelOrdersByEvaluation() || sharedKernelAt(n));
    if (child && !kernelBelow)
        return storedTest(x, d, n, treeNode(child));
    if (n > fastLimit())
        return engineReport.grow_tree ? newNodeTest(x, d, n, child) : plainTest(x, d, n);
    return shortcutOrFast(x, d, n);
}

bool newNodeSearched(int x, int d, int n, NodeRef& slot)
{
    const int y = opponent(x);
    EndgameOrder order;
    buildEndgameOrder(x, order);
    if (order.count == 0) {
        if (!canMove(y))
            return finishedReaches(x, d, n);
        const NodeRef ref = allocateNode(0);
        if (!ref)
            return !plainTest(y, otherDiscs(d, n), n);
        slot = ref;
        return !newNodeTest(y, otherDiscs(d, n), n, pairsOf(treeNode(ref))[0].child);
    }
    const NodeRef ref = allocateNode(order.count);
    if (!ref)
        return plainWithOrder(x, d, n, order);
    engineHooks.pollDuringSearch();
    slot = ref;
    TreeNode* node = nodeWithSquares(ref, order.squares, order.count);
    TreePair* pairs = pairsOf(node);
    for (int k = 0; k < order.count; ++k) {
        FlipRecord record;
        makeMove(x, record, pairs[k].square);
        const int child = replyDiscs(d, n, record.count);
        const bool held = n - 1 > fastLimit() ? newNodeTest(y, child, n - 1, pairs[k].child)
                                               : shortcutOrFast(y, child, n - 1);
        undoMove(y, record);
        if (!held) {
            dropBefore(node, k);
            return true;
        }
    }
    return false;
}

// Walks the pairs of a stored node for x (the root move's child included).
bool storedPairs(int x, int d, int n, TreeNode* node)
{
    const int y = opponent(x);
    TreePair* pairs = pairsOf(node);
    for (int k = 0; k < node->count; ++k) {
        FlipRecord record;
        makeMove(x, record, pairs[k].square);
        const bool held = childTest(y, replyDiscs(d, n, record.count), n - 1, pairs[k].child);
        undoMove(y, record);
        if (!held) {
            dropBefore(node, k);
            return true;
        }
    }
    return false;
}

bool storedSearched(int x, int d, int n, TreeNode* node)
{
    if (node->count > 0)
        return storedPairs(x, d, n, node);
    const int y = opponent(x);
    if (!canMove(y))
        return finishedReaches(x, d, n);
    const NodeRef after = pairsOf(node)[0].child;
    return after ? !storedTest(y, otherDiscs(d, n), n, treeNode(after)) : !plainTest(y, otherDiscs(d, n), n);
}

bool plainSearched(int x, int d, int n)
{
    EndgameOrder order;
    buildEndgameOrder(x, order);
    if (order.count > 0)
        return plainWithOrder(x, d, n, order);
    const int y = opponent(x);
    if (!canMove(y))
        return finishedReaches(x, d, n);
    return !plainTest(y, otherDiscs(d, n), n);
}

bool newNodeTest(int x, int d, int n, NodeRef& slot)
{
    ++searchNodeCount;
    bool answer;
    return answerKept(x, answer) ? answer : keepAnswer(x, n, newNodeSearched(x, d, n, slot));
}

bool storedTest(int x, int d, int n, TreeNode* node)
{
    ++searchNodeCount;
    bool answer;
    return answerKept(x, answer) ? answer : keepAnswer(x, n, storedSearched(x, d, n, node));
}

bool plainTest(int x, int d, int n)
{
    ++searchNodeCount;
    bool answer;
    return answerKept(x, answer) ? answer : keepAnswer(x, n, plainSearched(x, d, n));
}

}  // namespace

bool endgameOpponentTest(CandidateMove& candidate, int d, int n)
{
    const int y = engineReport.opponent;
    TreeNode* node = candidate.line;
    if (!node)
        return plainTest(y, d, n);
    ++searchNodeCount;
    if (node->count > 0)
        return storedPairs(y, d, n, node);
    const int x = engineReport.me;
    if (!canMove(x))
        return finishedReaches(y, d, n);
    return !childTest(x, otherDiscs(d, n), n, pairsOf(node)[0].child);
}
