/*
 * Draws the game as a row of bars, one slot per move, measured from a zero axis. paintGraph first
 * reduces the moves to one integer each with graphQuantity, derives a common vertical range from
 * them, then maps value to pixel through screenY. The order of painting is background, bars,
 * mistake marks and axis, so later parts lie on top of earlier ones.
 */
#include "ui/windows/graph_bars.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <climits>
#include <cmath>

#include "game/review.h"
#include "game/review_record.h"
#include "ui/common/ui_resources.h"

namespace {

// Null stands for a move without a usable analysis: no candidates, or a played index outside them.
// Callers must test for it before reading.
const CandidateMove* playedCandidate(const MoveRecord& move) {
    if (move.candidate_count <= 0 || move.candidates == nullptr || move.played_index < 0 ||
        move.played_index >= move.candidate_count)
        return nullptr;
    return &move.candidates[move.played_index];
}

// Screen y of value v, with `highest` at the top and `lowest` at the bottom.
double screenY(int v, const GraphRange& range, int height) {
    // The divisor cannot be zero because graphRange spans at least 20. With a range of -10 to 30
    // and a height of 120, value 0 lands at 30 * 120 / 40 = 90.
    return static_cast<double>(range.highest - v) * height / (range.highest - range.lowest);
}

// A reviewed move that lost discs: a red diamond at its bar's end (larger
// for a blunder), on the axis when its bar is empty.
void markMistakes(QPainter& p, const MoveRecord* moves, int count, const std::vector<int>& values,
                  const GraphRange& range, QSize size, double unit, qreal barWidth) {
    // The saved state keeps antialiasing and the missing outline from reaching the axis line drawn
    // afterwards.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        EntryReview review;
        if (!entryReview(moves[i], review) || review.loss < MISTAKE_LOSS)
            continue;
        // The floor of 2.5 keeps marks visible in a narrow window, where both kinds can be equally
        // large. At 600 pixels unit is 10, giving 4 for a mistake and 6 for a blunder.
        const qreal radius = std::max<qreal>(2.5, unit * (review.loss >= BLUNDER_LOSS ? 0.6 : 0.4));
        const QPointF at(std::floor(i * unit) + barWidth / 2, screenY(values[i], range, size.height()));
        const QPointF diamond[] = {at + QPointF(0, -radius), at + QPointF(radius, 0), at + QPointF(0, radius),
                                   at + QPointF(-radius, 0)};
        p.setBrush(review.loss >= BLUNDER_LOSS ? QColor(200, 0, 0) : QColor(230, 120, 0));
        p.drawPolygon(diamond, 4);
    }
    p.restore();
}

}  // namespace

int graphQuantity(const MoveRecord& move, int mode) {
    const CandidateMove* c = playedCandidate(move);
    switch (mode) {
    // A missing value counts as 0, which draws no bar.
    case GRAPH_VALUE: return c != nullptr && c->value != NO_VALUE ? c->value : 0;
    case GRAPH_DISCS: return c != nullptr ? c->discs_after : move.discs;
    case GRAPH_MOBILITY: return c != nullptr ? c->mobility : 0;
    case GRAPH_FRONTIER: return c != nullptr ? c->frontier_after : move.frontier;
    case GRAPH_SECONDS: return move.time_used / 10;
    default: return 0;
    }
}

GraphRange graphRange(const std::vector<int>& values) {
    // The inverted start lets the first value replace both ends; with no values the widening below
    // still yields -10 to 10.
    GraphRange r{INT_MAX, INT_MIN};
    for (int v : values) {
        r.lowest = std::min(r.lowest, v);
        r.highest = std::max(r.highest, v);
    }
    r.lowest = std::min(r.lowest, -10);
    r.highest = std::max(r.highest, 10);
    return r;
}

void paintGraph(QPainter& p, QSize size, const MoveRecord* moves, int count, int mode) {
    p.fillRect(QRect(QPoint(0, 0), size), uiResources.brushes[BRUSH_LIGHT_GREY]);
    // Guards the vector size against a negative count and the reads against running past the
    // record.
    count = std::clamp(count, 0, RECORD_SIZE);
    std::vector<int> values(count);
    for (int i = 0; i < count; ++i)
        values[i] = graphQuantity(moves[i], mode);
    const GraphRange range = graphRange(values);
    const double zero = screenY(0, range, size.height());
    const double unit = size.width() / 60.0;  // 60 moves fill the width
    // Each bar takes about half of its move's slot, at least one pixel.
    const qreal barWidth = std::max<qreal>(1.0, std::floor(unit * 0.6));
    QColor colour = uiResources.pens[PEN_BLACK].color();  // a move of neither colour keeps the last
    for (int i = 0; i < count; ++i) {
        if (moves[i].colour == BLACK)
            colour = uiResources.pens[PEN_BLACK].color();
        else if (moves[i].colour == WHITE)
            colour = uiResources.pens[PEN_WHITE].color();
        // Skipped only after the colour is updated, so an empty bar still sets the colour a
        // following move may inherit.
        if (values[i] == 0)
            continue;
        const qreal x = std::floor(i * unit);
        const qreal y = screenY(values[i], range, size.height());
        // Taking the smaller y and the absolute height gives a proper rectangle for negative
        // values too, whose bars hang below the axis.
        p.fillRect(QRectF(QPointF(x, std::min(zero, y)), QSizeF(barWidth, std::abs(y - zero))), colour);
    }
    if (mode == GRAPH_VALUE)
        markMistakes(p, moves, count, values, range, size, unit, barWidth);
    p.setPen(QPen(QApplication::palette().color(QPalette::Active, QPalette::Highlight), 1));
    p.drawLine(QPointF(0, zero), QPointF(size.width(), zero));
}
