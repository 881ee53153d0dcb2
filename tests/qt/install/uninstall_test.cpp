// Uninstalling removes exactly what the installation made, keeps the user's
// own files, and keeps the user's settings unless asked to delete them.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "install/desktop_registration.h"
#include "install/install_key.h"
#include "install/installer_texts.h"
#include "install/uninstall.h"
#include "install_fixture.h"
#include "platform/settings_store.h"

class UninstallTest : public InstallTest {
protected:
    void SetUp() override
    {
        InstallTest::SetUp();
        runInstallation(builtMedium());
        ASSERT_TRUE(QFileInfo(target() + "/marzel").isFile());
        writeInteger(SettingsRoot::USER, KEY_OPTIONS, "Level", 4);
        boxes.clear();
    }

    // Uninstalls, answering Yes to "uninstall?" and `delete_settings` to
    // the question about the user's settings.
    void uninstall(bool delete_settings)
    {
        answer = [delete_settings](const MessageBoxRequest& request) {
            if (request.text == installText(38))
                return delete_settings ? ID_YES : ID_NO;
            // Text 35 asks whether to uninstall at all and must get Yes, or nothing further
            // happens. Other boxes just get OK.
            return request.text == installText(35) ? ID_YES : ID_OK;
        };
        uninstallMarzel(QStringLiteral("/nowhere"));
    }

    void expectEverythingInstalledGone()
    {
        const DesktopPaths paths = desktopPaths();
        // exists() follows a symbolic link and is false when its target is gone, so isSymLink() is
        // needed to notice a link left dangling.
        for (const QString& file : QStringList{paths.desktop_entry, paths.mime_package, paths.link, paths.group_menu,
                                               paths.group_directory} + paths.icons)
            EXPECT_FALSE(QFileInfo(file).exists() || QFileInfo(file).isSymLink()) << file.toStdString();
        InstallRecord record;
        EXPECT_FALSE(readInstallKey(record));
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(hivePath(SettingsRoot::MACHINE))));
        // The file of default applications may be gone or may stay with other entries; if it
        // stays, it must no longer mention the game.
        if (QFileInfo::exists(paths.mimeapps)) {
            EXPECT_FALSE(fileBytes(paths.mimeapps).contains(DESKTOP_ID));
        }
    }
};

TEST_F(UninstallTest, KeepsTheUsersFileAndSettingsByDefault)
{
    QFile notes(target() + "/notes.txt");
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("my own notes");
    notes.close();
    uninstall(false);

    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, installText(35));
    EXPECT_EQ(boxes[1].text, installText(38));
    EXPECT_EQ(boxes[1].style & MB_DEFAULT_MASK, MB_DEFBUTTON2);  // keeping is the default
    EXPECT_EQ(boxes[2].text, installText(36));
    EXPECT_EQ(QDir(target()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"notes.txt"});
    EXPECT_EQ(fileBytes(target() + "/notes.txt"), "my own notes");
    expectEverythingInstalledGone();
    std::int32_t level = 0;
    EXPECT_TRUE(readInteger(SettingsRoot::USER, KEY_OPTIONS, "Level", level));
    EXPECT_EQ(level, 4);
}

TEST_F(UninstallTest, RemovesTheFolderAndTheSettingsWhenAsked)
{
    uninstall(true);
    EXPECT_FALSE(QFileInfo::exists(target()));
    EXPECT_TRUE(QFileInfo(home() + "/games").isDir());  // only the folder it made last
    expectEverythingInstalledGone();
    // Nothing it made stays: no empty hive, no empty association list, no
    // emptied folder, no cache rebuilt for nothing.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(hivePath(SettingsRoot::USER))));
    const DesktopPaths paths = desktopPaths();
    EXPECT_FALSE(QFileInfo::exists(paths.mimeapps));
    for (const QString& folder : {dataHome() + "/icons", dataHome() + "/mime", dataHome() + "/applications",
                                  dataHome() + "/desktop-directories", home() + "/.local/bin"})
        EXPECT_FALSE(QFileInfo::exists(folder)) << folder.toStdString();
    std::int32_t level = 0;
    EXPECT_FALSE(readInteger(SettingsRoot::USER, KEY_OPTIONS, "Level", level));
}

TEST_F(UninstallTest, AnsweringNoChangesNothing)
{
    answer = [](const MessageBoxRequest&) { return ID_NO; };
    uninstallMarzel(QStringLiteral("/nowhere"));
    // No to the first question ends it there: neither the settings question nor the closing
    // message follows.
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(QFileInfo(target() + "/marzel").isFile());
    EXPECT_TRUE(QFileInfo(desktopPaths().desktop_entry).isFile());
    InstallRecord record;
    EXPECT_TRUE(readInstallKey(record));
}

// A manifest changed by hand never makes uninstalling reach outside the
// installation folder.
TEST_F(UninstallTest, AManifestNamingOutsideFilesIsNotFollowed)
{
    const QString outside = home() + "/precious.txt";
    QFile precious(outside);
    ASSERT_TRUE(precious.open(QIODevice::WriteOnly));
    precious.close();
    QFile manifest(target() + "/marzel-install.manifest");
    ASSERT_TRUE(manifest.open(QIODevice::Append));
    // Two ways out of the folder are tried: a relative path that climbs two levels, from
    // games/Marzel up to the home folder, and the absolute path of the same file.
    manifest.write("file\t3.5\t../../precious.txt\nfile\t3.5\t" + outside.toUtf8() + "\n");
    manifest.close();
    uninstall(false);
    EXPECT_TRUE(QFileInfo(outside).isFile());
}

// A stored path naming another folder (here an unrelated empty one) never
// makes uninstalling remove that folder; the installation it runs from goes.
TEST_F(UninstallTest, ADamagedStoredPathLeavesTheForeignFolder)
{
    const QString foreign = home() + "/unrelated";
    ASSERT_TRUE(QDir().mkpath(foreign));
    writeText(SettingsRoot::MACHINE, KEY_INSTALL, "Path", foreign.toStdString());
    answer = [](const MessageBoxRequest& request) { return request.text == installText(35) ? ID_YES : ID_NO; };
    uninstallMarzel(target());
    EXPECT_TRUE(QFileInfo(foreign).isDir());
    EXPECT_FALSE(QFileInfo::exists(target()));
}

// Only folders the installation created go: a folder it installed into but
// found already there stays, and a manifest naming other folders removes
// only those that are empty.
TEST_F(InstallTest, UninstallRemovesOnlyTheFoldersItCreated)
{
    ASSERT_TRUE(QDir().mkpath(target()));
    runInstallation(builtMedium());
    const QString empty_one = home() + "/empty", full_one = home() + "/full";
    ASSERT_TRUE(QDir().mkpath(empty_one));
    ASSERT_TRUE(QDir().mkpath(full_one + "/inside"));
    QFile manifest(target() + "/marzel-install.manifest");
    ASSERT_TRUE(manifest.open(QIODevice::Append));
    manifest.write("folder\t" + full_one.toUtf8() + "\nfolder\t" + empty_one.toUtf8() + "/../empty\n");
    manifest.close();
    answer = [](const MessageBoxRequest& request) { return request.text == installText(35) ? ID_YES : ID_NO; };
    uninstallMarzel(target());
    EXPECT_TRUE(QFileInfo(target()).isDir());
    EXPECT_TRUE(QDir(target()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_TRUE(QFileInfo(full_one + "/inside").isDir());
    EXPECT_TRUE(QFileInfo(empty_one).isDir());
}

// Installed into the data folder that also holds the installer's own
// settings files: once everything is gone the folder goes too.
// The federation's own collection names its files in upper case.
TEST_F(InstallTest, AReusedCollectionIsFoundWhateverTheCaseOfItsNames)
{
    const QString collection = home() + "/FFO";
    ASSERT_TRUE(QDir().mkpath(collection));
    for (const char* name : {"WTHOR.TRN", "WTHOR.JOU", "WTH_2001.WTB"}) {
        QFile file(collection + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    int refused = 0;
    dialogAnswers["LIRE_BIBLIOTHEQUE"] = [&](QDialog* d) {
        click(d, 501);
        setEdit(d, 201, collection);
        return 1;
    };
    answer = [&refused](const MessageBoxRequest& request) {
        refused += request.text == installText(9);
        return ID_NO;
    };
    runInstallation(builtMedium());
    EXPECT_EQ(refused, 0);
    std::string stored;
    EXPECT_TRUE(readText(SettingsRoot::USER, KEY_LIBRARY, VALUE_PATH, stored));
    EXPECT_EQ(stored, (collection + '/').toStdString());
}

// Installed into the data folder that also holds the installer's own
// settings files: once everything is gone the folder goes too.
TEST_F(InstallTest, UninstallingFromTheDataFolderLeavesNothing)
{
    const QString folder = dataHome() + "/Marzel";
    dialogAnswers["LIRE_REPERTOIRE"] = [&folder](QDialog* d) {
        setEdit(d, 201, folder);
        return 1;
    };
    runInstallation(builtMedium());
    // This is the condition the test depends on: the machine settings file lies directly in the
    // installation folder, so it has to go before the folder can.
    ASSERT_TRUE(QFileInfo(QString::fromStdString(hivePath(SettingsRoot::MACHINE))).absolutePath() == folder);
    answer = [](const MessageBoxRequest& request) { return request.text == installText(35) ? ID_YES : ID_NO; };
    uninstallMarzel(QStringLiteral("/nowhere"));
    EXPECT_FALSE(QFileInfo::exists(folder));
}
