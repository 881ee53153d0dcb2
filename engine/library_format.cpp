/*
 * Converts the library header between its 33 bytes and a struct, and reads single records from a
 * section. The byte-order flag selects one reader or writer for the four offsets and sizes, while
 * entry_count stays little-endian in either case. Working byte by byte makes the result
 * independent of the machine's own byte order and alignment.
 */
#include "engine/library_format.h"

namespace {

std::uint32_t readLittle(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8
        | static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// The bytes 0, 0, 2, 16 give 2 * 256 + 16 = 528.
std::uint32_t readBig(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[3]) | static_cast<std::uint32_t>(p[2]) << 8
        | static_cast<std::uint32_t>(p[1]) << 16 | static_cast<std::uint32_t>(p[0]) << 24;
}

void writeLittle(std::uint32_t value, std::uint8_t* p)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void writeBig(std::uint32_t value, std::uint8_t* p)
{
    for (int i = 0; i < 4; ++i)
        p[3 - i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

bool readLibraryHeader(std::span<const std::uint8_t> bytes, LibraryHeader& out)
{
    if (bytes.size() < LIBRARY_HEADER_SIZE)
        return false;
    const std::uint8_t* p = bytes.data();
    // Read ahead of the other fields because it decides how the offsets and sizes are decoded.
    out.byte_order = p[32];
    if (out.byte_order > 1)
        return false;
    const auto field = out.byte_order == 1 ? readLittle : readBig;
    out.century = p[0];
    out.year = p[1];
    out.month = p[2];
    out.day = p[3];
    out.entry_count = readLittle(p + 4);
    for (int i = 0; i < 8; ++i)
        out.reserved[i] = p[8 + i];
    // The second player's fields come before the first player's in the file.
    out.second_offset = field(p + 16);
    out.first_offset = field(p + 20);
    out.second_size = field(p + 24);
    out.first_size = field(p + 28);
    return true;
}

void writeLibraryHeader(const LibraryHeader& header, std::span<std::uint8_t, LIBRARY_HEADER_SIZE> out)
{
    std::uint8_t* p = out.data();
    // A byte_order other than 1 writes big-endian, though readLibraryHeader accepts only 0 and 1.
    const auto field = header.byte_order == 1 ? writeLittle : writeBig;
    p[0] = header.century;
    p[1] = header.year;
    p[2] = header.month;
    p[3] = header.day;
    writeLittle(header.entry_count, p + 4);
    for (int i = 0; i < 8; ++i)
        p[8 + i] = header.reserved[i];
    field(header.second_offset, p + 16);
    field(header.first_offset, p + 20);
    field(header.second_size, p + 24);
    field(header.first_size, p + 28);
    p[32] = header.byte_order;
}

LibraryRecord libraryRecordAt(std::span<const std::uint8_t> section, std::int64_t index)
{
    // A trailing partial record is dropped: 10 bytes hold 3 records. Negative indexes also give
    // the end record, so scans stop without a bounds test of their own.
    const std::int64_t whole = static_cast<std::int64_t>(section.size() / LIBRARY_RECORD_SIZE);
    if (index < 0 || index >= whole)
        return {LIBRARY_END_DEPTH, 0, 0};
    const std::uint8_t* r = section.data() + LIBRARY_RECORD_SIZE * index;
    return {r[0], r[1], r[2]};
}
