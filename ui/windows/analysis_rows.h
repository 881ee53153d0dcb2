// The rows and status line of the analysis window: the live report when the
// last search was made for the side now to move, else the candidates kept
// with the last move of the game.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "engine/report.h"

struct AnalysisRow {
    std::array<QString, 5> columns;  // move, value, class, reply, reply info
};

struct AnalysisView {
    std::vector<AnalysisRow> rows;
    QString status[2];  // the engine's number, the search time and depth; empty unless live
};

// The value column by kind: " +++", " ===", " ---", "#%+3d", " lib" or "%+4d".
QString analysisValueText(const CandidateMove& c);

// What the window shows for `report` and the game in memory.
AnalysisView analysisView(const EngineReport& report);
// What it shows while a search goes on: the first `scored` candidates of the
// report's order, and the time searched so far (tenths of a second).
AnalysisView analysisProgressView(const EngineReport& report, int scored, int elapsed);
