// Files of the installation medium. Every file but the installer itself is
// stored compressed under its name with the last letter replaced by '_'
// (Marzel.lib -> Marzel.li_), in this format (docs/install.md):
//   0   4  "MZC\x1a"
//   4   1  format 1
//   5   1  length n of the version text (at most 32)
//   6   n  version of the file ("3.5"), no terminator
//   6+n 2  permission bits, 16-bit little-endian (0755 for programs)
//   8+n 8  expanded size, 64-bit little-endian
//  16+n 4  CRC-32 of the expanded bytes, little-endian
//  20+n    one zlib stream of the expanded bytes
#pragma once

#include <cstdint>
#include <string>

inline constexpr int MEDIUM_VERSION_MAX = 32;

// "Marzel.lib" -> "Marzel.li_"; a name of one letter becomes "_".
std::string compressedName(const std::string& name);

struct MediumHeader {
    std::string version;
    std::uint16_t mode = 0644;
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
};

// Writes `source` compressed to `target`; false when either fails.
bool compressMediumFile(const std::string& source, const std::string& target, const std::string& version,
                        std::uint16_t mode);

// The header of a compressed medium file; false when it has none.
bool readMediumHeader(const std::string& path, MediumHeader& header);

enum class ExpandResult { OK, CANNOT_READ_SOURCE, WRITE_FAILED };

// Expands a compressed medium file (or copies a plain one, when `compressed`
// is false) into the open descriptor `out`. The data must be whole: a
// truncated stream, a wrong size or CRC is CANNOT_READ_SOURCE. A failed write
// leaves its errno in `write_errno`.
ExpandResult expandMediumFile(const std::string& path, bool compressed, int out, int& write_errno);
