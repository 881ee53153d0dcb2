// The installer's own texts, French (stringBase 0) and English (stringBase
// 1000), compiled into the program (install/texts/*.txt). A text number n is
// looked up in the table of the current stringBase.
#pragma once

#include <QString>

inline constexpr int STRING_BASE_FRENCH = 0;
inline constexpr int STRING_BASE_ENGLISH = 1000;

// Text n of the current language; empty when the table has none.
QString installText(int n);

// Text n with each %s replaced in turn by the arguments.
QString installText(int n, const QString& first, const QString& second = QString());
