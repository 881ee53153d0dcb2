// The level menu and the options of the level.
#include <QMainWindow>
#include <QWidget>

#include "engine/options.h"
#include "game/levels.h"
#include "ui/commands/command_groups.h"
#include "ui/common/ui_resources.h"
#include "ui/dialogs/general_options_dialog.h"
#include "ui/main/board_view.h"
#include "ui/dialogs/study_options_dialog.h"
#include "ui/dialogs/tournament_options_dialog.h"
#include "ui/windows/analysis_window.h"
#include "ui/windows/clock_window.h"
#include "ui/windows/graph_window.h"
#include "ui/windows/setup_tools.h"
#include "ui/windows/tool_window.h"

namespace {

// The study level shows everything there is to see of the game.
void enterStudyLevel() {
    windows.main->showMaximized();
    SELECTION_OUTILS();
    for (const char* window : {CLOCK_CLASS, ANALYSIS_CLASS, GRAPH_CLASS})
        openToolWindow(window);
    stopAnimation();
}

void chooseLevel(int level) {
    if (level == options.level)
        return;
    options.level = level;
    applyLevel();
    if (windows.clock)
        refreshClock(windows.clock, false);
    if (level == LEVEL_STUDY)
        enterStudyLevel();
    else if (level == LEVEL_TOURNAMENT)
        closeSetupTools();
}

// The options dialog of the level: tournament, study, or the general one.
void optionsOfTheLevel(QWidget* window) {
    if (options.level == LEVEL_TOURNAMENT)
        LIRE_OPT_TOURNOI(window);
    else if (options.level == LEVEL_STUDY)
        LIRE_OPT_ETUDE(window);
    else
        LIRE_OPTIONS(window);
}

template <int LEVEL>
void level(QWidget*) {
    chooseLevel(LEVEL);
}

template <int LEVEL>
bool atLevel() {
    return options.level == LEVEL;
}

// clang-format off
const CommandRow ROWS[] = {
    // id   run        enabled      checked                     while pondering
    {100, level<0>,  nullptr,     atLevel<0>,                 false},
    {101, level<1>,  nullptr,     atLevel<1>,                 false},
    {102, level<2>,  nullptr,     atLevel<2>,                 false},
    {103, level<3>,  nullptr,     atLevel<3>,                 false},
    {104, level<4>,  nullptr,     atLevel<4>,                 false},
    // No command: the tournament level comes only from the stored Level at start-up.
    {105, nullptr,   nullptr,     atLevel<LEVEL_TOURNAMENT>,  false},
    {106, level<6>,  nullptr,     atLevel<LEVEL_STUDY>,       false},
    {200, optionsOfTheLevel, nullptr, nullptr,                false},
};
// clang-format on

}  // namespace

std::span<const CommandRow> levelCommands() {
    return ROWS;
}
