// Whether a graphical session can be opened at all, asked before the
// application object exists (Qt aborts the process when it cannot load a
// platform plugin): the plugin named by "-platform" or QT_QPA_PLATFORM (the
// default is xcb) must be installed and, for xcb and wayland, a display
// must be named.
#pragma once

bool graphicalPlatformAvailable(int argc, char** argv);
