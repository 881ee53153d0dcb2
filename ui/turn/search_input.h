// Keeping the interface alive while the engine searches.
//
// The searches call pollDuringSearch at their interior nodes. Every few
// milliseconds (a tick test, so that a search costs almost nothing between
// dispatches) it dispatches the pending events. During the computer's own
// search (`busy`) the main window swallows clicks, commands and close
// requests. During a background search (`thinking`) an application event
// filter holds back what would open a nested loop or end the window (close
// and quit requests, right button presses, context menus) and the main
// window holds back commands; either abandons the search. A legal click on
// the board hands its square to the search. The search is abandoned by
// throwing SearchAbandoned after the dispatch has returned, never from
// inside an event handler; the held input is delivered again afterwards.
#pragma once

#include <cstdint>

class QObject;

// Thrown by pollDuringSearch: code 1 abandons, a square 10..80 is the move
// the human played.
struct SearchAbandoned {
    int code;
};

inline constexpr int SEARCH_DISPATCH_INTERVAL_MS = 5;
inline constexpr int ABANDON = 1;

// Installs the event filter of the background searches on the application
// (once per program run) and removes it again.
void installSearchInputFilter();
void removeSearchInputFilter();

void pollDuringSearch();
// A search begins: its first poll dispatches whatever waits.
void searchStarting();
// The answer of the input dispatched during a background search: the first
// one given counts, later input is held back.
void answerSearch(int code);
// A command that arrived for `window` during a background search: abandon
// the search, deliver the command to the window again afterwards.
void holdCommand(QObject* window, int command);
// Delivers the held input again (after the search ended) and forgets the answer.
void releaseHeldInput();

// While on, an Escape key press during the computer's own work (`busy`) is
// kept here instead of being delivered: the set-up tools' run through the
// game stops on it. Turning it on forgets an earlier press.
void watchForEscape(bool on);
bool escapePressed();

// Runs the event loop for `milliseconds`, so the window stays alive while
// the computer waits out its move delay.
void waitPumping(int milliseconds);
