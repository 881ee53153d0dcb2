// Writes WTHOR files: the exact inverse of the readers, for tests, fixtures
// and tools.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/position.h"
#include "database/wthor_header.h"

// One game as the file holds it; moves are raw codes (moveCodeFromSquare).
struct WthorGameRecord {
    std::uint16_t tournament = 0;
    std::uint16_t black = 0;
    std::uint16_t white = 0;
    std::uint8_t real_score = 0;
    std::uint8_t theoretical_score = 0;
    std::uint8_t moves[60] = {};
};

// 10 * row + column; 0 for 0 or any square off the board.
int moveCodeFromSquare(Square square);

// A record whose moves are the given squares, in order, then zeros.
WthorGameRecord gameRecord(int tournament, int black, int white, int real_score,
                           int theoretical_score, const std::vector<Square>& moves);

std::vector<std::uint8_t> headerBytes(const FileHeader& header);
// Names longer than record_size - 1 bytes are cut; the rest is NUL-padded.
std::vector<std::uint8_t> nameFileBytes(const FileHeader& header, int record_size,
                                        const std::vector<std::string>& names);
std::vector<std::uint8_t> yearFileBytes(const FileHeader& header,
                                        const std::vector<WthorGameRecord>& games);

// Writes the bytes to the path; returns 0, or 2 when the file cannot be
// created or written completely.
int writeFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// A whole collection in one directory: wthor.trn, wthor.jou and one file per
// year, each header dated `date` (century, year, month, day) and counting its
// records. Returns 0 or 2.
struct WthorYear {
    int year = 0;
    std::vector<WthorGameRecord> games;
};
int writeCollection(const std::string& directory, const std::vector<std::string>& tournaments,
                    const std::vector<std::string>& players, const std::vector<WthorYear>& years,
                    const FileHeader& date);
