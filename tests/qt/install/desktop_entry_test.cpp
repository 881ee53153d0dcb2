// The desktop entry written for an installation folder, whatever its name
// holds, is one the desktop reads back as the same program and folder.
#include <QDir>
#include <QFile>

#include "install/desktop_registration.h"
#include "install_check.h"
#include "install_fixture.h"

// Plain where nothing needs quoting (Debian 12's xdg-open fails on a quoted
// Exec without a desktop running), quoted by the Desktop Entry rules otherwise.
TEST(DesktopEntry, ExecArgumentsAreQuotedOnlyWhereTheyNeedIt)
{
    const std::pair<QString, QString> cases[] = {
        {"/opt/marzel/marzel", "/opt/marzel/marzel"},
        {"/home/me/.local/share/Marzel-3.5_x/marzel", "/home/me/.local/share/Marzel-3.5_x/marzel"},
        {"/opt/50%/marzel", "/opt/50%%/marzel"},
        {"/home/me/~old/marzel", "\"/home/me/~old/marzel\""},
        {"/home/me/a;b/marzel", "\"/home/me/a;b/marzel\""},
        {"/home/me/My Games/marzel", "\"/home/me/My Games/marzel\""},
        {"/x/$HOME/`id`/\"q\"/a\\b/50%", "\"/x/\\$HOME/\\`id\\`/\\\"q\\\"/a\\\\b/50%%\""},
    };
    for (const auto& [argument, quoted] : cases)
        EXPECT_EQ(quoteExecArgument(argument), quoted) << argument.toStdString();
}

TEST(DesktopEntry, AnOddFolderStillGivesAValidEntry)
{
    if (!toolPresent("desktop-file-validate"))
        GTEST_SKIP() << "desktop-file-validate is missing: scripts/setup installs it";
    QTemporaryDir dir;
    // String values in the entry have an escape layer of their own, so each backslash from the
    // quoting is doubled: $x ends up behind two backslashes, and the single one in a\b becomes
    // four. The %f stays outside the quotes to remain a field code.
    const QString text = desktopEntryText("/home/me/Jeux de société/$x \"q\" a\\b %10");
    EXPECT_TRUE(text.contains("Exec=\"/home/me/Jeux de société/\\\\$x \\\\\"q\\\\\" a\\\\\\\\b %%10/marzel\" %f\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Exec=\"/home/me/Jeux de société/\\\\$x \\\\\"q\\\\\" a\\\\\\\\b %%10/marzel-install\" --uninstall\n"))
        << text.toStdString();
    QFile file(dir.filePath(QString(DESKTOP_ID) + ".desktop"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();
    QString report;
    EXPECT_EQ(runTool("desktop-file-validate", {file.fileName()}, &report), 0) << report.toStdString();
}
