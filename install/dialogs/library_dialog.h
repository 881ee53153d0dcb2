// Dialog 5, LIRE_BIBLIOTHEQUE: the WTHOR game library, the one supplied on
// the medium or another folder reused.
#pragma once

#include <QString>

class QWidget;

inline constexpr int ID_LIBRARY_SUPPLIED = 500;
inline constexpr int ID_LIBRARY_REUSE = 501;
inline constexpr int ID_LIBRARY_EDIT = 201;
inline constexpr int ID_LIBRARY_BROWSE = 202;

struct LibraryChoice {
    bool reuse = false;
    QString folder;  // what the edit held on OK
};

// Runs the dialog. The supplied library is offered only when the medium holds
// one; without it "Re-use another library" is the choice. The edit shows the
// installation folder (read-only) for the first choice and `library_dir` for
// the second. Result 1 on OK.
int LIRE_BIBLIOTHEQUE(QWidget* owner, const QString& install_dir, const QString& library_dir,
                      bool supplied, LibraryChoice& choice);
