// The window table: one row per window class of the program. Class
// registration, reopening the tool windows at start-up, shutdown and
// refreshViews loop over its rows; a tool window (one with an option flag
// or a slot in InterfaceWindows) opens, closes and keeps its rectangle
// through the generic code of ui/windows/tool_window.h; the set-up tools, a
// dialog with a place of its own, are closed and follow the board from
// their row. The rows themselves
// are written at the top, in ui/window_table.cpp, where every window's
// header may be included.
#pragma once

#include <cstdint>
#include <span>
#include <type_traits>

#include "engine/options.h"
#include "ui/common/ui_resources.h"

class QRect;
class QWidget;

// Where the open window is kept (a typed pointer of InterfaceWindows).
struct WindowSlot {
    QWidget* (*get)();
    void (*set)(QWidget* window);
};

struct WindowRow {
    const char* class_name = nullptr;
    QWidget* (*create)(QWidget* parent) = nullptr;
    int background = -1;              // BrushIndex, or NO_BACKGROUND
    bool arrow_cursor = false;        // false: the procedure sets the cursor itself
    QWidget* (*client)(QWidget* window) = nullptr;  // the widget of its client area; null: the window

    // Tool windows only; the other rows leave these empty.
    WindowSlot slot = {};             // {} for the windows made by the main window itself
    std::int32_t Options::*flag = nullptr;  // "Clock", ...: true exactly while the window exists
    const char* rect_name = nullptr;  // stored rectangle (key Position)
    const char* default_mark = nullptr;  // beside it: stored at its default place (ui/common/place_mark.h)
    int title = 0;                    // text number
    bool resizable = false;
    bool position_only = false;       // only the corner is stored, the size stays
    bool store_when_maximised = false;  // false: a maximised window keeps the old rectangle
    QRect (*placement)(int clientWidth, int T) = nullptr;  // default place, in main client coordinates
    void (*refresh)(QWidget* window, bool full) = nullptr;  // refreshViews while it is open; null: nothing
    int help_topic = -1;              // the topic its context menu's help shows; -1: none
    // A modeless dialog of the language module (the set-up tools): no class
    // to register, and the window manager takes it down with its owner.
    bool dialog = false;
    // Moves the window with the board while it is at its default place;
    // null: the default place of `placement` is followed.
    void (*follow_board)() = nullptr;
};

inline constexpr int NO_BACKGROUND = -1;

std::span<const WindowRow> windowTable();
// The row of a class, or null.
const WindowRow* findWindowRow(const char* className);
// The row whose slot holds `window`, or null.
const WindowRow* windowRowOf(const QWidget* window);

// Registers every class of the table; false when one cannot be registered
// (the ones before it stay).
bool registerWindowClasses();

// The typed pointer `Member` of InterfaceWindows as a slot (the window's
// class must be complete where the row is written).
template <auto Member>
constexpr WindowSlot slotOf() {
    return {[]() -> QWidget* { return windows.*Member; },
            [](QWidget* window) {
                windows.*Member = static_cast<std::remove_reference_t<decltype(windows.*Member)>>(window);
            }};
}
