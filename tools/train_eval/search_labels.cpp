/*
 * Values positions by a fixed-depth alpha-beta search and mixes that value into the labels of
 * training positions. relabel shares the positions out among threads; each one calls searchValue,
 * which runs negamax with a full window and converts its scaled integer to discs. The weights are
 * only read, and both sides of the board are passed by value, so the searches share no changing
 * state.
 */
#include "tools/train_eval/search_labels.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

using bitboard::Bits;
using pattern_eval::EVAL_SCALE;

constexpr int INFINITE = 1 << 20;
constexpr int ORDERED_FROM = 3;  // plies left from which moves are tried by the child's evaluation

struct Child {
    Bits own, other;
    int score;
};

// Empty squares go to the winner: 40 discs to 20 with 4 empties gives 24, times EVAL_SCALE. A tie
// gives 0.
int finalDifference(Bits mover, Bits opponent)
{
    const int mine = bitboard::countBits(mover), theirs = bitboard::countBits(opponent);
    const int empties = 64 - mine - theirs;
    return (mine > theirs ? mine - theirs + empties : mine < theirs ? mine - theirs - empties : 0) * EVAL_SCALE;
}

int negamax(const pattern_eval::PatternWeights& weights, Bits mover, Bits opponent, int depth, int alpha, int beta)
{
    if (depth <= 0)
        return pattern_eval::evaluatePosition(weights, mover, opponent);
    Bits moves = bitboard::legalMoveBits(mover, opponent);
    if (moves == 0) {
        if (bitboard::legalMoveBits(opponent, mover) == 0)
            return finalDifference(mover, opponent);
        // The depth stays the same on a pass. This cannot recurse forever, because the opponent
        // was just found to have a move.
        return -negamax(weights, opponent, mover, depth, -beta, -alpha);
    }
    Child children[64];
    int count = 0;
    for (; moves != 0; moves &= moves - 1) {
        const int bit = std::countr_zero(moves);
        const Bits flips = bitboard::flipBits(mover, opponent, bitboard::SQUARE_AT_BIT[static_cast<std::size_t>(bit)]);
        Child& c = children[count++];
        // Children are held from the opponent's side, so the lowest score is the mover's best and
        // the ascending sort below tries it first, which makes early cutoffs likelier.
        c.own = opponent & ~flips;
        c.other = mover | flips | (1ULL << bit);
        c.score = depth >= ORDERED_FROM ? pattern_eval::evaluatePosition(weights, c.own, c.other) : 0;
    }
    if (depth >= ORDERED_FROM)
        std::stable_sort(children, children + count, [](const Child& a, const Child& b) { return a.score < b.score; });
    int best = -INFINITE;
    for (int i = 0; i < count; ++i) {
        // The window is negated and swapped for the other side, and the best value so far narrows
        // it for later children.
        const int value = -negamax(weights, children[i].own, children[i].other, depth - 1, -beta, -std::max(alpha, best));
        best = std::max(best, value);
        if (best >= beta)
            break;
    }
    return best;
}

}  // namespace

double searchValue(const pattern_eval::PatternWeights& weights, Bits mover, Bits opponent, int depth)
{
    return negamax(weights, mover, opponent, depth, -INFINITE, INFINITE) / static_cast<double>(EVAL_SCALE);
}

void relabel(std::vector<LabelledPosition>& positions, const pattern_eval::PatternWeights& weights,
             const RelabelSettings& settings, int low, int high)
{
    constexpr std::size_t CHUNK = 4096;
    // Each fetch_add claims a separate block of indices, so no two threads write the same position
    // and no lock is needed.
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (int j = 0; j < settings.jobs; ++j)
        threads.emplace_back([&] {
            for (std::size_t first; (first = next.fetch_add(CHUNK)) < positions.size();)
                for (std::size_t i = first; i < std::min(first + CHUNK, positions.size()); ++i) {
                    LabelledPosition& p = positions[i];
                    if (p.held_out || p.empties < low || p.empties > high)
                        continue;
                    const double searched = searchValue(weights, p.mover, p.opponent, settings.depth);
                    // Blends from result, not from the old label, so repeated calls do not
                    // compound. With blend 0.5, a search value of 10 and a result of 4 give 7.
                    p.label = static_cast<float>(settings.blend * searched + (1 - settings.blend) * p.result);
                }
        });
    for (std::thread& t : threads)
        t.join();
}
