/*
 * Reads the game records of one year into the selection. loadYear finds and opens the file, and
 * loadYearFrom checks its header before taking any record. Each record is filtered on its raw
 * fields first, and only those that pass have their moves converted and stored. Nothing is rolled
 * back here on failure; that is left to the caller.
 */
#include "database/wthor_games.h"

#include <memory>

#include "database/wthor_header.h"
#include "database/wthor_years.h"
#include "files/regular_file.h"

namespace {

constexpr int DATABASE_MALFORMED = 9;
constexpr int OUT_OF_MEMORY = 4;

// Converts the first L codes; an invalid code ends the game like a 0, so
// the kept moves are always a run of squares followed by zeros.
void convertMoves(const std::uint8_t* codes, int moves_kept, std::uint8_t* squares)
{
    int i = 0;
    for (; i < moves_kept; ++i) {
        const Square square = squareFromMoveCode(codes[i]);
        if (square == 0)
            break;
        squares[i] = static_cast<std::uint8_t>(square);
    }
    for (; i < moves_kept; ++i)
        squares[i] = 0;
}

int appendRecord(const std::uint8_t (&record)[WTHOR_GAME_RECORD_SIZE], int year,
                 GameSelection& selection, const GameFilter& filter)
{
    DatabaseGameHeader header;
    // A record holds no year, so the one asked for is stored; loadYearFrom has already matched it
    // against the header.
    header.year = static_cast<std::uint16_t>(year);
    header.tournament = readLittle16(record);
    header.black = readLittle16(record + 2);
    header.white = readLittle16(record + 4);
    header.real_score = record[6];
    header.theoretical_score = record[7];
    const std::uint8_t* codes = record + 8;
    // codes[1] is the second move, which decides the opening kind. The filter takes it as the raw
    // code, before conversion.
    if (!passesFilter(filter, header.tournament, header.black, header.white, codes[1]))
        return 0;
    // Room for 60 moves, the most that resetSelection lets moves_kept be.
    std::uint8_t squares[WTHOR_MOVES];
    convertMoves(codes, selection.moves_kept, squares);
    return appendGame(selection, header, squares) ? 0 : OUT_OF_MEMORY;
}

}  // namespace

Square squareFromMoveCode(int code)
{
    // Code 64 gives row 6, column 4, which is D6. Code 60 fails on column 0 and 255 on row 25, so
    // a stray byte cannot name a square off the board.
    const int row = code / 10, column = code % 10;
    if (row < 1 || row > 8 || column < 1 || column > 8)
        return 0;
    return makeSquare(column, row);
}

int loadYear(const std::string& directory, int year, GameSelection& selection,
             const GameFilter& filter, int* header_year)
{
    // The deleter closes the stream on every return and is not called for a null pointer.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        openRegularStream(findWthorFile(directory, yearFileName(year)).c_str()), std::fclose);
    if (!file)
        return DATABASE_MALFORMED;
    return loadYearFrom(file.get(), year, selection, filter, header_year);
}

int loadYearFrom(std::FILE* file, int year, GameSelection& selection, const GameFilter& filter,
                 int* header_year)
{
    std::uint8_t header_bytes[WTHOR_HEADER_SIZE];
    if (std::fread(header_bytes, 1, sizeof header_bytes, file) != sizeof header_bytes)
        return DATABASE_MALFORMED;
    const FileHeader header = parseHeader(header_bytes);
    // Checked before the first record, so a file labelled with another year adds no games.
    if (header.games_year != year) {
        if (header_year)
            *header_year = header.games_year;
        return DATABASE_MALFORMED;
    }
    std::uint8_t record[WTHOR_GAME_RECORD_SIZE];
    // The header's count decides how many records are read: a file ending sooner is malformed,
    // while bytes after the last counted record are ignored.
    for (std::uint32_t i = 0; i < header.game_count; ++i) {
        if (std::fread(record, 1, sizeof record, file) != sizeof record)
            return DATABASE_MALFORMED;
        if (const int code = appendRecord(record, year, selection, filter); code != 0)
            return code;
    }
    return 0;
}
