// Opens a file in the desktop's viewer for its type (the text viewer for a
// listing). Tests set the hook to receive the path instead.
#pragma once

#include <QString>
#include <functional>

// False when the desktop has no program for the file.
bool openInViewer(const QString& path);

extern std::function<bool(const QString& path)> viewerHook;
