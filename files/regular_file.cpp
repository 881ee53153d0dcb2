/*
 * Opens regular files for reading, as a descriptor or a stream, and reads them whole up to a byte
 * limit. readRegularFile joins openRegularFile and readAllFrom, and closes the descriptor itself.
 */
#include "files/regular_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int openRegularFile(const char* path, long long* size)
{
    if (path == nullptr)
        return -1;
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const int reason = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        // Set after close, which may itself change errno.
        errno = reason;
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (size != nullptr)
        *size = status.st_size;
    return fd;
}

std::FILE* openRegularStream(const char* path)
{
    const int fd = openRegularFile(path);
    if (fd < 0)
        return nullptr;
    std::FILE* stream = ::fdopen(fd, "rb");
    // When fdopen fails, the descriptor still belongs to this function; on success, fclose on the
    // stream closes it.
    if (stream == nullptr)
        ::close(fd);
    return stream;
}

bool readAllFrom(int fd, std::string& out, std::size_t limit)
{
    out.clear();
    char buffer[1 << 14];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // Tested before appending, so `out` never grows past the limit; a file of exactly `limit`
        // bytes is accepted.
        if (n < 0 || out.size() + static_cast<std::size_t>(n) > limit) {
            out.clear();
            return false;
        }
        if (n == 0)
            return true;
        out.append(buffer, static_cast<std::size_t>(n));
    }
}

bool readRegularFile(const std::string& path, std::string& out, std::size_t limit)
{
    out.clear();
    const int fd = openRegularFile(path.c_str());
    if (fd < 0)
        return false;
    const bool read = readAllFrom(fd, out, limit);
    ::close(fd);
    return read;
}
