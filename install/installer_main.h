// The installer's start: language from the user's locale, one installer at a
// time, then --uninstall or the installation window and its steps.
#pragma once

#include <QString>

// The lock every running installer holds: marzel-install.lock in the user's
// runtime folder (the temporary folder when there is none).
QString installerLockPath();

int runInstaller(int argc, char** argv);
