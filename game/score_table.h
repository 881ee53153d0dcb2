// The table of the six best results against the computer, best first, as
// kept in the settings store: one packed 44-byte record per entry.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

inline constexpr int SCORE_TABLE_SIZE = 6;
inline constexpr int SCORE_NAME_SIZE = 30;  // bytes, terminator included
inline constexpr int SCORE_DATE_SIZE = 12;  // bytes, terminator included
inline constexpr int SCORE_ENTRY_SIZE = 44;

// Byte for byte the stored record: name, level, disc count, date.
struct ScoreEntry {
    char name[SCORE_NAME_SIZE];
    std::uint8_t level;
    std::int8_t discs;
    char date[SCORE_DATE_SIZE];
};
static_assert(sizeof(ScoreEntry) == SCORE_ENTRY_SIZE);

// Unused entries (empty name) follow the used ones.
using ScoreTable = std::array<ScoreEntry, SCORE_TABLE_SIZE>;

// An entry with an empty name is unused.
bool inUse(const ScoreEntry& entry);

// How good a count is: the larger of the count and 64 minus it.
int scoreRank(int discs);

// The 44 stored bytes of an entry, and back; a record of another size, or
// with a disc count outside 0..64 or a level past the last, is refused. The name and the date read back always end within their fields.
std::vector<std::uint8_t> packScoreEntry(const ScoreEntry& entry);
bool unpackScoreEntry(const std::vector<std::uint8_t>& bytes, ScoreEntry& entry);

// Makes room for a result of `discs` obtained at `level`: every entry that
// ranks below it moves one place down (the last one falls off) and the
// place freed is cleared. Returns that place, or -1 when the table holds
// six results that rank at least as high, in which case nothing moved.
int makeRoomForResult(ScoreTable& table, int discs, int level);

// Fills entry `place` with a result: name, level, count and date. The name
// is cut at a character boundary to 29 bytes; a date longer than 11 bytes
// is left empty.
void setScoreEntry(ScoreEntry& entry, std::string_view name, int level, int discs, std::string_view date);

// The number of entries in use.
int scoreCount(const ScoreTable& table);
