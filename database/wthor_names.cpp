/*
 * Loads the tournament and player name files into one flat character array and looks names up in
 * it by number. The two public readers differ only in file name and record size; both go through
 * readNameFile, which opens the stream and leaves the parsing to readNameTable. The views
 * tableName returns point into the table's own array, so they must not outlive it or a refill.
 */
#include "database/wthor_names.h"

#include <cstring>
#include <memory>
#include <new>

#include "database/wthor_header.h"
#include "files/regular_file.h"

namespace {

int readNameFile(const std::string& path, int record_size, NameTable& table)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(openRegularStream(path.c_str()),
                                                               std::fclose);
    // Cleared before the open is checked, so a missing file can't leave the names of an earlier
    // load behind.
    table = NameTable{};
    if (!file)
        return 0;
    return readNameTable(file.get(), record_size, table);
}

}  // namespace

int readTournaments(const std::string& directory, TournamentTable& table)
{
    return readNameFile(findWthorFile(directory, "wthor.trn"), TOURNAMENT_RECORD_SIZE, table);
}

int readPlayers(const std::string& directory, PlayerTable& table)
{
    return readNameFile(findWthorFile(directory, "wthor.jou"), PLAYER_RECORD_SIZE, table);
}

int readNameTable(std::FILE* file, int record_size, NameTable& table)
{
    table = NameTable{};
    std::uint8_t header_bytes[WTHOR_HEADER_SIZE];
    if (std::fread(header_bytes, 1, sizeof header_bytes, file) != sizeof header_bytes)
        return 0;
    const int count = parseHeader(header_bytes).name_count;
    // Filled apart from the caller's table and moved over only after the last record, so a short
    // file never shows as a partly filled table.
    NameTable filled{record_size, count, {}};
    try {
        filled.names.assign(static_cast<std::size_t>(count) * record_size, '\0');
    } catch (const std::bad_alloc&) {
        return 0;
    }
    for (int i = 0; i < count; ++i)
        if (std::fread(filled.names.data() + static_cast<std::size_t>(i) * record_size, 1,
                       record_size, file) != static_cast<std::size_t>(record_size))
            return 0;
    table = std::move(filled);
    return count;
}

std::string_view tableName(const NameTable& table, int number)
{
    if (number < 0 || number >= table.count)
        return {};
    const char* record = table.names.data() + static_cast<std::size_t>(number) * table.record_size;
    // The last byte of a record is never part of the name: a 26-byte record without a NUL yields
    // 25 characters.
    const void* nul = std::memchr(record, '\0', table.record_size - 1);
    const std::size_t length = nul ? static_cast<const char*>(nul) - record : table.record_size - 1;
    return {record, length};
}
