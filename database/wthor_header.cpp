/*
 * Locates the collection's files and decodes the header they begin with. A name is tried exactly
 * as given first, then matched against the directory without regard to ASCII case, so files named
 * in capitals are found on case-sensitive file systems. Reading a header also measures the file.
 */
#include "database/wthor_header.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "files/regular_file.h"

namespace {

// Changes A..Z only, whatever the locale; other bytes must match exactly.
char lowerAscii(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    return true;
}

}  // namespace

FileHeader parseHeader(const std::uint8_t (&bytes)[WTHOR_HEADER_SIZE])
{
    FileHeader header;
    header.century = bytes[0];
    header.year = bytes[1];
    header.month = bytes[2];
    header.day = bytes[3];
    header.game_count = readLittle32(bytes + 4);
    header.name_count = readLittle16(bytes + 8);
    header.games_year = readLittle16(bytes + 10);
    return header;
}

std::string wthorPath(const std::string& directory, const std::string& name)
{
    // An empty directory gives the bare name, which is relative to the current directory.
    if (directory.empty() || directory.back() == '/')
        return directory + name;
    return directory + '/' + name;
}

std::string findWthorFile(const std::string& directory, const std::string& name)
{
    const std::string exact = wthorPath(directory, name);
    // With an error code these calls report failures instead of throwing; an error while listing
    // ends the loop and keeps the match found so far.
    std::error_code error;
    if (std::filesystem::exists(exact, error))
        return exact;
    std::string found;
    std::filesystem::directory_iterator entry(directory.empty() ? "." : directory, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::string candidate = entry->path().filename().string();
        // Directory order is unspecified, so the smallest name in byte order wins: WTH_1990.WTB
        // comes before wth_1990.WTB.
        if (sameIgnoringCase(candidate, name) && (found.empty() || candidate < found))
            found = candidate;
    }
    // Without a match the exact path is returned, and it is the caller's attempt to open it that
    // fails.
    return found.empty() ? exact : wthorPath(directory, found);
}

// Returns the file's size in bytes, or 0 on failure. header is written only once every check has
// passed, so a failure leaves it as it was.
long long readHeader(const std::string& directory, const std::string& name, FileHeader& header)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        openRegularStream(findWthorFile(directory, name).c_str()), std::fclose);
    if (!file)
        return 0;
    std::uint8_t bytes[WTHOR_HEADER_SIZE];
    if (std::fread(bytes, 1, sizeof bytes, file.get()) != sizeof bytes)
        return 0;
    if (std::fseek(file.get(), 0, SEEK_END) != 0)
        return 0;
    const long size = std::ftell(file.get());
    if (size < WTHOR_HEADER_SIZE)
        return 0;
    header = parseHeader(bytes);
    return size;
}
