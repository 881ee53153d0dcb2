/*
 * Keeps one constant table with a row per window class: how to create it, its background and
 * cursor and, for windows whose place is remembered, where their pointer, option and stored
 * rectangle are found. Start-up walks the table to register the classes, and callers later look a
 * row up by class name or by the open window it stands for. Both lookups return pointers into the
 * table itself, which lasts as long as the program, so the result can be kept and must not be
 * freed.
 */
#include "ui/common/window_table.h"

#include <cstring>

#include "lang/ids.h"
#include "platform/settings_store.h"
#include "platform/window_class.h"
#include "ui/database/database_window.h"
#include "ui/main/panel.h"
#include "ui/main/status_bar.h"
#include "ui/main_window.h"
#include "ui/windows/analysis_window.h"
#include "ui/windows/board_control.h"
#include "ui/windows/clock_window.h"
#include "ui/windows/graph_window.h"
#include "ui/windows/review_window.h"
#include "ui/windows/setup_tools.h"

namespace {

template <typename Window>
QWidget* make(QWidget* parent) {
    // Each instantiation is an ordinary function whose address fits a row's create field. The
    // analysis window and the board control pass the parent on to QWidget, so Qt deletes them
    // together with it.
    return new Window(parent);
}

QWidget* clientArea(QWidget* window) {
    // The cast is unchecked, so this function belongs only in the row whose create makes an
    // F_MARZEL.
    return static_cast<F_MARZEL*>(window)->client();
}

// Row order is registration order. Designated initialisers must follow the member order of
// WindowRow, and a member left out takes its default: the setup tools row has no create because
// registration skips dialogs.
const WindowRow WINDOWS[] = {
    {.class_name = "F_MARZEL", .create = make<F_MARZEL>, .background = BRUSH_DARK_GREEN, .arrow_cursor = false,
     .client = clientArea},
    // tool windows
    {.class_name = CLOCK_CLASS, .create = make<F_PENDULE>, .background = NO_BACKGROUND, .arrow_cursor = true,
     .slot = slotOf<&InterfaceWindows::clock>(), .flag = &Options::clock, .rect_name = VALUE_FP_RECT,
     .default_mark = VALUE_FP_DEFAULT, .title = TEXT_TITLE_CLOCK, .resizable = false, .position_only = true,
     .store_when_maximised = true, .placement = clockPlacement, .refresh = refreshClock, .help_topic = 100},
    {.class_name = ANALYSIS_CLASS, .create = make<F_ANALYSE>, .background = NO_BACKGROUND, .arrow_cursor = true,
     .slot = slotOf<&InterfaceWindows::analysis>(), .flag = &Options::analysis, .rect_name = VALUE_FA_RECT,
     .default_mark = VALUE_FA_DEFAULT, .title = TEXT_TITLE_ANALYSIS, .resizable = true, .position_only = false,
     .store_when_maximised = false, .placement = analysisPlacement, .refresh = refreshAnalysis, .help_topic = 101},
    {.class_name = GRAPH_CLASS, .create = make<F_GRAPHE>, .background = BRUSH_LIGHT_GREY, .arrow_cursor = true,
     .slot = slotOf<&InterfaceWindows::graph>(), .flag = &Options::graph, .rect_name = VALUE_FG_RECT,
     .default_mark = VALUE_FG_DEFAULT, .title = TEXT_TITLE_GRAPH, .resizable = true, .position_only = false,
     .store_when_maximised = true, .placement = graphPlacement, .refresh = refreshGraph, .help_topic = 102},
    {.class_name = REVIEW_CLASS, .create = make<F_REVUE>, .background = NO_BACKGROUND, .arrow_cursor = true,
     .slot = slotOf<&InterfaceWindows::review>(), .flag = &Options::review, .rect_name = VALUE_FR_RECT,
     .default_mark = VALUE_FR_DEFAULT, .title = TEXT_TITLE_REVIEW, .resizable = true, .position_only = false,
     .store_when_maximised = false, .placement = reviewPlacement, .refresh = refreshReview, .help_topic = 103},
    // opened and placed by openDatabaseWindow, once it has games
    {.class_name = DATABASE_CLASS, .create = make<F_PARTIES>, .background = BRUSH_LIGHT_GREY, .arrow_cursor = true,
     .slot = slotOf<&InterfaceWindows::database>(), .flag = nullptr, .rect_name = VALUE_FB_RECT,
     .default_mark = VALUE_FB_DEFAULT, .title = TEXT_TITLE_DATABASE, .resizable = true, .position_only = false, .store_when_maximised = false,
     .placement = nullptr, .refresh = refreshDatabase, .follow_board = placeDatabaseAgain},
    // placed, stored and closed by its own procedure (SELECTION_OUTILS)
    {.class_name = SETUP_TOOLS_CLASS, .slot = slotOf<&InterfaceWindows::setup_tools>(), .rect_name = VALUE_BO_RECT,
     .default_mark = VALUE_BO_DEFAULT, .position_only = true, .dialog = true, .follow_board = placeSetupToolsAgain},
    // children of the main window
    {.class_name = "F_PANNEAU", .create = make<F_PANNEAU>, .background = BRUSH_DARK_GREEN, .arrow_cursor = false},
    {.class_name = "F_STATUS", .create = make<F_STATUS>, .background = BRUSH_LIGHT_GREY, .arrow_cursor = false},
    {.class_name = "C_PLATEAU", .create = make<C_PLATEAU>, .background = BRUSH_DARK_GREEN, .arrow_cursor = true},
};

}  // namespace

std::span<const WindowRow> windowTable() {
    return WINDOWS;
}

const WindowRow* findWindowRow(const char* className) {
    // Names are compared by content, not by address, so className may be a copy but must not be
    // null.
    for (const WindowRow& row : WINDOWS)
        if (std::strcmp(row.class_name, className) == 0)
            return &row;
    return nullptr;
}

// The null test matters: the slot of a closed window is null too, and would otherwise match a null
// argument and yield the row of some closed window.
const WindowRow* windowRowOf(const QWidget* window) {
    if (window == nullptr)
        return nullptr;
    // The getter is tested before it is called because rows without a slot leave it empty. The
    // main window and its child windows therefore give null here and can be found by name only.
    for (const WindowRow& row : WINDOWS)
        if (row.slot.get && row.slot.get() == window)
            return &row;
    return nullptr;
}

bool registerWindowClasses() {
    for (const WindowRow& row : WINDOWS) {
        if (row.dialog)
            continue;
        // NO_BACKGROUND is sorted out before the value serves as an index. The brush is copied
        // now, so uiResources must be filled before the classes are registered.
        const QBrush background =
            row.background == NO_BACKGROUND ? QBrush() : uiResources.brushes[std::size_t(row.background)];
        // The first failure ends the loop: if F_GRAPHE fails, the three classes before it stay
        // registered and the later rows are not tried.
        if (!registerWindowClass({row.class_name, row.create, background, row.arrow_cursor, row.client}))
            return false;
    }
    return true;
}
