// Running modal dialogs, with a hook through which tests fill in and close a
// dialog in place of a person.
#pragma once

#include <functional>

class QDialog;

// Runs `dialog` modally and returns its result code (QDialog::done). With a
// hook installed the dialog is not shown: the hook receives it (its controls
// are found by id with findControl), may set them and returns the result.
int runDialog(QDialog* dialog);

extern std::function<int(QDialog* dialog)> dialogHook;
