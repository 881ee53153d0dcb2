/*
 * Builds WTHOR files as byte vectors and writes them out, in the layout the readers expect.
 * writeCollection drives it: both name files first, then one file per year, each formed by
 * headerBytes plus its records. It stops at the first write that fails, and the files already
 * written stay.
 */
#include "database/wthor_writer.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "database/wthor_games.h"
#include "database/wthor_names.h"
#include "database/wthor_years.h"

namespace {

// Low byte first, whatever the machine's byte order; bits above the sixteenth are dropped.
void putLittle16(std::vector<std::uint8_t>& out, unsigned value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFF));
}

void putLittle32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    putLittle16(out, value & 0xFFFF);
    putLittle16(out, value >> 16);
}

}  // namespace

int moveCodeFromSquare(Square square)
{
    if (!isPlayableSquare(square))
        return 0;
    // Squares are numbered nine to a row, codes ten: square 58 is row 6, column 4, so its code is
    // 64, which squareFromMoveCode splits the same way.
    return square / 9 * 10 + square % 9;
}

WthorGameRecord gameRecord(int tournament, int black, int white, int real_score,
                           int theoretical_score, const std::vector<Square>& moves)
{
    WthorGameRecord record;
    record.tournament = static_cast<std::uint16_t>(tournament);
    record.black = static_cast<std::uint16_t>(black);
    record.white = static_cast<std::uint16_t>(white);
    record.real_score = static_cast<std::uint8_t>(real_score);
    record.theoretical_score = static_cast<std::uint8_t>(theoretical_score);
    // Moves beyond the 60 slots are dropped. A square that is not playable is stored as 0, which
    // the reader takes as the end of the game.
    const std::size_t count = std::min<std::size_t>(moves.size(), WTHOR_MOVES);
    for (std::size_t i = 0; i < count; ++i)
        record.moves[i] = static_cast<std::uint8_t>(moveCodeFromSquare(moves[i]));
    return record;
}

std::vector<std::uint8_t> headerBytes(const FileHeader& header)
{
    std::vector<std::uint8_t> out = {header.century, header.year, header.month, header.day};
    putLittle32(out, header.game_count);
    putLittle16(out, header.name_count);
    putLittle16(out, header.games_year);
    // The fields above fill 12 bytes; the remaining 4 are zeros.
    out.resize(WTHOR_HEADER_SIZE, 0);
    return out;
}

std::vector<std::uint8_t> nameFileBytes(const FileHeader& header, int record_size,
                                        const std::vector<std::string>& names)
{
    std::vector<std::uint8_t> out = headerBytes(header);
    for (const std::string& name : names) {
        const std::size_t start = out.size();
        // The record is zeroed first and at most record_size - 1 bytes are copied, so a NUL always
        // ends the name: in a 20-byte record, a 25-byte name keeps its first 19.
        out.resize(start + record_size, 0);
        std::copy_n(name.begin(), std::min<std::size_t>(name.size(), record_size - 1),
                    out.begin() + static_cast<std::ptrdiff_t>(start));
    }
    return out;
}

std::vector<std::uint8_t> yearFileBytes(const FileHeader& header,
                                        const std::vector<WthorGameRecord>& games)
{
    std::vector<std::uint8_t> out = headerBytes(header);
    // Field order and widths must match appendRecord: three 16-bit numbers, two score bytes and 60
    // moves make 68 bytes.
    for (const WthorGameRecord& game : games) {
        putLittle16(out, game.tournament);
        putLittle16(out, game.black);
        putLittle16(out, game.white);
        out.push_back(game.real_score);
        out.push_back(game.theoretical_score);
        out.insert(out.end(), game.moves, game.moves + WTHOR_MOVES);
    }
    return out;
}

int writeFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return 2;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first in the condition so the file is closed even after a short write. Its
    // result counts as well, because buffered bytes may fail only when they are flushed.
    return std::fclose(file) == 0 && written ? 0 : 2;
}

int writeCollection(const std::string& directory, const std::vector<std::string>& tournaments,
                    const std::vector<std::string>& players, const std::vector<WthorYear>& years,
                    const FileHeader& date)
{
    FileHeader header = date;
    // Name files carry no game count or year; only name_count changes between the two.
    header.game_count = 0;
    header.games_year = 0;
    header.name_count = static_cast<std::uint16_t>(tournaments.size());
    if (writeFileBytes(wthorPath(directory, "wthor.trn"),
                       nameFileBytes(header, TOURNAMENT_RECORD_SIZE, tournaments)) != 0)
        return 2;
    header.name_count = static_cast<std::uint16_t>(players.size());
    if (writeFileBytes(wthorPath(directory, "wthor.jou"),
                       nameFileBytes(header, PLAYER_RECORD_SIZE, players)) != 0)
        return 2;
    for (const WthorYear& year : years) {
        // Starts again from the date, so the player count set above does not end up in the year
        // files.
        header = date;
        header.game_count = static_cast<std::uint32_t>(year.games.size());
        header.games_year = static_cast<std::uint16_t>(year.year);
        if (writeFileBytes(wthorPath(directory, yearFileName(year.year)),
                           yearFileBytes(header, year.games)) != 0)
            return 2;
    }
    return 0;
}
