/*
 * Turns the engine's candidate moves into the texts of the analysis window, without touching any
 * widget. A view is built from the live report, from a search still running, or from the
 * candidates stored with the last move played. All three paths filter and format through the same
 * helpers, so a move looks alike in each; only the first two fill the status texts.
 */
#include "ui/windows/analysis_rows.h"

#include <algorithm>

#include "board/position.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/language_module.h"

namespace {

QString squareText(int square) { return QString::fromStdString(squareName(square)); }

AnalysisRow rowOf(const CandidateMove& c) {
    // Columns 3 and 4 stay empty strings when no reply is known, since square 0 means none.
    AnalysisRow row;
    row.columns[0] = squareText(c.square);
    row.columns[1] = analysisValueText(c);
    row.columns[2] = QString::asprintf("%d", orderClassValue(c));
    if (c.reply != 0) {
        row.columns[3] = squareText(c.reply);
        row.columns[4] = QString::asprintf("%d", c.reply_info);
    }
    return row;
}

// The side test retires a report once its move is on the board: after the computer moves, the
// other side is to move, so the view falls back on the stored candidates.
bool isLive(const EngineReport& report) {
    return report.valid && report.candidate_count > 0 && report.me == game.side_to_move;
}

void addRow(AnalysisView& view, const CandidateMove& c) {
    // A candidate still at NO_VALUE has no verdict to show and gets no row, so a view can hold
    // fewer rows than the count suggests.
    if (c.value != NO_VALUE)
        view.rows.push_back(rowOf(c));
}

}  // namespace

QString analysisValueText(const CandidateMove& c) {
    switch (c.kind) {
    case KIND_WIN: return QStringLiteral(" +++");
    case KIND_DRAW: return QStringLiteral(" ===");
    case KIND_LOSS: return QStringLiteral(" ---");
    // Both numeric forms fill four characters for values of up to two digits: 12 gives "#+12" here
    // and " +12" in the default case.
    case KIND_EXACT: return QString::asprintf("#%+3d", c.value);
    case KIND_LIBRARY: return QStringLiteral(" lib");
    default: return QString::asprintf("%+4d", c.value);
    }
}

AnalysisView analysisProgressView(const EngineReport& report, int scored, int elapsed) {
    AnalysisView view;
    // Limits scored to what the report holds: 5 scored with 3 candidates shows 3. std::clamp needs
    // an upper bound of at least 0, so candidate_count must not be negative.
    const int n = std::clamp(scored, 0, std::min(report.candidate_count, MAX_CANDIDATES));
    for (int i = 0; i < n; ++i) {
        const int index = report.order[i];
        // The bound is the array size, not n, because the order can name later slots: with n = 2
        // and an order starting 7, 3, both moves are shown.
        if (index >= 0 && index < MAX_CANDIDATES)
            addRow(view, report.candidates[index]);
    }
    view.status[0] = QString::asprintf(loadFormat(TEXT_ANALYSIS_STATUS, "d").toUtf8().constData(),
                                       report.candidates[0].mobility);
    // elapsed is split into seconds and tenths, so 37 passes 3 and 7. The temporary UTF-8 bytes
    // live until the end of the full expression, long enough for asprintf.
    view.status[1] = QString::asprintf(loadFormat(TEXT_ANALYSIS_TIME, "dd").toUtf8().constData(), elapsed / 10,
                                       elapsed % 10);
    if (report.search_depth > 0)
        view.status[1] += QStringLiteral("  ") + QString::fromStdString(depthText(report.search_depth, report.confidence));
    return view;
}

AnalysisView analysisView(const EngineReport& report) {
    AnalysisView view;
    if (isLive(report)) {
        const int n = std::min(report.candidate_count, MAX_CANDIDATES);
        for (int i = 0; i < n; ++i) {
            const int index = report.order[i];
            // Here n covers the whole list, so an index at or beyond it would name a slot outside
            // the report's candidates.
            if (index >= 0 && index < n)
                addRow(view, report.candidates[index]);
        }
        view.status[0] = QString::asprintf(loadFormat(TEXT_ANALYSIS_STATUS, "d").toUtf8().constData(),
                                           report.candidates[0].mobility);
        view.status[1] = QString::asprintf(loadFormat(TEXT_ANALYSIS_TIME, "dd").toUtf8().constData(),
                                           report.elapsed / 10, report.elapsed % 10);
        // The depth the chooser reached, with the selective search's confidence ("14@95%").
        if (report.search_depth > 0)
            view.status[1] += QStringLiteral("  ") +
                              QString::fromStdString(depthText(report.search_depth, report.confidence));
    } else if (game.move_count >= 1 && game.record != nullptr) {
        // move_count is at least 1 here, so the index is valid. These candidates are shown in
        // stored order, and the status texts stay empty.
        const MoveRecord& last = game.record[game.move_count - 1];
        for (int i = 0; i < last.candidate_count; ++i)
            addRow(view, last.candidates[i]);
    }
    return view;
}
