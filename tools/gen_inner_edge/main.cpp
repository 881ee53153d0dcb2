// Generates INNER_EDGE_PATTERNS: new priorities for the six inner squares of
// an edge whose corners are both empty. The rule is described in
// docs/edge-patterns.md; its parameters are the constants of RULE below.
//
//   gen_inner_edge FILE          write the table source to FILE
//   gen_inner_edge --check FILE  exit 1 if FILE differs from what would be written
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int LENGTH = 6;
constexpr int EMPTY_SQUARE = 0;
constexpr int OWN = 1;
constexpr int THEIRS = 2;

using Line = std::array<int, LENGTH>;
using Values = std::array<int, LENGTH>;

// Every tunable value of the rule.
struct Rule {
    int cornerGift = 1;        // the move newly lets the opponent take a corner along the edge
    int cSquare = 0;           // a C-square move that gives no corner keeps its base priority
    int tactical = -30;        // a capture the opponent can answer with a capture on the edge
    std::array<int, 5> capture = {0, 18, 20, 30, 34};  // by discs turned along the edge (1..4+)
    int hole = 2;              // leaves a single empty square between two own discs
    int deny = 20;             // takes a square where the opponent would capture
    int quiet = 0;             // anything else keeps its base priority
};
constexpr Rule RULE;

// Rows whose values are fixed by hand; the rule gives all others.
struct Override {
    const char* pattern;
    Values values;
};
constexpr Override OVERRIDES[] = {
    {".....o", {0, 14, -30, 2, 14, 0}},
    {".....x", {0, 20, 30, 20, 14, 0}},
    {"...o..", {6, 16, 18, 0, 16, 0}},
    {"...x..", {0, 18, 16, 0, 16, 0}},
    {"..oo..", {0, 16, 0, 0, 16, 0}},
    {"..x..o", {0, -30, 0, -30, -30, 0}},
    {"..xooo", {0, -30, 0, 0, 0, 0}},
    {"..xxxx", {14, 12, 0, 0, 0, 0}},
    {".oo..x", {0, 0, 0, 20, 30, 0}},
    {".x.ox.", {1, 0, 18, 0, 0, 18}},
    {"x.ox.x", {0, 34, 0, 0, 14, 0}},
    {"xx.xxx", {0, 0, 34, 0, 0, 0}},
};

std::string text(const Line& line)
{
    std::string s;
    for (int v : line)
        s += ".ox"[v];
    return s;
}

Line reversed(const Line& line) { return {line[5], line[4], line[3], line[2], line[1], line[0]}; }

int number(const Line& line)
{
    int n = 0;
    for (int v : line)
        n = 3 * n + v;
    return n;
}

// Discs turned along the edge by `colour` playing at k; the corners are empty, so a run must
// close inside the six squares.
int edgeFlips(const Line& line, int k, int colour, Line* after = nullptr)
{
    const int other = 3 - colour;
    int total = 0;
    for (int step : {-1, 1}) {
        int i = k + step;
        while (i >= 0 && i < LENGTH && line[i] == other)
            i += step;
        if (i < 0 || i >= LENGTH || line[i] != colour || i == k + step)
            continue;
        for (int j = k + step; j != i; j += step) {
            ++total;
            if (after != nullptr)
                (*after)[j] = colour;
        }
    }
    return total;
}

// The opponent can play a corner turning own discs: own discs from the end, then an opponent's.
bool givesCorner(const Line& line)
{
    const auto fromEnd = [&](int start, int step) {
        int i = start;
        while (i >= 0 && i < LENGTH && line[i] == OWN)
            i += step;
        return i != start && i >= 0 && i < LENGTH && line[i] == THEIRS;
    };
    return fromEnd(0, 1) || fromEnd(LENGTH - 1, -1);
}

bool opponentCaptures(const Line& line)
{
    for (int j = 0; j < LENGTH; ++j)
        if (line[j] == EMPTY_SQUARE && edgeFlips(line, j, THEIRS) > 0)
            return true;
    return false;
}

int holes(const Line& line)
{
    int n = 0;
    for (int j = 1; j < LENGTH - 1; ++j)
        n += line[j] == EMPTY_SQUARE && line[j - 1] == OWN && line[j + 1] == OWN;
    return n;
}

int ruleValue(const Line& line, int k)
{
    Line after = line;
    after[k] = OWN;
    const int flips = edgeFlips(line, k, OWN, &after);
    if (givesCorner(after) && !givesCorner(line))
        return RULE.cornerGift;
    if (k == 0 || k == LENGTH - 1)
        return RULE.cSquare;
    if (flips > 0)
        return opponentCaptures(after) ? RULE.tactical : RULE.capture[flips < 4 ? flips : 4];
    if (holes(after) > holes(line))
        return RULE.hole;
    if (edgeFlips(line, k, THEIRS) > 0)
        return RULE.deny;
    return RULE.quiet;
}

Values rowValues(const Line& line)
{
    for (const Override& o : OVERRIDES)
        if (text(line) == o.pattern)
            return o.values;
    Values values{};
    for (int k = 0; k < LENGTH; ++k)
        if (line[k] == EMPTY_SQUARE)
            values[k] = ruleValue(line, k);
    return values;
}

// Contents with one to five discs in increasing base-3 order, each pair of reversed contents once.
std::vector<Line> tableContents()
{
    std::vector<Line> lines;
    for (int n = 0; n < 729; ++n) {
        Line line{};
        for (int i = LENGTH - 1, m = n; i >= 0; --i, m /= 3)
            line[i] = m % 3;
        int discs = 0;
        for (int v : line)
            discs += v != EMPTY_SQUARE;
        if (discs >= 1 && discs <= 5 && number(reversed(line)) >= n)
            lines.push_back(line);
    }
    return lines;
}

std::string tableSource()
{
    const std::vector<Line> lines = tableContents();
    std::ostringstream out;
    out << "// Generated by tools/gen_inner_edge (rule in docs/edge-patterns.md). Do not edit by hand.\n"
        << "#include \"board/edge_tables.h\"\n\n"
        << "static_assert(INNER_EDGE_ROWS == " << lines.size() << ");\n\n"
        << "const std::array<PriorityPatternRow, INNER_EDGE_ROWS> INNER_EDGE_PATTERNS = {{\n";
    for (const Line& line : lines) {
        const Values v = rowValues(line);
        out << "    {\"" << text(line) << "\", {" << v[0] << ", " << v[1] << ", " << v[2] << ", " << v[3] << ", "
            << v[4] << ", " << v[5] << "}},\n";
    }
    out << "}};\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv)
{
    const bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::cerr << "usage: gen_inner_edge [--check] FILE\n";
        return 2;
    }
    const std::string path = argv[argc - 1];
    const std::string source = tableSource();
    if (check) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream existing;
        existing << in.rdbuf();
        if (!in || existing.str() != source) {
            std::cerr << path << " is not the generator's output; run gen_inner_edge " << path << "\n";
            return 1;
        }
        return 0;
    }
    std::ofstream out(path, std::ios::binary);
    out << source;
    out.close();
    if (!out) {
        std::cerr << "cannot write " << path << "\n";
        return 1;
    }
    return 0;
}
