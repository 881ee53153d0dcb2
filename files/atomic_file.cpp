/*
 * Saves a file by building the new content under a unique name in the same folder and renaming it
 * over the target. replaceFile drives the work: it refuses targets that are not regular files,
 * clears old leftovers, then creates, writes and syncs the temporary before the rename. That order
 * matters, because the target must not change until the new content is complete. The helpers split
 * paths, recognise leftover names and work out permissions, and no state is kept between calls.
 */
#include "files/atomic_file.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* TEMPORARY_MARK = ".tmp";
constexpr std::size_t UNIQUE_PART = 6;  // the XXXXXX of mkstemp

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // For "/a" the slash is at 0 and substr would give an empty folder, so the root is named
    // outright.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The cast is needed because isalnum is undefined for negative char values.
bool isAlphanumeric(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0; }
bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

bool allOf(std::string_view text, bool (*test)(char))
{
    for (const char ch : text)
        if (!test(ch))
            return false;
    return true;
}

// "NAME.tmp", "NAME.tmpXXXXXX", or the older "NAME.N.tmp".
bool isTemporaryOf(std::string_view entry, std::string_view name)
{
    if (!entry.starts_with(name))
        return false;
    entry.remove_prefix(name.size());
    if (entry.starts_with(TEMPORARY_MARK)) {
        entry.remove_prefix(std::string_view(TEMPORARY_MARK).size());
        return entry.empty() || (entry.size() == UNIQUE_PART && allOf(entry, isAlphanumeric));
    }
    if (!entry.starts_with('.') || !entry.ends_with(TEMPORARY_MARK))
        return false;
    // The bare mark was handled above, so at least five characters are left and the length cannot
    // wrap. For ".7.tmp" it is 6 - 1 - 4 = 1, giving "7".
    const std::string_view number = entry.substr(1, entry.size() - 1 - std::string_view(TEMPORARY_MARK).size());
    return !number.empty() && number.size() <= 2 && allOf(number, isDigit);
}

unsigned currentUmask()
{
    // Read from /proc because umask() reports the mask only by changing it, which other threads
    // could notice. Without the file or its line, 022 is used.
    std::FILE* status = std::fopen("/proc/self/status", "r");
    unsigned mask = 022;
    if (status == nullptr)
        return mask;
    char line[256];
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "Umask: %o", &mask) == 1)
            break;
    std::fclose(status);
    return mask;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        // A short write is not an error: the loop goes on with the bytes that are left.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The permissions of the file being replaced, or `mode` less the umask.
unsigned permissionsFor(const std::string& path, unsigned mode)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        return status.st_mode & 07777;
    return mode & ~currentUmask() & 07777;
}

}  // namespace

void removeStaleTemporaries(const std::string& path)
{
    const std::string folder = folderOf(path);
    const std::string name = nameOf(path);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    std::vector<std::string> stale;
    const std::time_t limit = std::time(nullptr) - STALE_TEMPORARY_SECONDS;
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryOf(entry->d_name, name))
            continue;
        const std::string candidate = folder + "/" + entry->d_name;
        struct stat status {};
        // lstat judges a symbolic link itself, so a link is not taken for a regular file.
        if (::lstat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_mtime < limit)
            stale.push_back(candidate);
    }
    ::closedir(dir);
    // Removal waits until the listing is finished, so the folder is not altered while readdir
    // walks it.
    for (const std::string& file : stale)
        ::unlink(file.c_str());
}

bool replaceFile(const std::string& path, std::string_view bytes, unsigned mode,
                 bool (*beforeReplace)(const std::string& temporary))
{
    if (path.empty() || path.back() == '/')
        return false;
    // Only a file is replaced: never a folder, a FIFO or a device such as
    // /dev/full, which a rename would put a file in the place of.
    struct stat target {};
    if (::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode))
        return false;
    removeStaleTemporaries(path);
    std::string temporary = path + TEMPORARY_MARK + std::string(UNIQUE_PART, 'X');
    // The X's are overwritten in place, so `temporary` then holds the real name.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    // mkostemp creates the file with mode 0600, hence the fchmod.
    const bool written = ::fchmod(fd, permissionsFor(path, mode)) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    // close comes first in the test so that the descriptor is released even when writing failed.
    if (::close(fd) != 0 || !written) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (beforeReplace != nullptr && !beforeReplace(temporary))
        return false;
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(folderOf(path));
    return true;
}
