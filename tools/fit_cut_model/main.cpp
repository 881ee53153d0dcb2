// fit_cut_model: the selective search's model of deep against shallow values,
// fitted on positions of real games, and the selective search's accuracy.
//
//   fit_cut_model [--positions N] [--depth R] [--jobs J] [--seed S] WTHOR_FOLDER > engine/midgame_cut_model.inc
//   fit_cut_model --master [--positions N] [--depth R] [--jobs J] [--seed S] WTHOR_FOLDER
//   fit_cut_model --accuracy N [--depth D] [--confidence C] [--score-all] [--jobs J] [--seed S] WTHOR_FOLDER
//   fit_cut_model --accuracy N --master [--played] [--depth D] [--confidence C] [--jobs J] [--seed S] WTHOR_FOLDER
//
// The fit: for each position (moves 8 to 39, one per game), the full-width
// value of the side to move at every depth r from 4 to R and at the shallow
// depth of r; per phase and r a least-squares line deep = slope × shallow +
// offset and the spread of its residuals. Depths beyond R take the slope and
// offset of the deepest fitted depth of the same parity and a spread
// extended along the line fitted to the spreads.
//
// With --master the same for the master search (moves 8 to 41, its
// evaluation, all phases together): the spread in discs per depth, printed
// as the master's table of spreads.
//
// The accuracy: the value of the chosen move of the level-4 search at depth D
// with the selective search against the full-width one, on N positions
// (moves 12 to 39); prints the share within 2 discs, a disc being the value
// units that predict one disc of the games' final results. The search plays
// as the level does, so its value is known only within the final pass's
// resolution while playing; with --score-all it scores every move exactly
// (best_move_only off), which measures the selective search alone.
// With --master the same for the master search: its value of the position
// at depth D (moves 12 to 39, in discs), selective against full width, and
// how often both find the same best move; with --played the selective value
// is that of the master's own search as it plays (passes from 1 ply to D,
// the table shared by the passes), in whole discs.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/master_tree.h"
#include "engine/master_weights.h"
#include "engine/midgame_cut.h"
#include "engine/options.h"
#include "pattern_eval/pattern_eval.h"
#include "tools/fit_cut_model/game_positions.h"
#include "tools/fit_cut_model/node_values.h"

namespace {

struct Settings {
    int positions = 2000;
    int depth = 10;
    int jobs = 1;
    int accuracy = 0;
    bool master = false;
    int confidence = -1;
    bool scoreAll = false;
    bool played = false;
    unsigned seed = 2027;
    std::string folder;
};

bool parse(int argc, char** argv, Settings& s)
{
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        const auto number = [&](int& out) {
            if (i + 1 >= argc)
                return false;
            out = std::atoi(argv[++i]);
            return true;
        };
        int seed = 0;
        if (word == "--positions" ? !number(s.positions)
            : word == "--depth"   ? !number(s.depth)
            : word == "--jobs"    ? !number(s.jobs)
            : word == "--accuracy" ? !number(s.accuracy)
            : word == "--master"  ? (s.master = true, false)
            : word == "--confidence" ? !number(s.confidence)
            : word == "--score-all" ? (s.scoreAll = true, false)
            : word == "--played" ? (s.played = true, false)
            : word == "--seed"    ? !number(seed) || (s.seed = static_cast<unsigned>(seed), false)
            : word.starts_with("--") ? true
                                  : (s.folder = word, false))
            return false;
    }
    return !s.folder.empty() && s.jobs >= 1 && s.depth >= CUT_MIN_DEPTH && s.depth <= CUT_MAX_DEPTH;
}

struct Line {
    double slope, offset, spread;
    int count;
};

Line fitLine(const std::vector<std::pair<double, double>>& points)
{
    const double n = static_cast<double>(points.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [x, y] : points) {
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double slope = n > 1 ? (n * sxy - sx * sy) / (n * sxx - sx * sx) : 1;
    const double offset = n > 0 ? (sy - slope * sx) / n : 0;
    double squares = 0;
    for (const auto& [x, y] : points)
        squares += (y - slope * x - offset) * (y - slope * x - offset);
    return {slope, offset, n > 2 ? std::sqrt(squares / (n - 2)) : 0, static_cast<int>(n)};
}

int fit(const Settings& s)
{
    const std::vector<GamePosition> positions = gamePositions(s.folder, s.positions, 8, 39, s.seed);
    const std::vector<std::string> rows = runJobs(static_cast<int>(positions.size()), s.jobs, [&](int i) {
        std::string line;
        for (int r = CUT_MIN_DEPTH; r <= s.depth; ++r)
            line += std::to_string(nodeValue(positions[static_cast<std::size_t>(i)], r, r)) + " " +
                    std::to_string(nodeValue(positions[static_cast<std::size_t>(i)], shallowDepth(r), r)) + " ";
        return line;
    });
    constexpr int DEPTHS = CUT_MAX_DEPTH - CUT_MIN_DEPTH + 1;
    std::vector<std::pair<double, double>> points[CUT_PHASES][DEPTHS];
    for (std::size_t i = 0; i < positions.size(); ++i) {
        std::istringstream in(rows[i]);
        for (int r = CUT_MIN_DEPTH; r <= s.depth; ++r) {
            double deep = 0, shallow = 0;
            if (in >> deep >> shallow)
                points[cutPhaseOf(positions[i].moveNumber)][r - CUT_MIN_DEPTH].emplace_back(shallow, deep);
        }
    }
    std::printf("// Written by tools/fit_cut_model from %zu positions of the WTHOR games (seed %u), fitted to\n"
                "// depth %d: {slope, offset, spread} of deep = slope x shallow + offset per phase, depth %d..%d.\n",
                positions.size(), s.seed, s.depth, CUT_MIN_DEPTH, CUT_MAX_DEPTH);
    for (int phase = 0; phase < CUT_PHASES; ++phase) {
        Line lines[DEPTHS];
        std::vector<std::pair<double, double>> spreads;
        for (int r = CUT_MIN_DEPTH; r <= s.depth; ++r) {
            lines[r - CUT_MIN_DEPTH] = fitLine(points[phase][r - CUT_MIN_DEPTH]);
            spreads.emplace_back(r, lines[r - CUT_MIN_DEPTH].spread);
            std::fprintf(stderr, "phase %d depth %2d (shallow %d): %4d positions, slope %.3f offset %6.2f spread %6.2f\n",
                         phase, r, shallowDepth(r), lines[r - CUT_MIN_DEPTH].count, lines[r - CUT_MIN_DEPTH].slope,
                         lines[r - CUT_MIN_DEPTH].offset, lines[r - CUT_MIN_DEPTH].spread);
        }
        const Line growth = fitLine(spreads);
        std::printf("    {");
        for (int r = CUT_MIN_DEPTH; r <= CUT_MAX_DEPTH; ++r) {
            Line l;
            if (r <= s.depth) {
                l = lines[r - CUT_MIN_DEPTH];
            } else {
                const int from = s.depth - ((s.depth - r) & 1);
                l = lines[from - CUT_MIN_DEPTH];
                l.spread = std::max(l.spread, growth.slope * r + growth.offset);
            }
            std::printf("%s{%.3ff, %.2ff, %.2ff}", r == CUT_MIN_DEPTH ? "" : ", ", l.slope, l.offset, l.spread);
        }
        std::printf("},\n");
    }
    return 0;
}

// The master's selective search starts two plies earlier than the midgame one's.
constexpr int MASTER_CUT_FROM = 2;

int fitMaster(const Settings& s)
{
    if (!loadMasterWeights()) {
        std::fprintf(stderr, "fit_cut_model: %s\n", masterUnavailableReason().c_str());
        return 1;
    }
    const std::vector<GamePosition> positions = gamePositions(s.folder, s.positions, 8, 41, s.seed);
    const std::vector<std::string> rows = runJobs(static_cast<int>(positions.size()), s.jobs, [&](int i) {
        std::string line;
        for (int r = MASTER_CUT_FROM; r <= s.depth; ++r)
            line += std::to_string(masterNodeValue(positions[static_cast<std::size_t>(i)], r)) + " " +
                    std::to_string(masterNodeValue(positions[static_cast<std::size_t>(i)], masterShallowDepth(r))) + " ";
        return line;
    });
    std::vector<std::vector<std::pair<double, double>>> points(static_cast<std::size_t>(s.depth + 1));
    for (const std::string& row : rows) {
        std::istringstream in(row);
        for (int r = MASTER_CUT_FROM; r <= s.depth; ++r) {
            double deep = 0, shallow = 0;
            if (in >> deep >> shallow)
                points[static_cast<std::size_t>(r)].emplace_back(shallow / pattern_eval::EVAL_SCALE, deep / pattern_eval::EVAL_SCALE);
        }
    }
    std::printf("// %zu positions of the WTHOR games (seed %u): spread in discs by depth from %d.\n", positions.size(),
                s.seed, MASTER_CUT_FROM);
    for (int r = MASTER_CUT_FROM; r <= s.depth; ++r) {
        const Line l = fitLine(points[static_cast<std::size_t>(r)]);
        std::fprintf(stderr, "depth %2d (shallow %d): %4d positions, slope %.3f offset %5.2f spread %5.2f\n", r,
                     masterShallowDepth(r), l.count, l.slope, l.offset, l.spread);
        std::printf("%s%.1ff", r == MASTER_CUT_FROM ? "" : ", ", l.spread);
    }
    std::printf("\n");
    return 0;
}

int masterAccuracy(const Settings& s)
{
    if (!loadMasterWeights()) {
        std::fprintf(stderr, "fit_cut_model: %s\n", masterUnavailableReason().c_str());
        return 1;
    }
    const int confidence = s.confidence >= 0 ? s.confidence : options.confidence;
    const std::vector<GamePosition> positions = gamePositions(s.folder, s.accuracy, 12, 39, s.seed + 1);
    const std::vector<std::string> rows = runJobs(static_cast<int>(positions.size()), s.jobs, [&](int i) {
        const GamePosition& p = positions[static_cast<std::size_t>(i)];
        bitboard::Bits fullMove = 0, selectiveMove = 0;
        int full = masterNodeValue(p, s.depth, 0, &fullMove);
        int selective = 0;
        if (s.played) {
            // The played value is in whole discs: round the full-width one alike.
            full = static_cast<int>(std::lround(static_cast<double>(full) / pattern_eval::EVAL_SCALE)) * pattern_eval::EVAL_SCALE;
            selective = masterPlayedValue(p, s.depth, confidence, &selectiveMove) * pattern_eval::EVAL_SCALE;
        } else {
            selective = masterNodeValue(p, s.depth, marginForConfidence(confidence), &selectiveMove);
        }
        return std::to_string(full) + " " + std::to_string(selective) + " " + std::to_string(fullMove == selectiveMove);
    });
    int count = 0, within = 0, sameMove = 0;
    double absolute = 0;
    for (const std::string& row : rows) {
        std::istringstream in(row);
        int full = 0, selective = 0, same = 0;
        if (!(in >> full >> selective >> same))
            continue;
        ++count;
        const double difference = std::abs(full - selective) / static_cast<double>(pattern_eval::EVAL_SCALE);
        within += difference <= 2;
        absolute += difference;
        sameMove += same;
    }
    const double n = std::max(count, 1);
    std::printf("%d positions at depth %d, master%s, confidence %d%%: selective within 2 discs of full width on %.1f%%, "
                "mean difference %.2f discs, the same best move on %.1f%%\n",
                count, s.depth, s.played ? " as played" : "", confidence, 100.0 * within / n, absolute / n, 100.0 * sameMove / n);
    return 0;
}

int accuracy(const Settings& s)
{
    const int confidence = s.confidence >= 0 ? s.confidence : options.confidence;
    const std::vector<GamePosition> positions = gamePositions(s.folder, s.accuracy, 12, 39, s.seed + 1);
    const std::vector<std::string> rows = runJobs(static_cast<int>(positions.size()), s.jobs, [&](int i) {
        const GamePosition& p = positions[static_cast<std::size_t>(i)];
        const int full = searchValue(p, s.depth, 0, s.scoreAll);
        const int selective = searchValue(p, s.depth, confidence, s.scoreAll);
        return std::to_string(full) + " " + std::to_string(selective);
    });
    std::vector<std::pair<double, double>> valueToResult;
    std::vector<std::pair<int, int>> values;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        std::istringstream in(rows[i]);
        int full = 0, selective = 0;
        if (!(in >> full >> selective))
            continue;
        values.emplace_back(full, selective);
        valueToResult.emplace_back(full, positions[i].result);
    }
    const double discsPerUnit = fitLine(valueToResult).slope;
    const double unitsPerDisc = discsPerUnit > 0 ? 1 / discsPerUnit : 0;
    int within = 0;
    double absolute = 0;
    for (const auto& [full, selective] : values) {
        within += std::abs(full - selective) <= 2 * unitsPerDisc;
        absolute += std::abs(full - selective);
    }
    const double n = static_cast<double>(values.size());
    std::printf("%zu positions at depth %d, confidence %d%%: one disc = %.1f units; selective within 2 discs of full "
                "width on %.1f%%, mean difference %.1f units (%.2f discs)\n",
                values.size(), s.depth, confidence, unitsPerDisc, 100.0 * within / n, absolute / n,
                absolute / n / unitsPerDisc);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Settings s;
    if (!parse(argc, argv, s)) {
        std::fprintf(stderr, "usage: fit_cut_model [--master] [--positions N] [--depth R] [--jobs J] [--seed S] WTHOR_FOLDER\n"
                             "       fit_cut_model --accuracy N [--master [--played]] [--depth D] [--confidence C] [--score-all] "
                             "[--jobs J] [--seed S] WTHOR_FOLDER\n");
        return 2;
    }
    if (!startEngineAtLevel4()) {
        std::fprintf(stderr, "fit_cut_model: not enough memory for the engine\n");
        return 1;
    }
    if (s.accuracy > 0)
        return s.master ? masterAccuracy(s) : accuracy(s);
    return s.master ? fitMaster(s) : fit(s);
}
