// marzel-install --uninstall: asks, then removes the files the install
// manifest lists (then the folders it records as created, when empty), the desktop
// registration and the installation's keys; the user's own settings and
// score table only when the user asks for it (the default keeps them).
#pragma once

#include <QString>

// `running_dir` is the folder of the running installer, used when the
// settings store holds no installation. Returns the exit code.
int uninstallMarzel(const QString& running_dir);
