// The menu and toolbar commands of the main window.
#pragma once

class QWidget;

// Runs command `command` (its 16-bit id); ids without a command are ignored.
void executeCommand(QWidget* window, int command);
