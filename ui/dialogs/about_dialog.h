// The about box (template 9, A_PROPOS).
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The about text, complemented back byte by byte and split at backslashes.
QStringList aboutPieces();

// Shows the second, third and fourth pieces in controls 1000, 1001 and 1002;
// closes on OK.
void A_PROPOS(QWidget* owner);
