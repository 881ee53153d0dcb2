// Checks on an installed or unpacked game shared by the installer and
// package tests.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <map>

// Runs `program` with `arguments` (no shell), in `folder` and with
// `environment` when given; the exit code, or -1 when it could not run.
// Output and errors go to `output`.
int runTool(const QString& program, const QStringList& arguments, QString* output = nullptr,
            const QString& folder = QString(), const QProcessEnvironment& environment = {});

bool toolPresent(const QString& program);

// Copies the interface checker beside the game in `game_folder`, runs it from
// another folder and returns what it found (module, help, library and one
// entry per help file the build made), then removes it again.
std::map<QString, bool> checkInstalledGame(const QString& game_folder);

// The help files the build put beside the program.
QStringList builtHelpFiles();

// Starts the real game from `game` under the offscreen platform in a folder of
// its own and true when after a moment it still runs with the language
// module `module` mapped; then ends it.
bool gameRunsWithModule(const QString& game, const QString& module, const QString& locale = QStringLiteral("C"));

// A game file as the game writes it (creator text, byte-order mark).
QByteArray sampleGameFile();
