#include "tools/cli/nboard_report.h"

#include <cstdio>
#include <iterator>

#include "board/position.h"
#include "engine/master_weights.h"
#include "engine/options.h"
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
// The candidate's kind is the row number, so the rows must stay in the numeric order of the kinds.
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
    // A kind outside the table is shown as a heuristic value instead of reading past the array.
    return c.kind >= 0 && c.kind < static_cast<int>(std::size(KINDS)) ? KINDS[c.kind] : KINDS[KIND_HEURISTIC];
}

// The master search's values are discs already; the others' heuristic values are not.
bool masterSearched() { return options.level == LEVEL_MASTER && masterAvailable(); }

// Evals are discs: a midgame value as the game's review reads it.
std::string evalOf(const CandidateMove& c, int sign, bool master)
{
    const KindShown& k = shownKind(c);
    const bool inDiscs = c.kind == KIND_EXACT || master;
    const int value = !k.ownValue ? k.fixedEval : inDiscs ? c.value : discsOfMidgameValue(c.value);
    return twoDecimals(sign * value);
}

bool scored(const CandidateMove& c) { return c.value != NO_VALUE || c.kind == KIND_LIBRARY; }

std::string lineOf(const EngineReport& report, const CandidateMove& c, bool passed, bool master,
                   const LineTail& tail)
{
    const KindShown& k = shownKind(c);
    Square line[REVIEW_LINE_LENGTH] = {c.square, c.reply};
    if (!k.book && c.reply)
        tail(line);
    std::string pv = passed ? "PA" : "";
    for (Square s : line) {
        if (!s)
            break;
        pv += squareName(s);
    }
    const std::string depth = *k.depth ? k.depth : depthText(report.search_depth, report.confidence);
    return (k.book ? "book " : "search ") + pv + " " + evalOf(c, passed ? -1 : 1, master) + " 0 " + depth;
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
    return chosen.value == NO_VALUE || shownKind(chosen).book ? "" : evalOf(chosen, 1, masterSearched());
}

std::vector<std::string> hintLines(int wanted, bool passed, const LineTail& tail)
{
    // The tail's searches replace the engine's report: the hint's is kept.
    const EngineReport report = engineReport;
    const bool master = masterSearched();
    std::vector<std::string> lines;
    const CandidateMove& chosen = report.candidates[report.chosen];
    if (scored(chosen))
        lines.push_back(lineOf(report, chosen, passed, master, tail));
    for (int i = 0; i < report.candidate_count && static_cast<int>(lines.size()) < wanted; ++i) {
        const int index = report.order[i];
        const CandidateMove& c = report.candidates[index];
        if (index != report.chosen && scored(c))
            lines.push_back(lineOf(report, c, passed, master, tail));
    }
    engineReport = report;
    return lines;
}

}  // namespace cli
