/*
 * Searches to the end of the game for exact final differences, without bounds or cutoffs. The root
 * move's child finds its answers by a board scan, while the recursion below draws its moves from
 * EmptiesList, so orderEmpties has to run on the current board before smallNode is entered. A
 * node's value is seen from its side to move, so smallNode negates what it gets from the other
 * side.
 */
#include "engine/endgame_small.h"

#include "board/search_board.h"
#include "engine/endgame_fast.h"
#include "engine/endgame_search.h"
#include "engine/engine_hooks.h"
#include "engine/midgame_search.h"
#include "engine/tree_arena.h"

namespace {

// x's final difference with best play, x to move with d discs and n empties
// listed in EmptiesList; passed: the other side has just passed.
int smallNode(int x, int d, int n, bool passed)
{
    ++searchNodeCount;
    if (n == 1)
        return 2 * lastSquareDiscs(x, d) - 64;
    engineHooks.pollDuringSearch();
    const int y = opponent(x);
    bool moved = false;
    int best = -64;
    FlipRecord record;
    for (int e = 0; (e = playFirstFromList(x, record, e)) >= 0; ++e) {
        moved = true;
        const int square = EmptiesList[e];
        // Takes the square out of the shared list while the subtree is searched; it returns to the
        // same index, so the scan can resume at the next entry.
        EmptiesList[e] = 0;
        const int v = -smallNode(y, 64 - n - d - record.count, n - 1, false);
        undoMove(y, record);
        EmptiesList[e] = square;
        if (v > best)
            best = v;
    }
    if (moved)
        return best;
    // Two passes in a row end the game; a single pass hands over with the other side's disc count.
    if (passed)
        return finishedDifference(d, n);
    return -smallNode(y, 64 - n - d, n, true);
}

TreeNode* onePairNode()
{
    const NodeRef ref = allocateNode(1);
    return ref ? treeNode(ref) : nullptr;
}

void keepAnswer(TreeNode* node, Square square)
{
    if (node) {
        node->count = 1;
        pairsOf(node)[0].square = square;
    }
}

// The opponent's own final difference after the last square is settled.
int lastSquareForOpponent(TreeNode* node, int a)
{
    orderEmpties();
    const Square q = lastEmptySquare();
    if (countFlips(engineReport.opponent, q) > 0)
        keepAnswer(node, q);
    return 2 * lastSquareDiscs(engineReport.opponent, a) - 64;
}

}  // namespace

int smallSolveAfterRootMove(CandidateMove& candidate, int d, int n)
{
    ++searchNodeCount;
    const int x = engineReport.me;
    const int y = engineReport.opponent;
    TreeNode* node = onePairNode();
    candidate.line = node;
    if (n == 1)
        return -lastSquareForOpponent(node, d);
    // Values here are the root side's, so the opponent looks for the smallest; 65 lies above any
    // real difference.
    int smallest = 65;
    Square answer = 0;
    for (Square s = nextLegalMove(y, FIRST_SQUARE); s != 0; s = nextLegalMove(y, s + 1)) {
        FlipRecord record;
        makeMove(y, record, s);
        orderEmpties();
        const int v = smallNode(x, 64 - n - d - record.count, n - 1, false);
        undoMove(x, record);
        if (v < smallest) {
            smallest = v;
            answer = s;
        }
        engineHooks.pollDuringSearch();
    }
    if (answer != 0) {
        keepAnswer(node, answer);
        return smallest;
    }
    if (nextLegalMove(x, FIRST_SQUARE) == 0)
        return -finishedDifference(d, n);
    orderEmpties();
    return smallNode(x, 64 - n - d, n, true);
}
