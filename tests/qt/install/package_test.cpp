// The Debian package: built from this build by the packaging script, passed
// by its validators, and unpacked (never installed) into a temporary folder
// where the game starts and finds its language module, library and help.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "install_check.h"
#include "install_fixture.h"

TEST(DebianPackage, BuildsPassesItsValidatorsAndRunsUnpacked)
{
    for (const char* tool : {"dpkg-deb", "dpkg-shlibdeps", "desktop-file-validate", "appstreamcli", "lintian"})
        if (!toolPresent(tool))
            GTEST_SKIP() << tool << " is missing: scripts/setup installs it";
    QTemporaryDir out;
    const QString packaging = QStringLiteral(MARZEL_SOURCE_DIR "/install/packaging");
    QString report;
    ASSERT_EQ(runTool(packaging + "/make_deb.sh", {QStringLiteral(MARZEL_BUILD_DIR), out.path()}, &report), 0)
        << report.toStdString();
    const QString package = report.trimmed().split('\n').last();
    EXPECT_TRUE(package.endsWith("/marzel_" MARZEL_FILE_VERSION "_amd64.deb")) << package.toStdString();
    EXPECT_EQ(runTool(packaging + "/validate_deb.sh", {package}, &report), 0) << report.toStdString();

    const QString unpacked = out.filePath("root");
    ASSERT_EQ(runTool("dpkg-deb", {"-x", package, unpacked}), 0);
    const QString game_folder = unpacked + "/usr/lib/games/marzel";
    for (const QString& name : QStringList{"marzel", "Marzel.rcc", "Marzel_E.rcc", "Marzel_F.rcc", "Marzel.lib"}
                                   + builtHelpFiles())
        EXPECT_TRUE(QFileInfo(game_folder + '/' + name).isFile()) << name.toStdString();
    const std::map<QString, bool> found = checkInstalledGame(game_folder);
    EXPECT_TRUE(found.at("module"));
    EXPECT_TRUE(found.at("library"));
    for (const QString& help : builtHelpFiles())
        EXPECT_TRUE(found.at(help)) << help.toStdString();
    // Both modules are there: the locale chooses.
    EXPECT_TRUE(gameRunsWithModule(unpacked + "/usr/games/marzel", game_folder + "/Marzel_E.rcc"));
    EXPECT_TRUE(gameRunsWithModule(unpacked + "/usr/games/marzel", game_folder + "/Marzel_F.rcc",
                                   QStringLiteral("fr_FR.UTF-8")));
}
