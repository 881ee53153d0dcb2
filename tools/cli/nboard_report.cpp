#include "tools/cli/nboard_report.h"

#include <cstdio>
#include <iterator>

#include "board/position.h"
#include "game/review.h"

namespace cli {

namespace {

// How each kind of value is shown: the candidate's value (times the sign)
// or a fixed eval, and the depth code (empty: the search's depth).
struct KindShown {
    bool ownValue;
    int fixedEval;
    const char* depth;
    bool book;
};
constexpr KindShown KINDS[] = {
    {true, 0, "", false},        // heuristic
    {false, 1, "100%W", false},  // win
    {false, 0, "100%W", false},  // draw
    {false, -1, "100%W", false}, // loss
    {true, 0, "100%", false},    // exact
    {false, 0, "1", true},       // library
};

const KindShown& shownKind(const CandidateMove& c)
{
    return c.kind >= 0 && c.kind < static_cast<int>(std::size(KINDS)) ? KINDS[c.kind] : KINDS[KIND_HEURISTIC];
}

// Evals are discs: a midgame value as the game's review reads it.
std::string evalOf(const CandidateMove& c, int sign)
{
    const KindShown& k = shownKind(c);
    const int value = !k.ownValue ? k.fixedEval : c.kind == KIND_EXACT ? c.value : discsOfMidgameValue(c.value);
    return twoDecimals(sign * value);
}

bool scored(const CandidateMove& c) { return c.value != NO_VALUE || c.kind == KIND_LIBRARY; }

std::string lineOf(const CandidateMove& c, bool passed)
{
    std::string pv = passed ? "PA" : "";
    pv += squareName(c.square);
    if (c.reply)
        pv += squareName(c.reply);
    const KindShown& k = shownKind(c);
    const std::string depth = *k.depth ? k.depth : depthText(engineReport.search_depth, engineReport.confidence);
    return (k.book ? "book " : "search ") + pv + " " + evalOf(c, passed ? -1 : 1) + " 0 " + depth;
}

}  // namespace

std::string twoDecimals(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string answerEval(const CandidateMove& chosen)
{
    return chosen.value == NO_VALUE || shownKind(chosen).book ? "" : evalOf(chosen, 1);
}

std::vector<std::string> hintLines(int wanted, bool passed)
{
    std::vector<std::string> lines;
    const CandidateMove& chosen = engineReport.candidates[engineReport.chosen];
    if (scored(chosen))
        lines.push_back(lineOf(chosen, passed));
    for (int i = 0; i < engineReport.candidate_count && static_cast<int>(lines.size()) < wanted; ++i) {
        const int index = engineReport.order[i];
        const CandidateMove& c = engineReport.candidates[index];
        if (index != engineReport.chosen && scored(c))
            lines.push_back(lineOf(c, passed));
    }
    return lines;
}

}  // namespace cli
