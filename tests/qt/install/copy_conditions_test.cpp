// The version-checked copy of one file under each condition it reports:
// the question or error the user sees, what ends up installed, and never a
// half-copied file left behind.
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include "install/install_manifest.h"
#include "install/install_one_file.h"
#include "install/installer_state.h"
#include "install/installer_texts.h"
#include "install/medium_file.h"
#include "install_fixture.h"

// Declared ahead because CopyCase, in the unnamed namespace, takes the fixture by reference before
// its definition.
class CopyConditionTest;

namespace {

const QByteArray OLD_CONTENT = "the installed copy";

QByteArray newContent()
{
    QByteArray bytes;
    // 131 and 251 share no factor, so the values run through all of 0 to 250 before repeating: 0,
    // 131, 11 and so on. The 100000 bytes also exceed both size limits used further down.
    for (int i = 0; i < 100000; ++i)
        bytes.append(char(i * 131 % 251));
    return bytes;
}

struct CopyCase {
    const char* name;
    std::function<void(CopyConditionTest&)> arrange;
    int answer;              // to every question
    int expected_text;       // the question or warning shown, 0 for none
    bool expected_ok;
    bool expect_new;         // the new content in place (else the old one kept)
    // Root passes permission checks, so a case built on refused access could not fail as expected.
    bool needs_unprivileged = false;
};

}  // namespace

class CopyConditionTest : public InstallTest {
public:
    // Public because the lambdas in the case table reach the fixture through a plain reference,
    // which gives them no access to the protected root of the base.
    QString medium() const { return root.filePath(QStringLiteral("medium")); }
    QString folder() const { return root.filePath(QStringLiteral("target")); }
    QString installed() const { return folder() + QStringLiteral("/game.dat"); }

    void putSource(const QString& version)
    {
        QFile plain(root.filePath(QStringLiteral("game.dat")));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.write(newContent());
        plain.close();
        ASSERT_TRUE(compressMediumFile(plain.fileName().toStdString(), (medium() + "/game.da_").toStdString(),
                                       version.toStdString(), 0644));
    }
    void putInstalled(const QString& version)
    {
        QFile file(installed());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(OLD_CONTENT);
        file.close();
        // Without a version nothing is recorded, so no version question arises and a case can test
        // its own condition alone.
        if (!version.isEmpty())
            recordFile(manifest, "game.dat", version.toStdString());
    }

    bool copy()
    {
        // A true result also covers an old copy kept at the user's wish, so the tests check the
        // content as well.
        const InstallFileEntry entry{QStringLiteral("game.dat"), QStringLiteral("game.dat"), folder() + '/', 50};
        return installOneFile(entry, manifest);
    }

    InstallManifest manifest;

protected:
    void SetUp() override
    {
        InstallTest::SetUp();
        QDir().mkpath(medium());
        QDir().mkpath(folder());
        // Has to follow the base SetUp, which resets installer and would wipe the folder set here.
        installer.source_dir = medium() + '/';
    }
};

TEST_F(CopyConditionTest, EachConditionAsksOrWarnsAndLeavesNoPartialFile)
{
    // Versions are compared part by part as numbers: 3.5 is older than 3.10 because 5 is less than
    // 10, although as text it would sort after it.
    const CopyCase cases[] = {
        {"no installed file", [](CopyConditionTest& t) { t.putSource("3.5"); }, ID_YES, 0, true, true},
        {"newer source replaces quietly",
         [](CopyConditionTest& t) { t.putSource("3.5"); t.putInstalled("3.4"); }, ID_NO, 0, true, true},
        {"older source kept when answered No",
         [](CopyConditionTest& t) { t.putSource("3.5"); t.putInstalled("3.10"); }, ID_NO, 26, true, false},
        {"older source replaced when answered Yes",
         [](CopyConditionTest& t) { t.putSource("3.5"); t.putInstalled("3.10"); }, ID_YES, 26, true, true},
        {"write-protected kept when answered No",
         [](CopyConditionTest& t) {
             t.putSource("3.5");
             t.putInstalled({});
             QFile::setPermissions(t.installed(), QFileDevice::ReadOwner);
         },
         ID_NO, 29, true, false},
        {"write-protected replaced when answered Yes",
         [](CopyConditionTest& t) {
             t.putSource("3.5");
             t.putInstalled({});
             QFile::setPermissions(t.installed(), QFileDevice::ReadOwner);
         },
         ID_YES, 29, true, true},
        {"missing source",
         [](CopyConditionTest& t) { t.putInstalled({}); }, ID_YES, 30, false, false},
        {"damaged source",
         [](CopyConditionTest& t) {
             t.putSource("3.5");
             t.putInstalled({});
             // Half a packed file is present and readable but cannot be unpacked whole; the old
             // copy must survive that.
             QFile packed(t.medium() + "/game.da_");
             packed.resize(packed.size() / 2);
         },
         ID_YES, 30, false, false},
        {"a folder in the file's place",
         [](CopyConditionTest& t) {
             t.putSource("3.5");
             // A directory is not a file to the checks below: was_there is false, and both the
             // bytes and the file list are expected to be empty.
             QDir().mkpath(t.installed());
         },
         ID_YES, 33, false, false},
        {"unreadable source",
         [](CopyConditionTest& t) {
             t.putSource("3.5");
             t.putInstalled({});
             QFile::setPermissions(t.medium() + "/game.da_", QFileDevice::WriteOwner);
         },
         ID_YES, 30, false, false, true},
        {"folder refuses writing",
         [](CopyConditionTest& t) {
             t.putSource("3.5");
             t.putInstalled({});
             QFile::setPermissions(t.folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         },
         ID_YES, 32, false, false, true},
    };
    const bool root_user = ::geteuid() == 0;
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needs_unprivileged && root_user) {
            std::printf("[ SKIPPED  ] \"%s\" needs a user without root's rights\n", c.name);
            continue;
        }
        // The case before may have taken away write permission, and without it the folder could
        // not be emptied. Everything is rebuilt so that no file, manifest entry or box carries
        // over.
        QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QDir(folder()).removeRecursively();
        QDir(medium()).removeRecursively();
        QDir().mkpath(folder());
        QDir().mkpath(medium());
        manifest = {};
        boxes.clear();
        answer = [&c](const MessageBoxRequest&) { return c.answer; };
        c.arrange(*this);
        EXPECT_EQ(copy(), c.expected_ok);
        // Given back at once, since the last case would otherwise leave a folder without write
        // permission for the temporary directory's cleanup.
        QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (c.expected_text == 0) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, installText(c.expected_text, QStringLiteral("game.dat"), medium() + '/'));
        }
        const bool was_there = QFileInfo(installed()).isFile();
        EXPECT_EQ(fileBytes(installed()), c.expect_new ? newContent() : (was_there ? OLD_CONTENT : QByteArray()));
        // Hidden files are listed too, so a temporary copy with a leading dot would be noticed.
        const QStringList left = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(left, was_there ? QStringList{"game.dat"} : QStringList{});
        if (c.expect_new) {
            EXPECT_EQ(recordedVersion(manifest, "game.dat"), "3.5");
        }
    }
}

// A file-size limit stands for a full disk: the write fails part-way, the
// installed copy stays whole and the temporary copy goes.
TEST_F(CopyConditionTest, NoSpaceThroughAFileSizeLimit)
{
    putSource("3.5");
    putInstalled({});
    struct sigaction ignore = {}, before = {};
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error that the
    // copy can report.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &before);
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Lowers the soft limit alone, because a process without privileges cannot raise a lowered
    // hard limit again. The files are prepared beforehand, as the source's 100000 bytes would
    // themselves run into the 4096.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool ok = copy();
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &before, nullptr);
    EXPECT_FALSE(ok);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, installText(28, QStringLiteral("game.dat")));
    EXPECT_EQ(fileBytes(installed()), OLD_CONTENT);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"game.dat"});
}

// A tiny file system that the file does not fit (root only: mounting).
TEST_F(CopyConditionTest, NoSpaceOnATinyFileSystem)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a tiny tmpfs needs root";
    putSource("3.5");
    if (::mount("tmpfs", folder().toLocal8Bit().constData(), "tmpfs", 0, "size=16k") != 0)
        GTEST_SKIP() << "this system does not let the test mount a tmpfs";
    // Written after mounting, since the mount hides what lay in the folder before. These few bytes
    // fit in 16k, the new content does not.
    putInstalled({});
    const bool ok = copy();
    // The results are read before unmounting, which discards them, and checked after it, so that a
    // failed assertion cannot leave the mount behind.
    const QByteArray kept = fileBytes(installed());
    const QStringList left = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
    ::umount(folder().toLocal8Bit().constData());
    EXPECT_FALSE(ok);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, installText(28, QStringLiteral("game.dat")));
    EXPECT_EQ(kept, OLD_CONTENT);
    EXPECT_EQ(left, QStringList{"game.dat"});
}
