// The database folder dialog EDITER_REP_BIBLIO (template 19): edits the
// folder of the WTHOR files and keeps it as "Path" once it holds the
// players and tournaments files.
#pragma once

#include <QString>

class QWidget;

inline constexpr int ID_LIBRARY_FOLDER = 2000;
inline constexpr int ID_LIBRARY_BROWSE = 2002;

// 1 when a folder was stored, 2 when cancelled.
int EDITER_REP_BIBLIO(QWidget* owner);

// The folder as it is stored: '/' appended unless empty or already there.
QString libraryFolderText(const QString& typed);
