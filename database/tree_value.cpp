/*
 * Computes per-node statistics and the negamax value of a range of sorted games. treeValue is the
 * entry and the memo layer, and searchValue does the work; the two call each other, one level
 * deeper per move. Each level splits its range into groups of games with the same next move and
 * negates the value found for the opponent. The split relies on the selection being sorted and on
 * the games of a range sharing their earlier moves.
 */
#include "database/tree_value.h"

#include <algorithm>

#include "board/rules.h"

namespace {

int theoreticalDiscs(const GameSelection& games, int number, int colour)
{
    return discsFor(colour, gameHeader(games.games[number]).theoretical_score);
}

// Turns the best disc count into a disc difference: 40 discs give 2 * 40 - 64 = 16.
int bestTheoretical(const GameSelection& games, int first, int last, int colour)
{
    int best = 0;
    for (int g = first; g <= last; ++g)
        best = std::max(best, theoreticalDiscs(games, g, colour));
    return 2 * best - 64;
}

}  // namespace

int groupEnd(const GameSelection& games, int index, int j, int last)
{
    const Square move = gameMove(games, j, index);
    int e = j;
    while (e < last && gameMove(games, e + 1, index) == move)
        ++e;
    return e;
}

void computeStatistics(const GameSelection& games, OpeningNode& node)
{
    node.wins_real = node.wins_theoretical = 0;
    node.sum_real = node.sum_theoretical = 0;
    node.sumsq_real = node.sumsq_theoretical = 0;
    for (int g = node.first; g <= node.last; ++g) {
        const DatabaseGameHeader header = gameHeader(games.games[g]);
        const int r = discsFor(node.mover, header.real_score);
        const int t = discsFor(node.mover, header.theoretical_score);
        // Black's 32 counts as a Black win: a draw is the BLACK mover's.
        const bool black_real = header.real_score >= 32, black_theoretical = header.theoretical_score >= 32;
        node.wins_real += node.mover == BLACK ? black_real : !black_real;
        node.wins_theoretical += node.mover == BLACK ? black_theoretical : !black_theoretical;
        node.sum_real += r;
        node.sum_theoretical += t;
        node.sumsq_real += static_cast<std::int64_t>(r) * r;
        node.sumsq_theoretical += static_cast<std::int64_t>(t) * t;
    }
}

namespace {

// Packs the four numbers into separate bit fields. first and last have 26 bits each, so keys stay
// distinct only for game indices below 67108864.
std::uint64_t memoKey(int colour, int depth, int first, int last)
{
    return static_cast<std::uint64_t>(colour) << 62 | static_cast<std::uint64_t>(depth) << 52 |
           static_cast<std::uint64_t>(first) << 26 | static_cast<std::uint64_t>(last);
}

int searchValue(const GameSelection& games, int colour, const Position& position, int depth, int first,
                int last, Symmetry symmetry, TreeValueMemo* memo);

}  // namespace

int treeValue(const GameSelection& games, int colour, const Position& position, int depth, int first,
              int last, Symmetry symmetry, TreeValueMemo* memo)
{
    if (!memo || depth > MEMO_DEPTH)
        return searchValue(games, colour, position, depth, first, last, symmetry, memo);
    const std::uint64_t key = memoKey(colour, depth, first, last);
    if (const auto found = memo->values.find(key); found != memo->values.end())
        return found->second;
    const int value = searchValue(games, colour, position, depth, first, last, symmetry, memo);
    memo->values.emplace(key, value);
    return value;
}

namespace {

int searchValue(const GameSelection& games, int colour, const Position& position, int depth, int first,
                int last, Symmetry symmetry, TreeValueMemo* memo)
{
    // No stored moves beyond L: the side to move takes its best recorded result.
    if (depth >= games.moves_kept)
        return bestTheoretical(games, first, last, colour);
    const int other = opponent(colour);
    const Square m = transformSquare(gameMove(games, first, depth), symmetry);
    // Stored moves contain no passes. If the first game's move is legal only for the opponent, the
    // side to move passes: same depth, other colour, negated value. If it is legal for neither,
    // that game's theoretical score decides.
    if (!isLegalMove(position, m, colour)) {
        if (m != 0 && isLegalMove(position, m, other))
            return -treeValue(games, other, position, depth, first, last, symmetry, memo);
        return 2 * theoreticalDiscs(games, first, colour) - 64;
    }
    int best = -64;
    for (int j = first; j <= last;) {
        // A game that has no move here adds nothing to the maximum.
        if (gameMove(games, j, depth) == 0) {
            ++j;
            continue;
        }
        const int e = groupEnd(games, depth, j, last);
        int v;
        // A lone game needs no search, and past the depth limit game j stands for its whole group.
        // v is the opponent's view: with Black to move and a score of 40, White has 24, v = -16,
        // and Black gets 16.
        if (j == e || depth + 1 > VALUE_DEPTH_LIMIT) {
            v = 2 * theoreticalDiscs(games, j, other) - 64;
        } else if (depth + 1 >= games.moves_kept) {
            v = bestTheoretical(games, j, e, other);
        } else {
            Position next = position;
            playMove(next, transformSquare(gameMove(games, j, depth), symmetry), colour);
            v = treeValue(games, other, next, depth + 1, j, e, symmetry, memo);
        }
        best = std::max(best, -v);
        j = e + 1;
    }
    return best;
}

}  // namespace
