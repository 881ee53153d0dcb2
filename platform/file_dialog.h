// The standard open and save dialogs, with a hook through which tests choose
// a file (or cancel) in place of a person.
#pragma once

#include <QString>
#include <functional>

class QWidget;

struct FileDialogRequest {
    QWidget* owner;
    bool save;              // save: asks before replacing a file; open: the file must exist
    QString title;
    QString filter;         // "Reversi games (*.rev)"
    QString path;           // the file name shown at first (to open: only when it exists), in its folder
    QString default_suffix; // added to a name typed without one ("rev")
};

// The file chosen, or an empty string when the dialog was cancelled.
QString askFileName(const FileDialogRequest& request);

// When set, askFileName shows nothing and returns the hook's answer.
extern std::function<QString(const FileDialogRequest&)> fileDialogHook;
