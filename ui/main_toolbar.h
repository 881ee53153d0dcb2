// The main window's toolbar: 16 entries (separators included) with the
// images of the toolbar strip and their tooltips from the language module.
#pragma once

class QToolBar;
class QWidget;

struct ToolbarEntry {
    int command;   // -1: a separator
    int image;     // index in the toolbar strip
    int tooltip;   // text number
};

inline constexpr int TOOLBAR_ENTRY_COUNT = 19;
extern const ToolbarEntry TOOLBAR_ENTRIES[TOOLBAR_ENTRY_COUNT];

// The toolbar's tooltip text for a command: its entry's text, text 32 for
// any other command, cut to 80 characters.
int toolbarTooltipText(int command);

// Makes the toolbar (child id 1) as a child of `client`, at its top and as
// wide as it; each button sends its command to the main window.
QToolBar* createToolbar(QWidget* client, QWidget* mainWindow);
