/*
 * Puts the installer into a temporary home and takes over its contacts with the user. SetUp saves
 * the environment, points it below root and installs hooks that record message boxes, dialogs and
 * program starts; the replies come from answer and dialogAnswers, which a test may change before
 * it calls runInstallation. The hooks and the installer state are global, so TearDown resets them
 * and puts the environment back for the next test.
 */
#include "install_fixture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "install/desktop_registration.h"
#include "install/install_window.h"
#include "install/installer_state.h"
#include "platform/dialog_run.h"
#include "platform/language_module.h"

namespace {

// SetUp saves these and TearDown restores them, so a variable changed in SetUp has to be listed
// here or the change leaks into later tests.
const char* const ENVIRONMENT[] = {"HOME",          "XDG_DATA_HOME",       "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR",
                                   "XDG_DATA_DIRS", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION"};

}  // namespace

QString builtMedium()
{
    return QStringLiteral(MARZEL_MEDIUM_DIR);
}

void setEdit(QDialog* dialog, int id, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(findControl(dialog, id));
    // A failed assertion here returns from the helper alone; the test is marked as failed but goes
    // on.
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(text);
}

void click(QDialog* dialog, int id)
{
    auto* button = qobject_cast<QAbstractButton*>(findControl(dialog, id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void InstallTest::SetUp()
{
    ASSERT_TRUE(root.isValid());
    // Must come before the first qputenv. qgetenv gives a null array for an unset variable, which
    // TearDown tells apart from an empty value.
    for (const char* name : ENVIRONMENT)
        savedEnvironment[name] = qgetenv(name);
    QDir().mkpath(home());
    QDir().mkpath(root.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", home().toLocal8Bit());
    qputenv("XDG_DATA_HOME", dataHome().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", configHome().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", root.filePath(QStringLiteral("runtime")).toLocal8Bit());
    // The mime database is looked up in the data home first, then the system's;
    // xdg-mime works on the files themselves, as on a desktop it does not know.
    qputenv("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    for (const char* desktop : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION"})
        qunsetenv(desktop);

    installer = InstallerState{};
    setInstallLanguage(9);
    // By default a yes-or-no question gets No and other boxes get OK. The hook below looks answer
    // up when a box appears, so a test can still replace it.
    answer = [](const MessageBoxRequest& request) {
        return (request.style & MB_BUTTON_MASK) == MB_YESNO ? ID_NO : ID_OK;
    };
    messageBoxHook = [this](const MessageBoxRequest& request) {
        boxes.push_back(request);
        return answer(request);
    };
    dialogAnswers[QStringLiteral("BIENVENUE")] = [](QDialog*) { return 1; };
    dialogAnswers[QStringLiteral("LIRE_REPERTOIRE")] = [this](QDialog* d) {
        setEdit(d, 201, target());
        return 1;
    };
    dialogAnswers[QStringLiteral("LIRE_ANCIENNE")] = [](QDialog*) { return 1; };
    dialogAnswers[QStringLiteral("LIRE_BIBLIOTHEQUE")] = [](QDialog*) { return 2; };
    dialogAnswers[QStringLiteral("LIRE_GROUPE")] = [](QDialog*) { return 1; };
    dialogAnswers[QStringLiteral("INFOS_ECHEC")] = [](QDialog*) { return 1; };
    dialogHook = [this](QDialog* dialog) {
        dialogs.push_back(dialog->objectName());
        const auto it = dialogAnswers.find(dialog->objectName());
        // A dialog with no registered function gets 2, so an unexpected one does not wait for a
        // user.
        return it == dialogAnswers.end() ? 2 : it->second(dialog);
    };
    startProgram = [this](const QString& program, const QString& folder) {
        started.push_back(program + " in " + folder);
        return true;
    };
}

void InstallTest::TearDown()
{
    if (installWindow)
        endInstallation();
    // Deletions requested with deleteLater wait for the event loop, so they are carried out here
    // while the hooks are still set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    messageBoxHook = nullptr;
    dialogHook = nullptr;
    startProgram = nullptr;
    installer = InstallerState{};
    for (const auto& [name, value] : savedEnvironment)
        if (value.isNull())
            qunsetenv(name.constData());
        else
            qputenv(name.constData(), value);
}

void InstallTest::runInstallation(const QString& medium)
{
    installer.source_dir = medium + QLatin1Char('/');
    startInstallWindow();
    // Returns once the window pointer is cleared and fails after 30 seconds; qWaitFor keeps
    // handling events meanwhile.
    ASSERT_TRUE(QTest::qWaitFor([] { return installWindow == nullptr; }, 30000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString InstallTest::copyOfMedium()
{
    const QString copy = root.filePath(QStringLiteral("medium"));
    QDir().mkpath(copy);
    // Without the Subdirectories flag the iterator stays in the top folder, so the copy is flat.
    QDirIterator it(builtMedium(), QDir::Files);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile::copy(file, copy + QLatin1Char('/') + it.fileName());
    }
    return copy;
}

bool InstallTest::sawText(const QString& text) const
{
    for (const MessageBoxRequest& box : boxes)
        if (box.text.contains(text))
            return true;
    return false;
}
