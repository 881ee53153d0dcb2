// The 16-byte header that starts every WTHOR file, and the little-endian
// field reads the WTHOR readers share.
//
//   offset  size  field
//        0     1  century of the creation date (19, 20)
//        1     1  year within the century
//        2     1  month
//        3     1  day
//        4     4  number of game records (game files)
//        8     2  number of name records (tournament and player files)
//       10     2  year of the games (game files)
//       12     4  further format bytes, not read
#pragma once

#include <cstdint>
#include <string>

inline constexpr int WTHOR_HEADER_SIZE = 16;

struct FileHeader {
    std::uint8_t century = 0;
    std::uint8_t year = 0;
    std::uint8_t month = 0;
    std::uint8_t day = 0;
    std::uint32_t game_count = 0;
    std::uint16_t name_count = 0;
    std::uint16_t games_year = 0;
};

inline std::uint16_t readLittle16(const std::uint8_t* bytes)
{
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

inline std::uint32_t readLittle32(const std::uint8_t* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

FileHeader parseHeader(const std::uint8_t (&bytes)[WTHOR_HEADER_SIZE]);

// The directory with `name` appended; a '/' is put between them when the
// directory does not end with one.
std::string wthorPath(const std::string& directory, const std::string& name);

// The path of the file `name` in the directory for reading: the exact
// spelling when it exists, else the first entry, in name order, that differs
// from it only in the case of ASCII letters (published collections spell
// their files WTHOR.JOU, WTHOR.TRN, WTH_1990.wtb); the exact path when there
// is neither.
std::string findWthorFile(const std::string& directory, const std::string& name);

// Reads the header of the file `name` in the directory (findWthorFile). Returns the file's size in bytes, or
// 0 when it cannot be opened or is shorter than the header.
long long readHeader(const std::string& directory, const std::string& name, FileHeader& header);
