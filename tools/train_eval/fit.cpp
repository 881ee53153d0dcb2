/*
 * Fits one stage's weights by ridge regression and measures them on held-out positions. fitStage
 * has rowsOf turn the positions near the stage into sparse rows, solve finds the weights over tied
 * indices, and the result is spread over all entries, rounded to 16-bit units and tested on rows
 * with untied indices. The shared helpers multiply and multiplyTransposed treat each row as a
 * matrix line with a one at each of its feature indices.
 */
#include "tools/train_eval/fit.h"

#include <algorithm>
#include <cmath>

#include "pattern_eval/pattern_eval.h"

namespace {

using namespace pattern_eval;

// A feature's weight index folded by its pattern's symmetries.
std::uint32_t tiedIndex(std::uint32_t feature)
{
    // Each pattern kind owns a run of entries starting at its offset. The index is made relative
    // to that run for folding, then shifted back, so mirrored shapes of one pattern share a single
    // weight.
    const WeightLayout& layout = weightLayout();
    for (int kind = KIND_COUNT - 1; kind >= 0; --kind) {
        const auto offset = static_cast<std::uint32_t>(layout.kind_offset[static_cast<std::size_t>(kind)]);
        if (feature >= offset && feature < offset + static_cast<std::uint32_t>(kindEntries(kind)))
            return offset + static_cast<std::uint32_t>(foldedIndex(kind, static_cast<int>(feature - offset)));
    }
    return feature;  // a mobility entry
}

// Row i owns the FEATURE_COUNT indices starting at i * FEATURE_COUNT, and the label at the same i.
struct Rows {
    std::vector<std::uint32_t> features;  // FEATURE_COUNT tied indices per row
    std::vector<double> labels;
    std::vector<double> held_labels;  // held-out rows: the positions' labels beside their results
    std::size_t size() const { return labels.size(); }
};

// Both ends of the empties range are included. Training rows carry tied indices and the label to
// be fitted; held-out rows carry plain indices, because they are scored with the expanded weights,
// and the game result as their label.
Rows rowsOf(const std::vector<LabelledPosition>& positions, bool heldOut, int lowEmpties, int highEmpties)
{
    Rows rows;
    Features f;
    for (const LabelledPosition& p : positions) {
        if (p.held_out != heldOut || p.empties < lowEmpties || p.empties > highEmpties)
            continue;
        featuresOf(p.mover, p.opponent, f);
        for (std::uint32_t feature : f)
            rows.features.push_back(heldOut ? feature : tiedIndex(feature));
        rows.labels.push_back(heldOut ? p.result : p.label);
        if (heldOut)
            rows.held_labels.push_back(p.label);
    }
    return rows;
}

void multiply(const Rows& rows, const std::vector<double>& x, std::vector<double>& out)
{
    out.assign(rows.size(), 0.0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        double sum = 0;
        for (int k = 0; k < FEATURE_COUNT; ++k)
            sum += x[rows.features[i * FEATURE_COUNT + static_cast<std::size_t>(k)]];
        out[i] = sum;
    }
}

// The output must already have one slot per weight, as fill sets values but does not resize.
void multiplyTransposed(const Rows& rows, const std::vector<double>& r, std::vector<double>& out)
{
    std::fill(out.begin(), out.end(), 0.0);
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int k = 0; k < FEATURE_COUNT; ++k)
            out[rows.features[i * FEATURE_COUNT + static_cast<std::size_t>(k)]] += r[i];
}

double dot(const std::vector<double>& a, const std::vector<double>& b)
{
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += a[i] * b[i];
    return sum;
}

// Minimises |A x - y|^2 + ridge |x|^2 (CGLS).
std::vector<double> solve(const Rows& rows, const FitSettings& settings)
{
    // There is an unknown for every entry, tied or not. An index that no training row uses gets a
    // zero gradient throughout and so keeps weight 0.
    const auto n = static_cast<std::size_t>(weightLayout().per_stage);
    std::vector<double> x(n, 0.0), s(n), p(n), q, r = rows.labels;
    multiplyTransposed(rows, r, s);
    p = s;
    double gamma = dot(s, s);
    // The threshold also covers a stage without training rows: gamma is then 0, the loop is
    // skipped and no division by zero occurs.
    for (int iteration = 0; iteration < settings.iterations && gamma > 1e-12; ++iteration) {
        multiply(rows, p, q);
        const double alpha = gamma / (dot(q, q) + settings.ridge * dot(p, p));
        for (std::size_t j = 0; j < n; ++j)
            x[j] += alpha * p[j];
        // The residual is updated along with x, which saves multiplying the whole matrix by x
        // again.
        for (std::size_t i = 0; i < r.size(); ++i)
            r[i] -= alpha * q[i];
        multiplyTransposed(rows, r, s);
        // The ridge term pulls each weight towards 0, so entries seen in few samples stay small.
        for (std::size_t j = 0; j < n; ++j)
            s[j] -= settings.ridge * x[j];
        const double next = dot(s, s);
        // The share of the old direction kept in the new one, which makes successive directions
        // conjugate.
        const double beta = next / gamma;
        gamma = next;
        for (std::size_t j = 0; j < n; ++j)
            p[j] = s[j] + beta * p[j];
    }
    return x;
}

double meanSquaredError(const std::vector<double>& predicted, const std::vector<double>& labels)
{
    double sum = 0;
    for (std::size_t i = 0; i < labels.size(); ++i)
        sum += (predicted[i] - labels[i]) * (predicted[i] - labels[i]);
    return labels.empty() ? 0 : sum / static_cast<double>(labels.size());
}

}  // namespace

// Stage 0 covers 60 to 57 empties, stage 1 covers 56 to 53, and so on; the last stage reaches down
// to 0 whatever its upper end.
int highEmpties(int stage) { return 60 - 4 * stage; }
int lowEmpties(int stage) { return stage == STAGE_COUNT - 1 ? 0 : highEmpties(stage) - 3; }

StageFigures fitStage(const std::vector<LabelledPosition>& positions, int stage, const FitSettings& settings,
                      std::int16_t* stage_weights)
{
    // The stage's own band of empties, and the band widened by the window for training.
    const int high = highEmpties(stage), low = lowEmpties(stage);
    // With the default window of 2, stage 1 trains on 51 to 58 empties, so neighbouring stages
    // share samples.
    const Rows train = rowsOf(positions, false, low - settings.window, high + settings.window);
    const std::vector<double> tied = solve(train, settings);

    StageFigures figures;
    figures.stage = stage;
    figures.train = static_cast<long>(train.size());
    std::vector<double> predicted;
    multiply(train, tied, predicted);
    // The training error is taken before rounding, on the tied weights.
    figures.train_mse = meanSquaredError(predicted, train.labels);

    // Every entry takes its tied weight, rounded to the file's units.
    const auto n = static_cast<std::size_t>(weightLayout().per_stage);
    std::vector<double> weights(n);
    for (std::size_t j = 0; j < n; ++j) {
        weights[j] = tied[tiedIndex(static_cast<std::uint32_t>(j))];
        const double scaled = std::round(weights[j] * EVAL_SCALE);
        // The clamp comes before the cast because a value outside 16 bits would not survive the
        // conversion.
        stage_weights[j] = static_cast<std::int16_t>(std::clamp(scaled, -32767.0, 32767.0));
        // Converted back from the rounded integer, so the held-out figures describe the weights as
        // stored.
        weights[j] = stage_weights[j] / static_cast<double>(EVAL_SCALE);
    }

    // No window here: each held-out position counts for the stage whose band holds it.
    const Rows held = rowsOf(positions, true, low, high);
    figures.held_out = static_cast<long>(held.size());
    multiply(held, weights, predicted);
    figures.held_mse = meanSquaredError(predicted, held.labels);
    figures.held_label_mse = meanSquaredError(predicted, held.held_labels);
    long agree = 0, decided = 0;
    double zero = 0;
    for (std::size_t i = 0; i < held.size(); ++i) {
        // The error of an evaluation that answers 0 everywhere, as a yardstick for held_mse.
        zero += held.labels[i] * held.labels[i];
        // A drawn game has no winner to agree with, so it counts in the errors but not in the sign
        // agreement.
        if (held.labels[i] == 0)
            continue;
        ++decided;
        agree += (predicted[i] > 0) == (held.labels[i] > 0);
    }
    figures.zero_mse = held.size() ? zero / static_cast<double>(held.size()) : 0;
    figures.sign_agreement = decided ? static_cast<double>(agree) / static_cast<double>(decided) : 0;
    return figures;
}
