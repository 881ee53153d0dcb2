// Helpers shared by the installer's dialogs: each dialog carries its
// procedure's name as objectName, its controls "c" + id (found with
// findControl), and its texts from the installer's current language.
#pragma once

#include <QString>

class QBoxLayout;
class QDialog;
class QLabel;
class QPushButton;
class QWidget;

// Dialog number k (1..7) of the current language: stringBase + k.
QDialog* newInstallDialog(const char* procedure, int k, int title_text, QWidget* parent);

// The dialog's vertical layout.
QBoxLayout* dialogLayout(QDialog* dialog);

QLabel* addLabel(QBoxLayout* layout, const QString& text, int id = 0);

// A push button that ends the dialog with its id as the result.
QPushButton* addEndButton(QDialog* dialog, QBoxLayout* layout, int id, int text);

// OK [1] (and Cancel [2]) in a row at the bottom; OK accepts (result 1),
// Cancel rejects (result 2).
void addOkCancel(QDialog* dialog, bool with_cancel = true);

inline constexpr int ID_OK_BUTTON = 1;
inline constexpr int ID_CANCEL_BUTTON = 2;
