// The program from its start to its end: start-up in its fixed order, the
// message loop, and the release of the game at the end.
#pragma once

#include <QString>

// Start-up, in this order: the language module at `modulePath`, the
// platform check (`platformAvailable`), the shared resources and window
// classes, the stored settings, the main window, the new game, the level,
// the game file named by `commandTail`, the tool windows that were open,
// and the first turn message. False when start-up ended; everything built
// up to then is released again.
bool startInterface(const QString& commandTail, bool platformAvailable, const QString& modulePath);

// The exit code of a start-up that ended early (no language module, no
// display, a window that could not be made).
inline constexpr int EXIT_START_FAILED = 1;

// Start-up, the message loop and the release of the game; the exit code of
// the quit request, or EXIT_START_FAILED when start-up ended.
int runInterface(const QString& commandTail, bool platformAvailable, const QString& modulePath);

// The program entry: checks the platform, makes the application object and
// runs the interface with the English or French module beside the program.
// The command-line tail is the arguments after the program's name joined
// by single spaces, quotes and all, so a game file named with quotes in it
// is taken literally.
int runMarzel(int argc, char** argv);

// The command-line tail of `arguments` (the program name first).
QString commandTailOf(const QStringList& arguments);
// The language module the program starts with: the user's choice from the
// Options menu, else the locale's when both modules are installed, else
// Marzel.rcc (chooseLanguageModule).
QString chosenLanguageModule();
