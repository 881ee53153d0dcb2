// The library content dialog CONTENU_BIBLIO (template 20): the database's
// files and the opening library with their dates, sizes and record counts.
#pragma once

class QWidget;

inline constexpr int ID_LIBRARY_CONTENT_LIST = 2001;

// Informative; OK and Cancel close it.
void CONTENU_BIBLIO(QWidget* owner);
