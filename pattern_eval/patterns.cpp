/*
 * Builds the evaluation's pattern instances, and the tables that go with them, from one list of
 * squares per kind. Each list is carried through the eight board symmetries and repeated square
 * sets are dropped; the order of the list fixes the digit each square has in an index. The same
 * symmetries, where they map a kind onto itself, give the folding. Instances and folding tables
 * are built on first use and then kept.
 */
#include "pattern_eval/patterns.h"

#include <algorithm>
#include <vector>

namespace pattern_eval {

namespace {

constexpr std::uint8_t at(int column, int row) { return static_cast<std::uint8_t>(8 * row + column); }

// Columns A..H are 0..7, rows 1..8 are 0..7.
constexpr PatternKind KINDS[KIND_COUNT] = {
    {"edge+2X", 10, {at(0, 0), at(1, 0), at(2, 0), at(3, 0), at(4, 0), at(5, 0), at(6, 0), at(7, 0), at(1, 1), at(6, 1)}},
    {"corner 3x3", 9, {at(0, 0), at(1, 0), at(2, 0), at(0, 1), at(1, 1), at(2, 1), at(0, 2), at(1, 2), at(2, 2)}},
    {"corner 2x5", 10, {at(0, 0), at(1, 0), at(2, 0), at(3, 0), at(4, 0), at(0, 1), at(1, 1), at(2, 1), at(3, 1), at(4, 1)}},
    {"row 2", 8, {at(0, 1), at(1, 1), at(2, 1), at(3, 1), at(4, 1), at(5, 1), at(6, 1), at(7, 1)}},
    {"row 3", 8, {at(0, 2), at(1, 2), at(2, 2), at(3, 2), at(4, 2), at(5, 2), at(6, 2), at(7, 2)}},
    {"row 4", 8, {at(0, 3), at(1, 3), at(2, 3), at(3, 3), at(4, 3), at(5, 3), at(6, 3), at(7, 3)}},
    {"diagonal 8", 8, {at(0, 0), at(1, 1), at(2, 2), at(3, 3), at(4, 4), at(5, 5), at(6, 6), at(7, 7)}},
    {"diagonal 7", 7, {at(1, 0), at(2, 1), at(3, 2), at(4, 3), at(5, 4), at(6, 5), at(7, 6)}},
    {"diagonal 6", 6, {at(2, 0), at(3, 1), at(4, 2), at(5, 3), at(6, 4), at(7, 5)}},
    {"diagonal 5", 5, {at(3, 0), at(4, 1), at(5, 2), at(6, 3), at(7, 4)}},
    {"diagonal 4", 4, {at(4, 0), at(5, 1), at(6, 2), at(7, 3)}},
};

// The eight symmetries of the board on bit indices.
int transform(int symmetry, int bit)
{
    int column = bit % 8, row = bit / 8;
    // The mirrors come before the swap, and the order matters: symmetry 5 takes bit 1 to column 6,
    // then swaps that to row 6, giving bit 48.
    if (symmetry & 1)
        column = 7 - column;
    if (symmetry & 2)
        row = 7 - row;
    if (symmetry & 4)
        std::swap(column, row);
    return 8 * row + column;
}

Bits maskOf(const std::uint8_t* bits, int size)
{
    Bits mask = 0;
    for (int k = 0; k < size; ++k)
        mask |= 1ULL << bits[k];
    return mask;
}

// For ten squares this is 59049, so indices still fit the 16-bit fields; an eleventh square would
// need 177147 entries.
int power3(int n)
{
    int p = 1;
    while (n-- > 0)
        p *= 3;
    return p;
}

// Lets gathered bits become a base-3 index by one lookup, although a mirrored instance's list need
// not be in rising order. In the top edge mirrored left to right, bit 0 is the lowest square but
// stands at place 7, so subset 1 gives 3^7 = 2187.
void fillRisingIndex(PatternInstance& instance)
{
    // The instance's squares in rising bit order, and each one's place in the list.
    std::vector<int> rising(instance.bits.begin(), instance.bits.begin() + instance.size);
    std::sort(rising.begin(), rising.end());
    for (int subset = 0; subset < (1 << instance.size); ++subset) {
        int index = 0;
        for (int j = 0; j < instance.size; ++j) {
            if (!(subset >> j & 1))
                continue;
            const int place = static_cast<int>(std::find(instance.bits.begin(), instance.bits.begin() + instance.size,
                                                         rising[static_cast<std::size_t>(j)])
                                               - instance.bits.begin());
            index += power3(place);
        }
        instance.rising_index[static_cast<std::size_t>(subset)] = static_cast<std::uint16_t>(index);
    }
}

std::vector<PatternInstance> buildInstances()
{
    std::vector<PatternInstance> instances;
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        const PatternKind& k = KINDS[kind];
        for (int symmetry = 0; symmetry < 8; ++symmetry) {
            PatternInstance instance{};
            instance.kind = kind;
            instance.size = k.size;
            for (int i = 0; i < k.size; ++i)
                instance.bits[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(transform(symmetry, k.bits[static_cast<std::size_t>(i)]));
            instance.mask = maskOf(instance.bits.data(), k.size);
            // Compares square sets, not lists, so the first symmetry to reach a set decides its
            // digit order. The long diagonal gives two instances, the 2x5 corner eight, and all
            // kinds together 46, which INSTANCE_COUNT must match because other code loops up to
            // it.
            if (std::any_of(instances.begin(), instances.end(), [&](const PatternInstance& other) {
                    return other.kind == kind && other.mask == instance.mask;
                }))
                continue;
            fillRisingIndex(instance);
            instances.push_back(instance);
        }
    }
    return instances;
}

// For each kind, the permutations of its list that the self-symmetries give.
std::vector<int> foldTable(int kind)
{
    const PatternKind& k = KINDS[kind];
    const Bits mask = maskOf(k.bits.data(), k.size);
    std::vector<std::vector<int>> permutations;
    // Symmetry 0 is left out because the index itself is the starting candidate below.
    for (int symmetry = 1; symmetry < 8; ++symmetry) {
        std::vector<std::uint8_t> image(static_cast<std::size_t>(k.size));
        for (int i = 0; i < k.size; ++i)
            image[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(transform(symmetry, k.bits[static_cast<std::size_t>(i)]));
        if (maskOf(image.data(), k.size) != mask)
            continue;
        std::vector<int> place(static_cast<std::size_t>(k.size));
        for (int i = 0; i < k.size; ++i)
            place[static_cast<std::size_t>(i)] = static_cast<int>(
                std::find(k.bits.begin(), k.bits.begin() + k.size, image[static_cast<std::size_t>(i)]) - k.bits.begin());
        permutations.push_back(place);
    }
    std::vector<int> folded(static_cast<std::size_t>(power3(k.size)));
    for (int index = 0; index < power3(k.size); ++index) {
        // The smallest image stands for the whole group. In row 2, whose left-right mirror
        // reverses the list, index 2187 (one disc at place 7) has image 1, so 1 and 2187 both fold
        // to 1.
        int best = index;
        for (const std::vector<int>& place : permutations) {
            int image = 0, rest = index;
            for (int i = 0; i < k.size; ++i, rest /= 3)
                image += rest % 3 * power3(place[static_cast<std::size_t>(i)]);
            best = std::min(best, image);
        }
        folded[static_cast<std::size_t>(index)] = best;
    }
    return folded;
}

}  // namespace

std::span<const PatternKind> patternKinds() { return KINDS; }

std::span<const PatternInstance> patternInstances()
{
    // Built on the first call, so the initialiser of indexTables can use it whatever the order of
    // static initialisation between files. The span stays valid because the vector is never
    // changed afterwards.
    static const std::vector<PatternInstance> instances = buildInstances();
    return instances;
}

int kindEntries(int kind) { return power3(KINDS[kind].size); }

// Expects index below kindEntries(kind). The first call builds the tables of all kinds; later ones
// only read.
int foldedIndex(int kind, int index)
{
    static const auto tables = [] {
        std::array<std::vector<int>, KIND_COUNT> t;
        for (int kind = 0; kind < KIND_COUNT; ++kind)
            t[static_cast<std::size_t>(kind)] = foldTable(kind);
        return t;
    }();
    return tables[static_cast<std::size_t>(kind)][static_cast<std::size_t>(index)];
}

}  // namespace pattern_eval
