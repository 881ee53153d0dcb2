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
    // The companion with its manual page, the icons of every theme size and
    // the scalable one, the window class the desktop matches the entry by,
    // the licence.
    QStringList shipped = {"usr/games/marzel-cli", "usr/share/man/man6/marzel-cli.6.gz",
                           "usr/share/icons/hicolor/scalable/apps/com.lumacorp.Marzel.svg"};
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        shipped << QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/com.lumacorp.Marzel.png").arg(size);
    for (const QString& name : shipped)
        EXPECT_TRUE(QFileInfo(unpacked + '/' + name).isFile()) << name.toStdString();
    EXPECT_TRUE(QFileInfo(unpacked + "/usr/games/marzel-cli").isExecutable());
    EXPECT_TRUE(fileBytes(unpacked + "/usr/share/applications/com.lumacorp.Marzel.desktop").contains("\nStartupWMClass=Marzel\n"));
    EXPECT_TRUE(fileBytes(unpacked + "/usr/share/doc/marzel/copyright").contains("License: GPL-3+"));
    const QByteArray metainfo = fileBytes(unpacked + "/usr/share/metainfo/com.lumacorp.Marzel.metainfo.xml");
    for (const char* part : {"<project_license>GPL-3.0-or-later</project_license>", "<url type=\"homepage\">",
                             "<url type=\"bugtracker\">", "<screenshot type=\"default\">", "<release version="})
        EXPECT_TRUE(metainfo.contains(part)) << part;
    EXPECT_FALSE(fileBytes(unpacked + "/usr/share/mime/packages/com.lumacorp.Marzel.xml").contains("Binary"));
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
