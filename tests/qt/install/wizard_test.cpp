// The whole installation driven through its dialogs: from the medium the
// build made into a temporary home, then the game started from there and the
// desktop registration checked with the desktop's own tools.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include "install/copy_list.h"
#include "install/desktop_registration.h"
#include "install/install_key.h"
#include "install/install_manifest.h"
#include "install/install_window.h"
#include "install/installer_lock.h"
#include "install/installer_main.h"
#include "install/installer_state.h"
#include "install/installer_texts.h"
#include "install/medium_file.h"
#include "install_check.h"
#include "install_fixture.h"
#include "platform/language_module.h"
#include "platform/settings_store.h"

namespace {

// Drives the installer through the fixture's hooks and then checks what it left behind. A test
// fills dialogAnswers, whose functions work a dialog's controls and return the code that ends it,
// or answer, which replies to message boxes. It then calls runInstallation and compares the
// recorded dialogs, boxes and started programs, the files under target() and the values in the
// settings store. The hooks must be set before that call, because they are consulted while it
// runs. Some tests also call the library list, the version key or the lock directly.
std::string machineText(const char* key, const char* name)
{
    std::string text;
    readText(SettingsRoot::MACHINE, key, name, text);
    return text;
}

// Takes the names from programFiles instead of a fixed list, so a file added there is checked here
// too. The names are relative to the installation folder.
QStringList programTargets(const QString& folder, int language)
{
    QStringList names;
    for (const InstallFileEntry& entry : programFiles(builtMedium() + '/', folder, language))
        names << entry.target;
    return names;
}

}  // namespace

TEST_F(InstallTest, FullInstallationFromTheBuiltMedium)
{
    // Yes to text 24 is what makes the installer start the game, which the check of started below
    // depends on. Other boxes get a plain OK.
    answer = [](const MessageBoxRequest& request) {
        return request.text == installText(24) ? ID_YES : ID_OK;  // start the game at the end
    };
    runInstallation(builtMedium());

    // The whole sequence is compared, so an extra, missing or reordered dialog fails.
    // LIRE_ANCIENNE is absent because the temporary home holds no earlier installation.
    EXPECT_EQ(dialogs, (std::vector<QString>{"BIENVENUE", "LIRE_REPERTOIRE", "LIRE_BIBLIOTHEQUE", "LIRE_GROUPE"}));
    // One box in the whole run: a further one, such as an error report, would make it two.
    ASSERT_EQ(boxes.size(), 1u);
    // The recorded text joins the program and its working folder, which is the home folder and not
    // the installation folder.
    EXPECT_EQ(started, std::vector<QString>{target() + "/marzel in " + home()});

    InstallManifest manifest;
    ASSERT_TRUE(readManifest(target().toStdString(), manifest));
    // 9 is the language number for English here, the same one the Language value must hold further
    // down.
    for (const QString& name : programTargets(target(), 9)) {
        EXPECT_TRUE(QFileInfo(target() + '/' + name).isFile()) << name.toStdString();
        EXPECT_EQ(recordedVersion(manifest, name.toStdString()), MARZEL_FILE_VERSION) << name.toStdString();
    }
    EXPECT_TRUE(QFileInfo(target() + "/marzel").isExecutable());
    // The language module is installed under a neutral name: with language 9, Marzel.rcc has the
    // bytes of Marzel_E.rcc. Comparing with the build's own files also proves that unpacking the
    // medium changed nothing.
    EXPECT_EQ(fileBytes(target() + "/Marzel.rcc"), fileBytes(QStringLiteral(MARZEL_BIN_DIR "/Marzel_E.rcc")));
    EXPECT_EQ(fileBytes(target() + "/marzel"), fileBytes(QStringLiteral(MARZEL_BIN_DIR "/marzel")));

    // The game, started from there and from elsewhere, finds its files.
    const std::map<QString, bool> found = checkInstalledGame(target());
    EXPECT_TRUE(found.at("module"));
    EXPECT_TRUE(found.at("library"));
    // Help is expected exactly when the build made it, so a build without Marzel.html still
    // passes.
    EXPECT_EQ(found.at("help"), builtHelpFiles().contains("Marzel.html"));
    for (const QString& help : builtHelpFiles())
        EXPECT_TRUE(found.at(help)) << help.toStdString();
    // Both modules are installed: the locale chooses.
    EXPECT_TRUE(gameRunsWithModule(home() + "/.local/bin/marzel", target() + "/Marzel_E.rcc"));

    // The settings store records the installation.
    EXPECT_EQ(machineText(KEY_INSTALL, "Version"), "3.5 S");
    EXPECT_EQ(machineText(KEY_INSTALL, "Path"), target().toStdString());
    EXPECT_EQ(machineText(KEY_INSTALL, "Group"), "Reversi");
    // The version text itself is the last part of this key, as versionKeyOf builds it.
    EXPECT_EQ(machineText("Software\\Lumacorp\\Marzel\\3.5 S", "PathName"), (target() + "/marzel").toStdString());
    std::int32_t language = 0;
    EXPECT_TRUE(readInteger(SettingsRoot::MACHINE, KEY_INSTALL, "Language", language));
    EXPECT_EQ(language, 9);

    // The desktop knows the game.
    const DesktopPaths paths = desktopPaths();
    EXPECT_EQ(QFileInfo(paths.link).symLinkTarget(), target() + "/marzel");
    for (const QString& icon : paths.icons)
        EXPECT_TRUE(QFileInfo(icon).isFile()) << icon.toStdString();
    EXPECT_TRUE(QFileInfo(paths.group_menu).isFile());
    const QString entry = QString::fromUtf8(fileBytes(paths.desktop_entry));
    EXPECT_TRUE(entry.contains("Exec=" + target() + "/marzel %f\n"));
    EXPECT_TRUE(entry.contains("Categories=Game;BoardGame;\n"));
    EXPECT_TRUE(entry.contains("\n[Desktop Action uninstall]\n"));
    EXPECT_TRUE(entry.contains("Exec=" + target() + "/marzel-install --uninstall\n"));
    // GTEST_SKIP returns from the test, so it stands after the checks that need no outside tool.
    // Those have already run when a tool is missing.
    if (!toolPresent("desktop-file-validate") || !toolPresent("xdg-mime") || !toolPresent("mimetype"))
        GTEST_SKIP() << "desktop-file-validate, xdg-mime or mimetype is missing: run scripts/setup";
    QString report;
    EXPECT_EQ(runTool("desktop-file-validate", {paths.desktop_entry}, &report), 0) << report.toStdString();
    EXPECT_EQ(runTool("desktop-file-validate", {paths.group_directory}, &report), 0) << report.toStdString();
    QFile game(root.filePath("partie.rev"));
    ASSERT_TRUE(game.open(QIODevice::WriteOnly));
    game.write(sampleGameFile());
    game.close();
    // The copy has no suffix to go by, so its type has to be recognised from its content.
    QFile::copy(game.fileName(), root.filePath("no-extension"));
    for (const QString& file : {game.fileName(), root.filePath("no-extension")}) {
        QString type;
        EXPECT_EQ(runTool("xdg-mime", {"query", "filetype", file}, &type), 0);
        EXPECT_EQ(type.trimmed(), MIME_TYPE) << file.toStdString();
    }
    QString opener;
    // Being registered is not enough: the game's desktop entry must also be the default opener for
    // its type.
    runTool("xdg-mime", {"query", "default", MIME_TYPE}, &opener);
    EXPECT_EQ(opener.trimmed(), QString(DESKTOP_ID) + ".desktop");
}

TEST_F(InstallTest, FrenchChosenAtWelcomeInstallsTheFrenchModuleAndReadMe)
{
    // Counts how often the welcome is shown. Choosing French ends the first one, and a second one
    // follows in the new language.
    int welcomes = 0;
    dialogAnswers["BIENVENUE"] = [&welcomes](QDialog* dialog) {
        // The first call sees 0, expects template 1001 and returns 101 to choose French. The
        // second sees 1, expects template 1 and returns 1 to go on. The check comes before the
        // increment, so both lines use the same count.
        EXPECT_EQ(dialog->property("template").toInt(), welcomes == 0 ? 1001 : 1);
        return welcomes++ == 0 ? 101 : 1;
    };
    runInstallation(builtMedium());
    EXPECT_EQ(welcomes, 2);
    EXPECT_EQ(fileBytes(target() + "/Marzel.rcc"), fileBytes(QStringLiteral(MARZEL_BIN_DIR "/Marzel_F.rcc")));
    EXPECT_TRUE(QFileInfo(target() + "/LISEZMOI.html").isFile());
    for (const char* name : {"Marzel", "reversi"}) {
        const QString french = QStringLiteral(MARZEL_BIN_DIR "/%1_F.html").arg(name);
        // A French help page is compared just when the build made one.
        if (QFileInfo::exists(french)) {
            EXPECT_EQ(fileBytes(target() + '/' + name + ".html"), fileBytes(french)) << name;
        }
    }
    EXPECT_FALSE(QFileInfo(target() + "/README.html").exists());
    // The default group name follows the language too: "Reversi" in the English installation,
    // "Réversi" here.
    EXPECT_EQ(machineText(KEY_INSTALL, "Group"), "Réversi");
    std::int32_t language = 0;
    readInteger(SettingsRoot::MACHINE, KEY_INSTALL, "Language", language);
    EXPECT_EQ(language, 12);
}

TEST_F(InstallTest, CancelInTheDirectoryDialogCreatesNothing)
{
    // Types a folder before cancelling with 2, so the test shows that text left in the field has
    // no effect.
    dialogAnswers["LIRE_REPERTOIRE"] = [this](QDialog* d) {
        setEdit(d, 201, target());
        return 2;
    };
    runInstallation(builtMedium());
    EXPECT_FALSE(QFileInfo::exists(home() + "/games"));
    // Not even the settings file may exist: a cancelled installation has written no value.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(hivePath(SettingsRoot::MACHINE))));
}

TEST_F(InstallTest, ReusedLibraryFolderGetsItsSeparatorAndIsChecked)
{
    const QString library = root.filePath("wthor");
    QDir().mkpath(library);
    // Opening a temporary QFile for writing creates an empty file, which is closed again at the
    // end of the statement. The presence of the file is what counts here, not its content.
    QFile(library + "/wthor.trn").open(QIODevice::WriteOnly);
    int shown = 0;
    dialogAnswers["LIRE_BIBLIOTHEQUE"] = [&](QDialog* d) {
        ++shown;
        // A way out for a failing run: if the second try were refused as well, cancelling the
        // third showing ends the installation instead of looping for ever.
        if (shown == 3)
            return 2;
        click(d, 501);
        setEdit(d, 201, library);  // no trailing separator
        // The missing file appears just before the second try is accepted. The first try therefore
        // finds wthor.trn alone and is refused, the second finds both files and passes, and shown
        // ends at 2.
        if (shown == 2)
            QFile(library + "/wthor.jou").open(QIODevice::WriteOnly);
        return 1;
    };
    runInstallation(builtMedium());
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(sawText(installText(9)));  // the first try lacked wthor.jou
    std::string stored;
    EXPECT_TRUE(readText(SettingsRoot::USER, KEY_LIBRARY, VALUE_PATH, stored));
    // The separator is added before storing: the folder typed as ".../wthor" is kept as
    // ".../wthor/".
    EXPECT_EQ(stored, (library + '/').toStdString());
}

TEST_F(InstallTest, ALibraryFolderTooLongToStoreIsReported)
{
    QString library = root.filePath("wthor-");
    // The length is counted in UTF-8 bytes, not characters. The loop stops at 140 or more, and the
    // separator added in the dialog makes it at least 141.
    while (library.toUtf8().size() < 140)
        library += 'x';
    QDir().mkpath(library);
    QFile(library + "/wthor.trn").open(QIODevice::WriteOnly);
    // Both library files exist, so the folder passes the presence check and its length is the one
    // thing left to refuse.
    QFile(library + "/wthor.jou").open(QIODevice::WriteOnly);
    dialogAnswers["LIRE_BIBLIOTHEQUE"] = [&](QDialog* d) {
        click(d, 501);
        setEdit(d, 201, library + '/');
        return 1;
    };
    runInstallation(builtMedium());
    EXPECT_TRUE(sawText(installText(40, library + '/')));
    std::string stored;
    // The path must not be stored cut short either: after the report there is no value at all.
    EXPECT_FALSE(readText(SettingsRoot::USER, KEY_LIBRARY, VALUE_PATH, stored));
}

// Adds a packed library to a private copy of the medium, so the tests can damage its files without
// touching the medium the build made. The library dialog is answered in advance with control 500,
// which takes the library from the medium, where 501 reuses an existing folder.
class SuppliedLibraryTest : public InstallTest {
protected:
    QString medium;
    void SetUp() override
    {
        InstallTest::SetUp();
        medium = copyOfMedium();
        for (const char* name : {"wthor.trn", "wthor.jou", "wth_1990.wtb", "wth_1998.wtb"}) {
            QFile plain(root.filePath(name));
            plain.open(QIODevice::WriteOnly);
            // The filler is the fifth letter of the name: 1000 times 'r' for wthor.trn and 1000
            // times '1' for wth_1990.wtb. The tests work out the expected bytes with the same
            // expression.
            plain.write(QByteArray(1000, name[4]));
            plain.close();
            // The packed name ends in an underscore: wth_1998.wtb becomes wth_1998.wt_ on the
            // medium.
            compressMediumFile(plain.fileName().toStdString(),
                               (medium + '/' + QString::fromStdString(compressedName(name))).toStdString(), "3.5", 0644);
        }
        dialogAnswers["LIRE_BIBLIOTHEQUE"] = [](QDialog* d) {
            click(d, 500);
            return 1;
        };
    }
};

TEST_F(SuppliedLibraryTest, IsExpandedIntoTheInstallationFolder)
{
    runInstallation(medium);
    for (const char* name : {"wthor.trn", "wthor.jou", "wth_1990.wtb", "wth_1998.wtb"})
        EXPECT_EQ(fileBytes(target() + '/' + name), QByteArray(1000, name[4])) << name;
    // The two fixed files and the two years found on the medium make four.
    EXPECT_EQ(libraryFiles(medium + '/', target() + '/').size(), 4u);
    std::string stored;
    EXPECT_TRUE(readText(SettingsRoot::USER, KEY_LIBRARY, VALUE_PATH, stored));
    EXPECT_EQ(stored, (target() + '/').toStdString());
}

TEST_F(SuppliedLibraryTest, AFailedCopyIsReportedAndLeavesNoHalfLibrary)
{
    // Cuts the packed file to 30 bytes. The list puts the years after wthor.trn and wthor.jou in
    // rising order, so the failure comes at the last file, when the three good ones have had their
    // turn.
    QFile damaged(medium + "/wth_1998.wt_");
    damaged.resize(30);
    runInstallation(medium);
    EXPECT_TRUE(sawText(installText(41)));
    // The good files must be gone as well, not just the damaged one: a library is installed whole
    // or not at all.
    for (const char* name : {"wthor.trn", "wthor.jou", "wth_1990.wtb", "wth_1998.wtb"})
        EXPECT_FALSE(QFileInfo::exists(target() + '/' + name)) << name;
    InstallManifest manifest;
    readManifest(target().toStdString(), manifest);
    // The manifest must not claim a file that was taken away again.
    EXPECT_TRUE(recordedVersion(manifest, "wthor.trn").empty());
    EXPECT_TRUE(QFileInfo(desktopPaths().desktop_entry).isFile());  // the game itself is installed
}

TEST_F(InstallTest, UpdateTheOldVersionInstallsIntoTheOldFolder)
{
    runInstallation(builtMedium());
    const QString old_folder = target();
    // The list keeps growing from run to run, so it is emptied to compare the second installation
    // alone.
    dialogs.clear();
    dialogAnswers["LIRE_REPERTOIRE"] = [this](QDialog* d) {
        setEdit(d, 201, home() + "/elsewhere");
        return 1;
    };
    // Control 401 chooses to update the old version, which overrides the folder just typed in
    // LIRE_REPERTOIRE.
    dialogAnswers["LIRE_ANCIENNE"] = [](QDialog* d) {
        click(d, 401);
        return 1;
    };
    runInstallation(builtMedium());
    // The earlier installation brings up LIRE_ANCIENNE and makes LIRE_GROUPE unnecessary.
    EXPECT_EQ(dialogs, (std::vector<QString>{"BIENVENUE", "LIRE_REPERTOIRE", "LIRE_ANCIENNE", "LIRE_BIBLIOTHEQUE"}));
    EXPECT_EQ(machineText(KEY_INSTALL, "Path"), old_folder.toStdString());
    // QDir::isEmpty is also true for a folder that does not exist, so this holds whether or not
    // the folder was created.
    EXPECT_TRUE(QDir(home() + "/elsewhere").isEmpty());
}

TEST_F(InstallTest, ADamagedStoredVersionNeverSelectsAWiderKey)
{
    // Pairs a stored version with the key it may select, where an empty key means none. Blank
    // text, a backslash, a line end and the names of neighbouring keys are refused, since each
    // could lead to a key other than that of one version.
    const std::pair<const char*, const char*> cases[] = {
        {"3.5 S", "Software\\Lumacorp\\Marzel\\3.5 S"}, {"3.6", "Software\\Lumacorp\\Marzel\\3.6"},
        {"", ""}, {" ", ""}, {"..\\..", ""}, {"3.5\\Options", ""}, {"Install", ""}, {"Options", ""},
        {"3.5\n", ""},
    };
    for (const auto& [version, key] : cases)
        EXPECT_EQ(versionKeyOf(version), key) << version;

    // An installation clears the key of the stored version. If the empty version selected the
    // parent key, the value planted under Other would vanish with it.
    writeText(SettingsRoot::MACHINE, KEY_INSTALL, "Version", "");
    writeInteger(SettingsRoot::MACHINE, "Software\\Lumacorp\\Marzel\\Other", "Kept", 1);
    runInstallation(builtMedium());
    std::int32_t kept = 0;
    EXPECT_TRUE(readInteger(SettingsRoot::MACHINE, "Software\\Lumacorp\\Marzel\\Other", "Kept", kept));
    EXPECT_EQ(machineText(KEY_INSTALL, "Version"), "3.5 S");
}

// A real installer holds the lock; a second one is refused with its text.
TEST_F(InstallTest, ASecondInstallerIsRefusedWhileOneRuns)
{
    QProcess first;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    first.setProcessEnvironment(environment);
    first.start(builtMedium() + "/marzel-install", {});
    ASSERT_TRUE(first.waitForStarted(10000));
    // The file exists a moment before the first installer holds its flock,
    // and stays after it: wait for the lock itself.
    ASSERT_TRUE(QTest::qWaitFor([] {
        // While the lock is free the probe takes it and gives it back when the lambda returns, so
        // polling goes on. BUSY means another process has it.
        InstallerLock probe;
        return takeInstallerLock(installerLockPath().toStdString(), probe) == LockResult::BUSY;
    }, 10000));
    QProcess refused;
    refused.setProcessEnvironment(environment);
    refused.start(builtMedium() + "/marzel-install", {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused.readAllStandardError().contains(installText(39).toUtf8()); }, 10000));
    refused.kill();
    refused.waitForFinished(5000);
    first.kill();
    first.waitForFinished(5000);
    // The kernel drops a flock once the holder's process is gone, even a killed one. The lock file
    // that stays behind does not stop the next taker.
    InstallerLock after;
    EXPECT_EQ(takeInstallerLock(installerLockPath().toStdString(), after), LockResult::TAKEN);
}

TEST_F(InstallTest, TheLibraryListCountsTheYearsOnTheMedium)
{
    const QString medium = root.filePath("years");
    QDir().mkpath(medium);
    for (int year = 1990; year <= 1998; ++year)
        QFile(medium + QString("/wth_%1.wt_").arg(year)).open(QIODevice::WriteOnly);
    QFile(medium + "/wth_2001.wt_").open(QIODevice::WriteOnly);
    QFile(medium + "/wth_1999.wtb").open(QIODevice::WriteOnly);  // not compressed: not part of it
    const std::vector<InstallFileEntry> files = libraryFiles(medium + '/', target() + '/');
    // Two fixed names, nine years from 1990 to 1998 and 2001 make twelve.
    ASSERT_EQ(files.size(), 12u);
    // The two fixed files head the list even though this medium does not hold them: only the years
    // are looked up on it.
    EXPECT_EQ(files[0].target, "wthor.trn");
    EXPECT_EQ(files[1].target, "wthor.jou");
    EXPECT_EQ(files[2].target, "wth_1990.wtb");
    EXPECT_EQ(installText(files[2].description), "Year 1990");
    // Index 10 is the two fixed files plus eight years after 1990.
    EXPECT_EQ(installText(files[10].description), "Year 1998");
    EXPECT_EQ(files[11].target, "wth_2001.wtb");
    // A year without a text of its own is still listed, with 0 as its description.
    EXPECT_EQ(files[11].description, 0);
}

TEST_F(InstallTest, ReinstallingRewritesTheVersionKey)
{
    const char* version_key = "Software\\Lumacorp\\Marzel\\3.5 S";
    writeText(SettingsRoot::MACHINE, KEY_INSTALL, "Version", "3.5 S");
    writeInteger(SettingsRoot::MACHINE, version_key, "InstallDate", 1);
    // A value the installer does not write itself. Its absence afterwards shows that the key was
    // cleared and not just written over.
    writeInteger(SettingsRoot::MACHINE, version_key, "Stale", 1);
    runInstallation(builtMedium());
    std::int32_t value = 0;
    EXPECT_FALSE(readInteger(SettingsRoot::MACHINE, version_key, "Stale", value));
    EXPECT_TRUE(readInteger(SettingsRoot::MACHINE, version_key, "InstallDate", value));
    // Far above the 1 planted before, so the value was written anew by this installation.
    EXPECT_GT(value, 1700000000);
    EXPECT_EQ(std::find(dialogs.begin(), dialogs.end(), "LIRE_GROUPE"), dialogs.end());  // an earlier installation
}

TEST_F(InstallTest, ThePresentationShowsTheMediumsReadMe)
{
    bool shown = false;
    dialogAnswers["BIENVENUE"] = [&shown](QDialog* d) {
        click(d, 102);
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* viewer = qobject_cast<QTextBrowser*>(window)) {
                // The result is kept once true, so a later text browser in the loop cannot reset
                // it.
                shown = shown || (viewer->isVisible() && viewer->source().toLocalFile().endsWith("/README.html"));
                // Above the welcome and the full-screen backdrop behind it.
                if (viewer->isVisible() && d->windowHandle())
                    EXPECT_EQ(viewer->windowHandle()->transientParent(), d->windowHandle());
            }
        return 2;
    };
    runInstallation(builtMedium());
    EXPECT_TRUE(shown);
    // The viewer closes when the welcome ends.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QTextBrowser*>(window) && window->isVisible());
}

TEST_F(InstallTest, ClosingTheWindowAsksAndEndsOnlyOnYes)
{
    int asked = 0;
    dialogAnswers["BIENVENUE"] = [this, &asked](QDialog*) {
        // Set from inside the welcome, so it answers just the boxes raised by the two close calls
        // below.
        answer = [&asked](const MessageBoxRequest& request) {
            EXPECT_EQ(request.text, installText(20));
            // The second button is the default, so pressing Enter by reflex does not end the
            // installation.
            EXPECT_EQ(request.style & MB_DEFAULT_MASK, MB_DEFBUTTON2);
            return ++asked == 1 ? ID_NO : ID_YES;
        };
        installWindow->close();
        // After No the window is still there. After Yes the pointer is null as soon as close()
        // returns, without waiting for the event loop.
        EXPECT_NE(installWindow, nullptr);
        installWindow->close();
        EXPECT_EQ(installWindow, nullptr);
        return 2;
    };
    runInstallation(builtMedium());
    EXPECT_EQ(asked, 2);
}

TEST_F(InstallTest, TheStoredFolderIsTheDefault)
{
    // Only Path is stored, without a Version: the folder is proposed all the same.
    writeText(SettingsRoot::MACHINE, KEY_INSTALL, "Path", (home() + "/stored/Marzel").toStdString());
    QString shown;
    dialogAnswers["LIRE_REPERTOIRE"] = [&shown](QDialog* d) {
        // Reads the field before anything is typed, then cancels, so the text is the installer's
        // own proposal.
        shown = qobject_cast<QLineEdit*>(findControl(d, 201))->text();
        return 2;
    };
    runInstallation(builtMedium());
    EXPECT_EQ(shown, home() + "/stored/Marzel");
}

// Reusing a library already in the installation folder copies nothing; a
// folder typed from the home folder is read as the installation folder is.
TEST_F(InstallTest, AReusedLibraryIsNeverCopiedOver)
{
    QDir().mkpath(target());
    for (const char* name : {"wthor.trn", "wthor.jou"}) {
        QFile file(target() + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Content that no medium supplies, so a copy over it would show.
        file.write("the user's own");
    }
    dialogAnswers["LIRE_BIBLIOTHEQUE"] = [](QDialog* d) {
        click(d, 501);
        setEdit(d, 201, "~/games/Marzel");
        return 1;
    };
    runInstallation(builtMedium());
    EXPECT_FALSE(sawText(installText(41)));
    EXPECT_EQ(fileBytes(target() + "/wthor.trn"), "the user's own");
    std::string stored;
    EXPECT_TRUE(readText(SettingsRoot::USER, KEY_LIBRARY, VALUE_PATH, stored));
    // The tilde is resolved before storing: "~/games/Marzel" is kept as the full path of target()
    // with its separator.
    EXPECT_EQ(stored, (target() + '/').toStdString());
}
