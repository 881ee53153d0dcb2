// The rule that gives INNER_EDGE_PATTERNS its values (docs/edge-patterns.md),
// shared by the generator and by tools/fit_inner_edge, which chooses its
// parameters.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace inner_edge {

inline constexpr int LENGTH = 6;
using Values = std::array<int, LENGTH>;

// Every tunable value of the rule.
struct Rule {
    int cornerGift;                // the move newly lets the opponent take a corner along the edge
    int cSquare;                   // a C-square move that gives no corner
    int tactical;                  // a capture the opponent can answer with a capture on the edge
    std::array<int, 5> capture;    // by discs turned along the edge (1..4+); capture[0] unused
    int hole;                      // leaves a single empty square between two own discs
    int deny;                      // takes a square where the opponent would capture
    int quiet;                     // anything else
};

// The values set by hand before the fit; tools/fit_inner_edge starts from them.
inline constexpr Rule HAND_RULE = {1, 0, -30, {0, 18, 20, 30, 34}, 2, 20, 0};
// The values the committed table is generated from (the fit's result).
inline constexpr Rule RULE = {1, 20, 20, {0, 20, 18, 6, 34}, 3, 14, 18};

// The values a parameter may take: the priority scale.
inline constexpr std::array<int, 15> PRIORITY_SCALE = {0, 1, 2, 3, 6, 10, 12, 14, 16, 18, 20, 30, 34, -30, -20};

struct Row {
    std::string pattern;  // '.' empty, 'o' own, 'x' opponent's
    Values values;
};

// The table's rows in order: contents with one to five discs in increasing
// base-3 order, each pair of reversed contents once.
std::vector<Row> tableRows(const Rule& rule);
// The source of board/inner_edge_patterns.cpp for these rows.
std::string tableSource(const std::vector<Row>& rows);

}  // namespace inner_edge
