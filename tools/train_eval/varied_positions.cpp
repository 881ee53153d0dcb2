/*
 * Makes extra training samples by playing one pseudo-random legal move from each training position
 * and labelling the outcome with a search. Threads claim blocks of slots, variedChild fills a
 * slot's position, and searchValue supplies its label and result. Unused slots are dropped at the
 * end, in slot order, so the output does not depend on the number of threads.
 */
#include "tools/train_eval/varied_positions.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "tools/train_eval/search_labels.h"

namespace {

using bitboard::Bits;

constexpr std::uint64_t SEED = 0x6d61727a656cULL;

std::uint64_t mix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// A random legal move's position; the pick is among all moves (the played
// one too, a sound sample all the same).
bool variedChild(const LabelledPosition& p, std::uint64_t index, LabelledPosition& child)
{
    Bits moves = bitboard::legalMoveBits(p.mover, p.opponent);
    const int count = bitboard::countBits(moves);
    // Leaves out forced moves and passes, and keeps the modulo below from dividing by zero.
    if (count < 2)
        return false;
    // Each step clears the lowest set bit: with 5 moves and a remainder of 2, the two lowest go
    // and the third is played.
    for (int skip = static_cast<int>(mix(SEED ^ index) % static_cast<std::uint64_t>(count)); skip > 0; --skip)
        moves &= moves - 1;
    const int bit = std::countr_zero(moves);
    const Bits flips = bitboard::flipBits(p.mover, p.opponent, bitboard::SQUARE_AT_BIT[static_cast<std::size_t>(bit)]);
    // The turn passes to the opponent, so the sides swap. Label and result stay 0 until the caller
    // has searched the position.
    child = {p.opponent & ~flips, p.mover | flips | (1ULL << bit), 0, 0, static_cast<std::uint8_t>(p.empties - 1), false};
    return true;
}

}  // namespace

std::vector<LabelledPosition> variedPositions(const std::vector<LabelledPosition>& positions,
                                              const pattern_eval::PatternWeights& weights, int depth, int per_position,
                                              int jobs)
{
    // Slot i belongs to position i / per_position; with 3 per position, slots 6 to 8 come from
    // position 2.
    const std::size_t total = positions.size() * static_cast<std::size_t>(per_position);
    std::vector<LabelledPosition> varied(total);
    // One char per slot, since the packed bits of vector<bool> would make threads writing
    // neighbouring slots race.
    std::vector<char> made(total, 0);
    constexpr std::size_t CHUNK = 4096;
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j)
        threads.emplace_back([&] {
            for (std::size_t first; (first = next.fetch_add(CHUNK)) < total;)
                for (std::size_t i = first; i < std::min(first + CHUNK, total); ++i) {
                    const LabelledPosition& p = positions[i / static_cast<std::size_t>(per_position)];
                    LabelledPosition& c = varied[i];
                    if (p.held_out || !variedChild(p, i, c))
                        continue;
                    const double value = searchValue(weights, c.mover, c.opponent, depth);
                    c.label = static_cast<float>(value);
                    // The clamp keeps the rounded value within the range of int8_t; 3.5 becomes 4.
                    c.result = static_cast<std::int8_t>(std::lround(std::clamp(value, -64.0, 64.0)));
                    made[i] = 1;
                }
        });
    for (std::thread& t : threads)
        t.join();
    std::vector<LabelledPosition> out;
    for (std::size_t i = 0; i < varied.size(); ++i)
        if (made[i])
            out.push_back(varied[i]);
    return out;
}
