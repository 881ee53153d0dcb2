// The standard print dialog: one copy, no selection, no page numbers. Tests
// set the hook to choose the printer themselves (a PDF file, say).
#pragma once

#include <functional>

class QPrinter;
class QWidget;

// True when a printer was chosen and set up in `printer`.
bool choosePrinter(QPrinter& printer, QWidget* owner);

extern std::function<bool(QPrinter& printer)> printDialogHook;
