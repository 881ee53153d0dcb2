/*
 * Opens or creates the lock file, checks its type and takes the flock without waiting; the
 * descriptor then passes to InstallerLock, whose destructor closes it and so ends the lock.
 */
#include "install/installer_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

InstallerLock::~InstallerLock()
{
    if (fd >= 0)
        ::close(fd);
}

LockResult takeInstallerLock(const std::string& path, InstallerLock& lock)
{
    // Close-on-exec keeps a started program from inheriting the descriptor and with it the lock.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0)
        return LockResult::REFUSED;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return LockResult::REFUSED;
    }
    int taken;
    while ((taken = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (taken != 0) {
        // errno is read before close, which may overwrite it.
        const LockResult result = errno == EWOULDBLOCK ? LockResult::BUSY : LockResult::REFUSED;
        ::close(fd);
        return result;
    }
    if (lock.fd >= 0)
        ::close(lock.fd);
    lock.fd = fd;
    return LockResult::TAKEN;
}
