/*
 * Solves endgames to the last disc with a negamax alpha-beta search and stores the values as
 * training labels. labelExactly shares the positions among threads, exactValue opens the full
 * window for one position, and solve recurses until neither side can move, where finalDifference
 * scores the board. Values are from the view of the side to move, so the sign flips and the window
 * is swapped at each change of side.
 */
#include "tools/train_eval/exact_labels.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

using bitboard::Bits;

constexpr int SORTED_FROM = 7;  // empties from which moves are tried by the opponent's mobility, fewest first
constexpr Bits CORNERS = 0x8100000000000081ULL;

int finalDifference(Bits mover, Bits opponent)
{
    const int mine = bitboard::countBits(mover), theirs = bitboard::countBits(opponent);
    const int empties = 64 - mine - theirs;
    // With 30 discs against 20 and 14 empties the winner gets 30 - 20 + 14 = 24; equal counts give
    // 0 whatever is left empty.
    return mine > theirs ? mine - theirs + empties : mine < theirs ? mine - theirs - empties : 0;
}

struct Child {
    Bits own, other;
    int replies;
};

int solve(Bits mover, Bits opponent, int alpha, int beta, int empties)
{
    Bits moves = bitboard::legalMoveBits(mover, opponent);
    if (moves == 0) {
        if (bitboard::legalMoveBits(opponent, mover) == 0)
            return finalDifference(mover, opponent);
        // A pass fills no square, so empties stays; the other side is known to have a move, so two
        // passes cannot follow each other here.
        return -solve(opponent, mover, -beta, -alpha, empties);
    }
    Child children[32];
    int count = 0;
    for (; moves != 0 && count < 32; moves &= moves - 1) {
        const int bit = std::countr_zero(moves);
        const Bits flips = bitboard::flipBits(mover, opponent, bitboard::SQUARE_AT_BIT[static_cast<std::size_t>(bit)]);
        Child& c = children[count++];
        c.own = opponent & ~flips;
        c.other = mover | flips | (1ULL << bit);
        // Lower is tried sooner: a corner leaving 4 replies scores 8 - 3 = 5, ahead of another
        // square leaving 3 (6) but behind one leaving 2 (4).
        c.replies = empties >= SORTED_FROM
            ? 2 * bitboard::countBits(bitboard::legalMoveBits(c.own, c.other)) - 3 * ((CORNERS >> bit) & 1)
            : 0;
    }
    if (empties >= SORTED_FROM)
        std::stable_sort(children, children + count, [](const Child& a, const Child& b) { return a.replies < b.replies; });
    int best = -64;
    for (int i = 0; i < count; ++i) {
        const int floor = std::max(alpha, best);
        int value;
        if (i == 0) {
            value = -solve(children[i].own, children[i].other, -beta, -floor, empties - 1);
        } else {
            // The one-point window only asks whether this move beats floor; a value strictly
            // between floor and beta is just a lower bound, hence the second search.
            value = -solve(children[i].own, children[i].other, -floor - 1, -floor, empties - 1);
            if (value > floor && value < beta)
                value = -solve(children[i].own, children[i].other, -beta, -value, empties - 1);
        }
        best = std::max(best, value);
        if (best >= beta)
            break;
    }
    return best;
}

}  // namespace

int exactValue(Bits mover, Bits opponent)
{
    return solve(mover, opponent, -64, 64, 64 - bitboard::countBits(mover | opponent));
}

void labelExactly(std::vector<LabelledPosition>& positions, int max_empties, int jobs)
{
    constexpr std::size_t CHUNK = 1024;
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j)
        threads.emplace_back([&] {
            // fetch_add gives each thread its own run of 1024 positions, so labels are written
            // without a lock.
            for (std::size_t first; (first = next.fetch_add(CHUNK)) < positions.size();)
                for (std::size_t i = first; i < std::min(first + CHUNK, positions.size()); ++i) {
                    LabelledPosition& p = positions[i];
                    if (p.empties <= max_empties)
                        p.label = static_cast<float>(exactValue(p.mover, p.opponent));
                }
        });
    for (std::thread& t : threads)
        t.join();
}
