// What the installation copies from the medium into the installation folder,
// for the chosen language.
#pragma once

#include <QString>
#include <vector>

struct InstallFileEntry {
    QString source;       // name on the medium before compression
    QString target;       // name in the target folder
    QString target_dir;   // ending with '/'
    int description;      // installer text number, 0 for none
};

// The program's files: the game, the read-me, the language module of the
// language as Marzel.rcc and both modules under their own names, the opening
// library, every help file on the medium (*.htm_; a plain name from its copy
// in the language when there is one), the icons and the installer itself.
std::vector<InstallFileEntry> programFiles(const QString& source_dir, const QString& install_dir, int language);

// The WTHOR library on the medium: wthor.trn, wthor.jou and each wth_Y.wtb
// (Y 1990..2999) that it holds compressed.
std::vector<InstallFileEntry> libraryFiles(const QString& source_dir, const QString& library_dir);

// True when the medium holds the compressed WTHOR index files.
bool mediumHasLibrary(const QString& source_dir);
