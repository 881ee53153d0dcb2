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

namespace {

template <typename Window>
QWidget* make(QWidget* parent) {
    return new Window(parent);
}

QWidget* clientArea(QWidget* window) {
    return static_cast<F_MARZEL*>(window)->client();
}

// clang-format off
const WindowRow WINDOWS[] = {
    // class         create               background         arrow  client
    {"F_MARZEL",     make<F_MARZEL>,      BRUSH_DARK_GREEN,  false, clientArea},
    // tool windows: slot, option flag, stored rectangle, title, resizable, corner only,
    // stored when maximised, default place, refresh, help topic
    {CLOCK_CLASS,    make<F_PENDULE>,     NO_BACKGROUND,     true,  nullptr,
     slotOf<&InterfaceWindows::clock>(), &Options::clock, VALUE_FP_RECT, TEXT_TITLE_CLOCK,
     false, true, true, clockPlacement, refreshClock, 100},
    {ANALYSIS_CLASS, make<F_ANALYSE>,     NO_BACKGROUND,     true,  nullptr,
     slotOf<&InterfaceWindows::analysis>(), &Options::analysis, VALUE_FA_RECT, TEXT_TITLE_ANALYSIS,
     true, false, false, analysisPlacement, refreshAnalysis, 101},
    {GRAPH_CLASS,    make<F_GRAPHE>,      BRUSH_LIGHT_GREY,  true,  nullptr,
     slotOf<&InterfaceWindows::graph>(), &Options::graph, VALUE_FG_RECT, TEXT_TITLE_GRAPH,
     true, false, true, graphPlacement, refreshGraph, 102},
    {REVIEW_CLASS,   make<F_REVUE>,       NO_BACKGROUND,     true,  nullptr,
     slotOf<&InterfaceWindows::review>(), &Options::review, VALUE_FR_RECT, TEXT_TITLE_REVIEW,
     true, false, false, reviewPlacement, refreshReview, 103},
    {DATABASE_CLASS, make<F_PARTIES>,     BRUSH_LIGHT_GREY,  true,  nullptr,
     slotOf<&InterfaceWindows::database>(), nullptr, VALUE_FB_RECT, TEXT_TITLE_DATABASE,
     true, false, false, nullptr, refreshDatabase},  // opened by openDatabaseWindow, once it has games
    // children of the main window
    {"F_PANNEAU",    make<F_PANNEAU>,     BRUSH_DARK_GREEN,  false, nullptr},
    {"F_STATUS",     make<F_STATUS>,      BRUSH_LIGHT_GREY,  false, nullptr},
    {"C_PLATEAU",    make<C_PLATEAU>,     BRUSH_DARK_GREEN,  true,  nullptr},
};
// clang-format on

}  // namespace

std::span<const WindowRow> windowTable() {
    return WINDOWS;
}

const WindowRow* findWindowRow(const char* className) {
    for (const WindowRow& row : WINDOWS)
        if (std::strcmp(row.class_name, className) == 0)
            return &row;
    return nullptr;
}

const WindowRow* windowRowOf(const QWidget* window) {
    if (window == nullptr)
        return nullptr;
    for (const WindowRow& row : WINDOWS)
        if (row.slot.get && row.slot.get() == window)
            return &row;
    return nullptr;
}

bool registerWindowClasses() {
    for (const WindowRow& row : WINDOWS) {
        const QBrush background =
            row.background == NO_BACKGROUND ? QBrush() : uiResources.brushes[std::size_t(row.background)];
        if (!registerWindowClass({row.class_name, row.create, background, row.arrow_cursor, row.client}))
            return false;
    }
    return true;
}
