// Copied beside an installed game by the installer's tests and run from
// another folder: starts the game's interface as the game does and prints
// what it found, one "name 0|1" line each:
//   module    the language module beside the program
//   help      the main help file (when the build made one)
//   library   the opening library (a section of it loads)
//   NAME      each help file named on the command line
#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <unistd.h>

#include "board/position.h"
#include "engine/library.h"
#include "platform/language_module.h"
#include "ui/common/ui_resources.h"
#include "ui/startup.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool started = startInterface(QString(), true, defaultLanguageModulePath());
    std::printf("module %d\n", int(started && languageModuleLoaded()));
    std::printf("help %d\n", int(uiResources.main_help_present));
    std::printf("library %d\n", int(loadLibrarySection(BLACK)));
    for (int i = 1; i < argc; ++i)
        std::printf("%s %d\n", argv[i], int(QFileInfo(helpFilePath(QString::fromLocal8Bit(argv[i]))).isFile()));
    std::fflush(stdout);
    _exit(0);
}
