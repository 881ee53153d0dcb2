// One installer at a time: an exclusive flock on a lock file in the user's
// runtime folder. The file is opened without following a link and must be
// a regular file, so a FIFO or a link to a device planted under its name can
// neither hang the installer nor make it read for ever.
#pragma once

#include <string>

enum class LockResult { TAKEN, BUSY, REFUSED };

struct InstallerLock {
    int fd = -1;
    InstallerLock() = default;
    InstallerLock(const InstallerLock&) = delete;
    InstallerLock& operator=(const InstallerLock&) = delete;
    ~InstallerLock();
};

// TAKEN: `lock` holds it until destroyed. BUSY: another installer holds it.
// REFUSED: the name is taken by something that is not a regular file, or
// the file cannot be opened.
LockResult takeInstallerLock(const std::string& path, InstallerLock& lock);
