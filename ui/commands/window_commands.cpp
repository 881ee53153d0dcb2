// The windows menu: the tool windows and the two display options.
#include <QWidget>

#include "engine/options.h"
#include "lang/ids.h"
#include "ui/commands/command_groups.h"
#include "ui/main/board_view.h"
#include "ui/windows/analysis_window.h"
#include "ui/windows/clock_window.h"
#include "ui/windows/graph_window.h"
#include "ui/windows/review_window.h"
#include "ui/windows/tool_window.h"

namespace {

template <const char* const& CLASS>
void toggleWindow(QWidget*) {
    toggleToolWindow(CLASS);
}

template <std::int32_t Options::*FLAG>
bool isSet() {
    return options.*FLAG != 0;
}

void toggleTrack(QWidget*) {
    options.track = !options.track;
}

// A film that runs ends at once, so that no square stays half turned.
void toggleAnimate(QWidget*) {
    if (options.animate)
        stopAnimation();
    options.animate = !options.animate;
}

bool belowTournamentLevel() {
    return !atTournamentLevel();
}

bool belowTournamentOrStudy() {
    return options.level != LEVEL_TOURNAMENT && options.level != LEVEL_STUDY;
}

// clang-format off
const CommandRow ROWS[] = {
    // id          run                          enabled                 checked                     while pondering
    {CMD_CLOCK,    toggleWindow<CLOCK_CLASS>,    belowTournamentLevel,   isSet<&Options::clock>,     false},
    {CMD_ANALYSIS, toggleWindow<ANALYSIS_CLASS>, nullptr,                isSet<&Options::analysis>,  false},
    {CMD_GRAPH,    toggleWindow<GRAPH_CLASS>,    nullptr,                isSet<&Options::graph>,     false},
    {CMD_TRACK,    toggleTrack,                  nullptr,                isSet<&Options::track>,     false},
    {CMD_ANIMATE,  toggleAnimate,                belowTournamentOrStudy, isSet<&Options::animate>,   false},
    {CMD_REVIEW_WINDOW, toggleWindow<REVIEW_CLASS>, nullptr,          isSet<&Options::review>,    false},
};
// clang-format on

}  // namespace

std::span<const CommandRow> windowCommands() {
    return ROWS;
}
