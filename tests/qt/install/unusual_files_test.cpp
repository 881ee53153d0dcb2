// A FIFO, a link to /dev/zero or a folder under the name of a file the
// installer reads (its manifest, a medium file) or locks is refused at once:
// nothing hangs, nothing reads for ever.
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "install/install_manifest.h"
#include "install/installer_lock.h"
#include "install/installer_main.h"
#include "install/installer_texts.h"
#include "install/medium_file.h"
#include "install_fixture.h"

namespace {

enum class Special { FIFO, DEVICE_LINK, FOLDER };

struct SpecialCase {
    Special kind;
    const char* label;
};

constexpr SpecialCase SPECIALS[] = {
    {Special::FIFO, "FIFO"}, {Special::DEVICE_LINK, "link to /dev/zero"}, {Special::FOLDER, "folder"}};

bool makeSpecial(const std::string& path, Special kind)
{
    switch (kind) {
    case Special::FIFO: return ::mkfifo(path.c_str(), 0600) == 0;
    case Special::DEVICE_LINK: return ::symlink("/dev/zero", path.c_str()) == 0;
    case Special::FOLDER: return ::mkdir(path.c_str(), 0700) == 0;
    }
    return false;
}

}  // namespace

TEST(InstallerSpecialFiles, ReadersAndTheLockRefuseThemAtOnce)
{
    for (const SpecialCase& special : SPECIALS) {
        SCOPED_TRACE(special.label);
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString();
        ASSERT_TRUE(makeSpecial(folder + "/" + MANIFEST_FILE, special.kind));
        InstallManifest manifest;
        EXPECT_FALSE(readManifest(folder, manifest));

        const std::string packed = folder + "/Marzel.li_";
        ASSERT_TRUE(makeSpecial(packed, special.kind));
        MediumHeader header;
        EXPECT_FALSE(readMediumHeader(packed, header));
        const int out = ::open((folder + "/out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int write_errno = 0;
        EXPECT_EQ(expandMediumFile(packed, true, out, write_errno), ExpandResult::CANNOT_READ_SOURCE);
        EXPECT_EQ(expandMediumFile(packed, false, out, write_errno), ExpandResult::CANNOT_READ_SOURCE);
        ::close(out);

        const std::string lock_path = folder + "/marzel-install.lock";
        ASSERT_TRUE(makeSpecial(lock_path, special.kind));
        InstallerLock lock;
        EXPECT_EQ(takeInstallerLock(lock_path, lock), LockResult::REFUSED);
        EXPECT_EQ(lock.fd, -1);
    }
}

// The lock is held by an open file: a second taker is told it is busy, and
// once the holder is gone (also a crashed one) the next one takes it.
TEST(InstallerLock, IsExclusiveAndFreedWithItsHolder)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("marzel-install.lock").toStdString();
    {
        InstallerLock first;
        ASSERT_EQ(takeInstallerLock(path, first), LockResult::TAKEN);
        InstallerLock second;
        EXPECT_EQ(takeInstallerLock(path, second), LockResult::BUSY);
    }
    InstallerLock third;
    EXPECT_EQ(takeInstallerLock(path, third), LockResult::TAKEN);
}

// The real installer, finding a FIFO where its lock goes, says why it
// cannot go on (on its error stream too) instead of hanging before its
// first window.
TEST_F(InstallTest, AFifoInPlaceOfTheLockIsReportedAtOnce)
{
    ASSERT_TRUE(makeSpecial(installerLockPath().toStdString(), Special::FIFO));
    QProcess refused;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    refused.setProcessEnvironment(environment);
    refused.start(builtMedium() + "/marzel-install", {});
    const QByteArray expected = installText(47, installerLockPath()).toUtf8();
    QByteArray said;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (said += refused.readAllStandardError()).contains(expected); }, 10000));
    refused.kill();
    refused.waitForFinished(5000);
}
