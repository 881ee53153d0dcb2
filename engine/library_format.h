// The opening library file, Marzel.lib: a 33-byte header, then two sections
// of 3-byte records, one for games where the computer moves first and one
// for games where it moves second.
//
//   offset  size  field
//    0      1     century            creation date, e.g. 20
//    1      1     year               within the century
//    2      1     month              1..12
//    3      1     day                1..31
//    4      4     entry_count        little-endian, shown by the content dialog
//    8      8     reserved
//   16      4     second_offset  -+
//   20      4     first_offset    |  in the byte order of byte_order:
//   24      4     second_size     |  1 little-endian, 0 big-endian
//   28      4     first_size     -+
//   32      1     byte_order
//
// Record: depth, key, value (one byte each).
//   depth  the ply at which the computer answers; 255 ends the section
//   key    the opponent's move just played (library orientation);
//          the first-player section starts with its root record (0, E5, ...)
//   value  0..6     redirect: continue with key and orientation transformed by value
//          7..127   the answer, a square in library orientation
//          128 + n  n alternatives follow (records of the same depth and key)
//          192 + b  symmetric choice: the answer is the next record's value and may
//                   also be played transformed: b & 1 DIAGONAL, b & 2 ANTI_DIAGONAL,
//                   b & 4 ROTATE_180
// Records are in preorder: an answer's deeper records follow it directly.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "board/position.h"

inline constexpr const char* LIBRARY_FILE_NAME = "Marzel.lib";
inline constexpr int LIBRARY_HEADER_SIZE = 33;
inline constexpr int LIBRARY_RECORD_SIZE = 3;
inline constexpr int LIBRARY_END_DEPTH = 255;
inline constexpr Square LIBRARY_ROOT_KEY = 50;  // E5: no first move can use it
// The largest section the program reads or builds: about 1.4 million
// records, room for every answer a 60-move tree of prepared lines can hold
// many times over. A header claiming more is a damaged file, refused before
// anything is allocated for it.
inline constexpr std::uint32_t LIBRARY_MAX_SECTION_SIZE = 4u << 20;

inline constexpr int LIBRARY_LAST_REDIRECT = 6;
inline constexpr int LIBRARY_ALTERNATIVES = 128;  // 128 + n
inline constexpr int LIBRARY_SYMMETRIC = 192;     // 192 + bits
inline constexpr int LIBRARY_BIT_DIAGONAL = 1;
inline constexpr int LIBRARY_BIT_ANTI_DIAGONAL = 2;
inline constexpr int LIBRARY_BIT_ROTATE_180 = 4;

// The symmetries a symmetric-choice code allows besides the identity, in
// the order the lookup tests and draws them.
struct LibraryChoiceBit {
    int bit;
    Symmetry symmetry;
};
inline constexpr LibraryChoiceBit LIBRARY_CHOICE_BITS[] = {
    {LIBRARY_BIT_DIAGONAL, DIAGONAL},
    {LIBRARY_BIT_ANTI_DIAGONAL, ANTI_DIAGONAL},
    {LIBRARY_BIT_ROTATE_180, ROTATE_180},
};

inline bool isRedirect(int value) { return value <= LIBRARY_LAST_REDIRECT; }
inline bool isAnswer(int value) { return value > LIBRARY_LAST_REDIRECT && value < LIBRARY_ALTERNATIVES; }
inline bool isAlternatives(int value) { return value >= LIBRARY_ALTERNATIVES && value < LIBRARY_SYMMETRIC; }
inline bool isSymmetricChoice(int value) { return value >= LIBRARY_SYMMETRIC; }

struct LibraryHeader {
    std::uint8_t century;
    std::uint8_t year;
    std::uint8_t month;
    std::uint8_t day;
    std::uint32_t entry_count;
    std::array<std::uint8_t, 8> reserved;
    std::uint32_t second_offset;
    std::uint32_t first_offset;
    std::uint32_t second_size;
    std::uint32_t first_size;
    std::uint8_t byte_order;  // 1 little-endian, 0 big-endian
};

struct LibraryRecord {
    int depth;
    int key;
    int value;
};

// Decodes the header from the first 33 bytes; false when there are fewer or
// byte_order is neither 0 nor 1.
bool readLibraryHeader(std::span<const std::uint8_t> bytes, LibraryHeader& out);
void writeLibraryHeader(const LibraryHeader& header, std::span<std::uint8_t, LIBRARY_HEADER_SIZE> out);

// Record i of a section; past the last whole record, the end record (255, 0, 0).
LibraryRecord libraryRecordAt(std::span<const std::uint8_t> section, std::int64_t index);
