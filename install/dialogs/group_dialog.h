// Dialog 6, LIRE_GROUPE: the name of the menu group that holds Marzel.
#pragma once

#include <QString>

class QWidget;

inline constexpr int ID_GROUP_EDIT = 700;
inline constexpr int GROUP_NAME_LIMIT = 31;

// Runs the dialog with `group` in the edit; on OK (result 1) `group` is what
// was typed.
int LIRE_GROUPE(QWidget* owner, QString& group);
