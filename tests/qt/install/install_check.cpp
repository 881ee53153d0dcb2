/*
 * Runs outside programs for the installer and package tests and turns what they do into plain
 * results. The checker and the game both start in a temporary folder that serves as working
 * directory and home, so files must be found from the program's own place. The checker goes
 * through runTool and its printed lines are parsed, while the game is started directly because it
 * has to be watched while it runs.
 */
#include "install_check.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace {

// A started game gets a home and XDG folders of its own, so it never reads
// or writes the settings of the user running the tests.
QProcessEnvironment ownEnvironment(const QString& folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        environment.insert(QString::fromLatin1(name), folder);
    QDir().mkpath(folder + QStringLiteral("/runtime"));
    // The XDG rules want the runtime folder open to its owner alone, and mkpath follows the umask.
    QFile::setPermissions(folder + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder + QStringLiteral("/runtime"));
    return environment;
}

}  // namespace

int runTool(const QString& program, const QStringList& arguments, QString* output, const QString& folder,
            const QProcessEnvironment& environment)
{
    QProcess process;
    // An empty environment leaves the process with the one inherited from the tests.
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    // A failed start, a crash or more than 120 seconds gives -1 and leaves output untouched.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return process.exitCode();
}

bool toolPresent(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

QStringList builtHelpFiles()
{
    return QDir(QStringLiteral(MARZEL_BIN_DIR)).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

std::map<QString, bool> checkInstalledGame(const QString& game_folder)
{
    const QString checker = game_folder + QStringLiteral("/marzel-installed-check");
    // QFile::copy does not overwrite, so a leftover checker would be run instead of the current
    // one.
    QFile::remove(checker);
    QFile::copy(QStringLiteral(MARZEL_INSTALLED_CHECK), checker);
    QTemporaryDir elsewhere;
    QString output;
    runTool(checker, builtHelpFiles(), &output, elsewhere.path(), ownEnvironment(elsewhere.path()));
    QFile::remove(checker);
    std::map<QString, bool> found;
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList words = line.split(QLatin1Char(' '));
        // "module 1" gives found["module"] = true; lines without exactly two words are skipped, as
        // errors share this output.
        if (words.size() == 2)
            found[words[0]] = words[1] == QStringLiteral("1");
    }
    return found;
}

bool gameRunsWithModule(const QString& game, const QString& module, const QString& locale)
{
    QTemporaryDir elsewhere;
    QProcess process;
    QProcessEnvironment environment = ownEnvironment(elsewhere.path());
    // LANGUAGE could outrank LC_ALL when the interface language is chosen.
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANG"), locale);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(elsewhere.path());
    process.start(game, {});
    if (!process.waitForStarted(10000))
        return false;
    bool mapped = false;
    // At most 150 waits of 100 ms, about 15 seconds, ending early once the module is mapped.
    for (int wait = 0; wait < 150 && !mapped && process.state() == QProcess::Running; ++wait) {
        QThread::msleep(100);
        QFile maps(QStringLiteral("/proc/%1/maps").arg(process.processId()));
        mapped = maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QFile::encodeName(module));
    }
    // Read before kill, which would end the process anyway.
    const bool running = process.state() == QProcess::Running;
    process.kill();
    process.waitForFinished(5000);
    return mapped && running;
}

QByteArray sampleGameFile()
{
    QByteArray bytes(2971, '\0');
    // Eleven bytes replace eleven, so the size stays 2971.
    bytes.replace(0, 11, "Marzel 3.5a");
    bytes[148] = 1;
    return bytes;
}
