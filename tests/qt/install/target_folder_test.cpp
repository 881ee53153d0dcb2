// The installation folder: how a typed folder is read, the free-space rule,
// a folder too long for the settings store, and creating it.
#include <QDir>
#include <QFileInfo>

#include "install/installer_texts.h"
#include "install/target_folder.h"
#include "install_fixture.h"
#include "platform/settings_store.h"

// Typed text goes through absoluteInstallFolder, and createPath then makes the folder one
// component at a time. The tests call these and the free-space rule directly, except the last,
// which drives the whole installation to see that a refused folder leaves nothing on disk.
TEST_F(InstallTest, TypedFoldersAreReadFromTheHomeFolder)
{
    // An empty result means the text was refused: blank input and a line break inside the name
    // both end there.
    const std::pair<QString, QString> cases[] = {
        {"~", home()},
        {"~/Games/Marzel", home() + "/Games/Marzel"},
        {"Games/Marzel/", home() + "/Games/Marzel"},
        {"  /opt//marzel/./  ", "/opt/marzel"},
        {"/", "/"},
        {"", ""},
        {"   ", ""},
        {"/opt/mar\nzel", ""},
    };
    for (const auto& [typed, folder] : cases)
        EXPECT_EQ(absoluteInstallFolder(typed), folder) << typed.toStdString();
}

TEST(TargetFolder, TwoMillionFreeBytesAreEnough)
{
    EXPECT_FALSE(enoughFreeSpace(1999999));
    EXPECT_TRUE(enoughFreeSpace(2000000));
    EXPECT_TRUE(enoughFreeSpace(std::uint64_t(5) << 30));  // beyond 32 bits
}

TEST_F(InstallTest, CreatePathMakesEachMissingComponent)
{
    EXPECT_TRUE(createPath(home() + "/a/b/c"));
    EXPECT_TRUE(QFileInfo(home() + "/a/b/c").isDir());
    QFile file(home() + "/plain");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A plain file in the middle of the path cannot become a folder, so this must fail.
    EXPECT_FALSE(createPath(home() + "/plain/below"));
}

TEST_F(InstallTest, AFolderTooLongForTheStoreIsRefusedBeforeAnythingIsMade)
{
    QString folder = home() + "/games/";
    // Each x adds one byte in UTF-8, so the loop stops at the first length over the limit.
    while (folder.toUtf8().size() <= INSTALL_FOLDER_MAX_BYTES)
        folder += 'x';
    dialogAnswers["LIRE_REPERTOIRE"] = [&folder](QDialog* d) {
        setEdit(d, 201, folder);
        return 1;
    };
    runInstallation(builtMedium());
    EXPECT_TRUE(sawText(installText(69, QString::number(INSTALL_FOLDER_MAX_BYTES))));
    // Even the parent folder must be missing, so the length is checked before any component is
    // made.
    EXPECT_FALSE(QFileInfo::exists(home() + "/games"));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(hivePath(SettingsRoot::MACHINE))));
}
