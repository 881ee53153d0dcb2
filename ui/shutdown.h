// The end of the main window: its destruction runs the shutdown of the
// interface and posts the quit request.
#pragma once

// Closes the tool windows, tells the help viewer to quit, destroys the
// status bar, frees the shared resources and menus and unloads the
// language module, in this order; then ends the message loop with code 0.
void destroyMainWindow();
