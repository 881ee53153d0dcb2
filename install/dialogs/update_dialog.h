// Dialog 4, LIRE_ANCIENNE: what to do with an older copy found elsewhere.
#pragma once

#include <QString>

class QWidget;

inline constexpr int ID_OLD_DIRECTORY = 400;
inline constexpr int ID_UPDATE_OLD = 401;
inline constexpr int ID_NEW_INSTALL = 402;
inline constexpr int ID_DISCARD_OLD = 403;

// Runs the dialog for the copy in `old_dir`; on OK (result 1) `mode` is 401
// (update in place), 403 (new installation, old copy discarded) or 402 (new
// installation, old copy kept).
int LIRE_ANCIENNE(QWidget* owner, const QString& old_dir, int& mode);
