// Dialog 2, LIRE_REPERTOIRE: the installation folder.
#pragma once

#include <QString>

class QWidget;

inline constexpr int ID_BROWSE = 200;
inline constexpr int ID_DIRECTORY_EDIT = 201;
inline constexpr int DIRECTORY_EDIT_LIMIT = 1024;

// Runs the dialog with `folder` in the edit; on OK (result 1) `folder`
// holds what was typed.
int LIRE_REPERTOIRE(QWidget* owner, QString& folder);
