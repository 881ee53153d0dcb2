// What the main window asks of the set-up tools while they are open
// (windows.setup_tools). Until that window exists the tools claim nothing.
#pragma once

class QObject;
class QEvent;

struct SetupToolsHooks {
    // A mouse move, a click on the board or a command the tools take in
    // their editing state: true when they handled it.
    bool (*claim)(QObject* target, QEvent* event);
    // The buttons that show which side moves.
    void (*updateSideButtons)();
};

extern SetupToolsHooks setupToolsHooks;

// True when the tools are open and claim the event.
bool setupToolsClaim(QObject* target, QEvent* event);
