/*
 * Packs a file for the medium as a short header and one zlib stream, and unpacks it into a
 * descriptor the caller has opened. compressMediumFile holds the whole source in memory, while
 * expandMediumFile works in chunks of 64 KiB. Output may therefore have reached the descriptor
 * before a bad size or CRC is noticed, and it is complete only when the result is OK. readHeader
 * leaves the descriptor at the first byte of the stream, where inflateInto goes on reading; the
 * order and widths of the fields must agree between compressMediumFile and readHeader.
 */
#include "install/medium_file.h"

#include <zlib.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "files/regular_file.h"

namespace {

constexpr char MAGIC[4] = {'M', 'Z', 'C', '\x1a'};
constexpr std::uint8_t FORMAT = 1;
constexpr std::size_t CHUNK = 1 << 16;
// No file of the game comes near this; a larger source is refused.
constexpr std::size_t MEDIUM_SOURCE_LIMIT = std::size_t(1) << 30;

struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Lowest byte first: mode 0755 is 0x1ED and becomes the two bytes ED 01.
void putLittle(std::string& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

std::uint64_t getLittle(const unsigned char* in, int bytes)
{
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | in[i];
    return value;
}

// Goes on after a partial write with the bytes left, and repeats a write interrupted by a signal.
// The errno of a real failure is saved at once, before later calls can change it.
bool writeAll(int fd, const unsigned char* data, std::size_t size, int& write_errno)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            write_errno = errno;
            return false;
        }
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

bool readWhole(const std::string& path, std::vector<unsigned char>& bytes)
{
    std::string text;
    if (!readRegularFile(path, text, MEDIUM_SOURCE_LIMIT))
        return false;
    bytes.assign(text.begin(), text.end());
    return true;
}

// Reads the header from an open descriptor, leaving it at the stream.
bool readHeader(int fd, MediumHeader& header)
{
    unsigned char fixed[6];
    if (::read(fd, fixed, sizeof fixed) != ssize_t(sizeof fixed) || std::memcmp(fixed, MAGIC, 4) != 0
        || fixed[4] != FORMAT || fixed[5] > MEDIUM_VERSION_MAX)
        return false;
    // The 14 bytes after the version are mode (2), size (8) and CRC (4). With version "3.5", n is
    // 3, 17 bytes are read, and the fields start at 3, 5 and 13.
    const int n = fixed[5];
    unsigned char rest[MEDIUM_VERSION_MAX + 14];
    if (::read(fd, rest, std::size_t(n) + 14) != ssize_t(n + 14))
        return false;
    header.version.assign(reinterpret_cast<const char*>(rest), std::size_t(n));
    header.mode = std::uint16_t(getLittle(rest + n, 2));
    header.size = getLittle(rest + n + 2, 8);
    header.crc = std::uint32_t(getLittle(rest + n + 10, 4));
    return true;
}

ExpandResult copyPlain(int in, int out, int& write_errno)
{
    std::vector<unsigned char> buffer(CHUNK);
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return ExpandResult::CANNOT_READ_SOURCE;
        if (n == 0)
            return ExpandResult::OK;
        if (!writeAll(out, buffer.data(), std::size_t(n), write_errno))
            return ExpandResult::WRITE_FAILED;
    }
}

ExpandResult inflateInto(int in, int out, const MediumHeader& header, int& write_errno)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return ExpandResult::CANNOT_READ_SOURCE;
    std::vector<unsigned char> input(CHUNK), output(CHUNK);
    std::uint64_t written = 0;
    uLong crc = crc32(0, nullptr, 0);
    int status = Z_OK;
    ExpandResult result = ExpandResult::OK;
    while (status != Z_STREAM_END && result == ExpandResult::OK) {
        const ssize_t n = ::read(in, input.data(), input.size());
        if (n <= 0) {
            result = ExpandResult::CANNOT_READ_SOURCE;  // the stream ends early
            break;
        }
        stream.next_in = input.data();
        stream.avail_in = uInt(n);
        // One chunk of input may expand to many buffers of output, so inflate is called again
        // until the chunk is used up or the stream ends.
        while (stream.avail_in > 0 && status != Z_STREAM_END) {
            stream.next_out = output.data();
            stream.avail_out = uInt(output.size());
            status = inflate(&stream, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END) {
                result = ExpandResult::CANNOT_READ_SOURCE;
                break;
            }
            const std::size_t have = output.size() - stream.avail_out;
            crc = crc32(crc, output.data(), uInt(have));
            written += have;
            // Checked before writing, so that no more than header.size bytes reach the target:
            // with a size of 100000, a first buffer of 65536 passes, and a second full one makes
            // 131072 and is refused.
            if (written > header.size) {
                result = ExpandResult::CANNOT_READ_SOURCE;
                break;
            }
            if (!writeAll(out, output.data(), have, write_errno)) {
                result = ExpandResult::WRITE_FAILED;
                break;
            }
        }
    }
    inflateEnd(&stream);
    // A stream can end properly and still not match its header, so the total and the CRC are
    // compared once all of it is expanded.
    if (result == ExpandResult::OK && (written != header.size || std::uint32_t(crc) != header.crc))
        result = ExpandResult::CANNOT_READ_SOURCE;
    return result;
}

}  // namespace

std::string compressedName(const std::string& name)
{
    // An empty name has no last letter to replace, and size() - 1 would wrap around.
    if (name.empty())
        return name;
    return name.substr(0, name.size() - 1) + '_';
}

bool compressMediumFile(const std::string& source, const std::string& target, const std::string& version,
                        std::uint16_t mode)
{
    std::vector<unsigned char> bytes;
    if (version.size() > std::size_t(MEDIUM_VERSION_MAX) || !readWhole(source, bytes))
        return false;
    // compressBound gives the worst case, so the buffer is large enough even for data that does
    // not shrink. compress2 then sets packed_size to the real length, and only that many bytes are
    // written below.
    uLongf packed_size = compressBound(uLong(bytes.size()));
    std::vector<unsigned char> packed(packed_size);
    if (compress2(packed.data(), &packed_size, bytes.data(), uLong(bytes.size()), Z_BEST_COMPRESSION) != Z_OK)
        return false;
    std::string header(MAGIC, 4);
    header.push_back(char(FORMAT));
    header.push_back(char(version.size()));
    header += version;
    putLittle(header, mode, 2);
    putLittle(header, bytes.size(), 8);
    putLittle(header, crc32(crc32(0, nullptr, 0), bytes.data(), uInt(bytes.size())), 4);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(header.data(), std::streamsize(header.size()));
    out.write(reinterpret_cast<const char*>(packed.data()), std::streamsize(packed_size));
    // Closing flushes what is still buffered, so the stream's state is tested after it; a failed
    // open or write shows there too.
    out.close();
    return bool(out);
}

bool readMediumHeader(const std::string& path, MediumHeader& header)
{
    Descriptor in{openRegularFile(path.c_str())};
    return in.fd >= 0 && readHeader(in.fd, header);
}

ExpandResult expandMediumFile(const std::string& path, bool compressed, int out, int& write_errno)
{
    Descriptor in{openRegularFile(path.c_str())};
    if (in.fd < 0)
        return ExpandResult::CANNOT_READ_SOURCE;
    if (!compressed)
        return copyPlain(in.fd, out, write_errno);
    MediumHeader header;
    if (!readHeader(in.fd, header))
        return ExpandResult::CANNOT_READ_SOURCE;
    return inflateInto(in.fd, out, header, write_errno);
}
