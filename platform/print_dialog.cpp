/*
 * Sets up a caller's QPrinter through Qt's print dialog, or through the hook when one is set.
 */
#include "platform/print_dialog.h"

#include <QPrintDialog>
#include <QPrinter>

std::function<bool(QPrinter& printer)> printDialogHook;

bool choosePrinter(QPrinter& printer, QWidget* owner) {
    if (printDialogHook)
        return printDialogHook(printer);
    // Done before the dialog is built on this printer, so it opens with one copy.
    printer.setCopyCount(1);
    QPrintDialog dialog(&printer, owner);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}
