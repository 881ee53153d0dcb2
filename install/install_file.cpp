/*
 * Installs one file by expanding it to a temporary file in the target folder and renaming that
 * over the target. installFile finds the source, examines the installed file, expands, and then
 * either renames or stops with a question for the caller. Failures become condition bits, and
 * questions travel in the same word, so callers must test bits. After a question the temporary
 * file belongs to the caller, who passes the outcome to discardTemporary.
 */
#include "install/install_file.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "install/medium_file.h"

namespace {

bool isFile(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

unsigned writeFailure(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return COPY_NO_SPACE;
    case ENOMEM: return COPY_OUT_OF_MEMORY;
    case EACCES:
    case EPERM:
    case EROFS: return COPY_ACCESS_VIOLATION;
    default: return COPY_CANNOT_CREATE;
    }
}

// A plain source gets its mode and size from stat and no version, so it is never reported as older
// than the installed file.
struct Source {
    std::string path;
    bool compressed = false;
    MediumHeader header;
};

bool findSource(const CopyRequest& request, Source& source)
{
    const std::string packed = request.source_dir + compressedName(request.source_name);
    // The compressed form wins when both exist; if its header cannot be read, the plain file is
    // tried.
    if (isFile(packed) && readMediumHeader(packed, source.header)) {
        source.path = packed;
        source.compressed = true;
        return true;
    }
    const std::string plain = request.source_dir + request.source_name;
    struct stat info;
    if (::stat(plain.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || ::access(plain.c_str(), R_OK) != 0)
        return false;
    source.path = plain;
    source.header.mode = std::uint16_t(info.st_mode & 07777);
    source.header.size = std::uint64_t(info.st_size);
    return true;
}

// The expanded source as a temporary file beside the target; 0 and its path,
// or the conditions that stopped it (nothing left behind).
unsigned expandToTemporary(const CopyRequest& request, const Source& source, std::string& temporary)
{
    std::uint64_t free_bytes = 0;
    // Only an early refusal: when the free space cannot be asked, the writes themselves report a
    // full disk.
    if (freeBytes(request.target_dir, free_bytes) && free_bytes < source.header.size)
        return COPY_NO_SPACE;
    // The same folder means the same file system, which rename needs to replace the target in one
    // step. mkstemp writes the unique name into this buffer, hence the writable copy.
    std::string pattern = request.target_dir + "." + request.target_name + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return writeFailure(errno);
    temporary = name.data();
    int write_errno = 0;
    unsigned failure = 0;
    switch (expandMediumFile(source.path, source.compressed, fd, write_errno)) {
    case ExpandResult::OK: break;
    case ExpandResult::CANNOT_READ_SOURCE: failure = COPY_CANNOT_READ_SOURCE; break;
    case ExpandResult::WRITE_FAILED: failure = writeFailure(write_errno); break;
    }
    // mkstemp creates the file for its owner only; the mask gives it the source's permissions
    // without set-user-ID, set-group-ID or sticky bits.
    if (failure == 0 && ::fchmod(fd, source.header.mode & 0777) != 0)
        failure = writeFailure(errno);
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    if (failure == 0 && ::fsync(fd) != 0)
        failure = writeFailure(errno);
    // close can report a late write error, but an earlier failure is kept because it is nearer the
    // cause.
    if (::close(fd) != 0 && failure == 0)
        failure = writeFailure(errno);
    if (failure != 0) {
        ::unlink(temporary.c_str());
        temporary.clear();
    }
    return failure;
}

// What the installed file says against replacing it.
unsigned examineTarget(const CopyRequest& request, const Source& source)
{
    const std::string target = request.target_dir + request.target_name;
    struct stat info;
    // lstat looks at a symbolic link itself, since rename would replace the link and not the file
    // it points to. A missing target raises no objection.
    if (::lstat(target.c_str(), &info) != 0)
        return errno == ENOENT ? 0u : unsigned(COPY_CANNOT_READ_TARGET);
    if (S_ISDIR(info.st_mode))
        return COPY_CANNOT_CREATE;
    unsigned conditions = 0;
    if (!source.header.version.empty() && !request.target_version.empty()
        && compareVersions(source.header.version, request.target_version) < 0)
        conditions |= COPY_SOURCE_OLDER;
    // rename needs write permission on the folder, not on the old file, so the system would not
    // stop this replacement; it has to be asked about here.
    if (S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) == 0)
        conditions |= COPY_WRITE_PROTECTED;
    return conditions;
}

void syncFolder(const std::string& folder)
{
    // Syncing the folder makes the rename itself last through a crash; a failure is ignored
    // because the file is already in place.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

int compareVersions(const std::string& a, const std::string& b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        // Reads one number and moves past the next dot; at the end of the string it gives 0. So
        // "3.10" against "3.5" compares 10 with 5, and "3.5" equals "3.5.0".
        const auto part = [](const std::string& s, std::size_t& k) {
            unsigned long value = 0;
            while (k < s.size() && s[k] >= '0' && s[k] <= '9')
                value = value * 10 + unsigned(s[k++] - '0');
            while (k < s.size() && s[k] != '.')
                ++k;
            if (k < s.size())
                ++k;
            return value;
        };
        const unsigned long x = part(a, i), y = part(b, j);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

bool freeBytes(const std::string& path, std::uint64_t& bytes)
{
    std::filesystem::path at(path);
    std::error_code error;
    // Climbs from a folder not yet created to one that exists; the root is its own parent, which
    // ends the loop there.
    while (!at.empty() && !std::filesystem::exists(at, error) && at != at.parent_path())
        at = at.parent_path();
    struct statvfs info;
    if (at.empty() || ::statvfs(at.c_str(), &info) != 0)
        return false;
    bytes = std::uint64_t(info.f_bavail) * std::uint64_t(info.f_frsize);
    return true;
}

CopyOutcome installFile(const CopyRequest& request)
{
    CopyOutcome outcome;
    Source source;
    if (!findSource(request, source)) {
        outcome.conditions = COPY_CANNOT_READ_SOURCE;
        return outcome;
    }
    outcome.source_version = source.header.version;
    const unsigned target = examineTarget(request, source);
    // Bits outside COPY_QUESTIONS are failures that force cannot override, so nothing is expanded
    // for them.
    if ((target & ~COPY_QUESTIONS) != 0) {
        outcome.conditions = target;
        return outcome;
    }
    if (const unsigned failure = expandToTemporary(request, source, outcome.temporary); failure != 0) {
        outcome.conditions = failure | target;
        return outcome;
    }
    // A later forced call expands again under a new name and does not use this file, so it stays
    // until discardTemporary removes it.
    if (target != 0 && !request.force) {
        outcome.conditions = target | COPY_TEMPORARY_LEFT;
        return outcome;
    }
    const std::string path = request.target_dir + request.target_name;
    if (::rename(outcome.temporary.c_str(), path.c_str()) != 0) {
        // Other causes, even a full disk, are reported as COPY_CANNOT_CREATE at this stage.
        outcome.conditions = writeFailure(errno) == COPY_ACCESS_VIOLATION ? COPY_ACCESS_VIOLATION : COPY_CANNOT_CREATE;
        ::unlink(outcome.temporary.c_str());
        outcome.temporary.clear();
        return outcome;
    }
    outcome.temporary.clear();
    syncFolder(request.target_dir);
    return outcome;
}

void discardTemporary(const CopyOutcome& outcome)
{
    if (!outcome.temporary.empty())
        ::unlink(outcome.temporary.c_str());
}
