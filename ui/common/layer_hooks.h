// What the rooms low in the window layer ask of the rooms above them: the
// turn cycle of the analysis window, the set-up tools of the command table.
// Start-up installs the real calls (ui/interface_hooks.cpp); until then, and
// once the main window has gone, they do nothing.
#pragma once

struct LayerHooks {
    // The analysis window and the values on the squares show the last report.
    void (*analysisRefresh)();
    // The menus and the toolbar follow the commands' enabled and checked rules.
    void (*commandStatesChanged)();
    // A tool window opened or closed: the board is laid out again, leaving
    // room for the tool windows' column in a maximised window.
    void (*boardRoomChanged)();
};

extern LayerHooks layerHooks;
// The do-nothing hooks.
LayerHooks defaultLayerHooks();
