#include "game/score_table.h"

#include <algorithm>
#include <cstring>

#include "engine/options.h"
#include "game/utf8_prefix.h"

bool inUse(const ScoreEntry& entry)
{
    return entry.name[0] != '\0';
}

int scoreRank(int discs)
{
    // The disc count is taken from either side: 40 and 24 both rank 40.
    return std::max(discs, 64 - discs);
}

std::vector<std::uint8_t> packScoreEntry(const ScoreEntry& entry)
{
    std::vector<std::uint8_t> bytes(SCORE_ENTRY_SIZE);
    // The record is the struct's memory as it stands, so a change to the fields or their order
    // changes the stored form.
    std::memcpy(bytes.data(), &entry, SCORE_ENTRY_SIZE);
    return bytes;
}

bool unpackScoreEntry(const std::vector<std::uint8_t>& bytes, ScoreEntry& entry)
{
    if (bytes.size() != SCORE_ENTRY_SIZE)
        return false;
    ScoreEntry read;
    std::memcpy(&read, bytes.data(), SCORE_ENTRY_SIZE);
    // No game ends with a count outside 0..64 or is played at a level past the last.
    if (read.discs < 0 || read.discs > 64 || read.level >= LEVEL_COUNT)
        return false;
    entry = read;
    // A record written elsewhere may fill a field to its end.
    entry.name[SCORE_NAME_SIZE - 1] = '\0';
    entry.date[SCORE_DATE_SIZE - 1] = '\0';
    return true;
}

namespace {

// True when `entry` keeps its place above a new result of rank r at `level`.
bool staysAbove(const ScoreEntry& entry, int r, int level)
{
    if (!inUse(entry))
        return false;
    const int rank = scoreRank(entry.discs);
    // On equal rank and level the earlier result stays above the new one.
    return rank > r || (rank == r && entry.level >= level);
}

}  // namespace

int makeRoomForResult(ScoreTable& table, int discs, int level)
{
    const int r = scoreRank(discs);
    int place = SCORE_TABLE_SIZE - 1;
    if (staysAbove(table[place], r, level))
        return -1;
    while (place > 0 && !staysAbove(table[place - 1], r, level)) {
        // Rows move down from the bottom, so a full table loses its last one. With ranks 50, 44,
        // 40 and a free row, a new 42 gets index 2.
        table[place] = table[place - 1];
        --place;
    }
    table[place] = ScoreEntry{};
    return place;
}

void setScoreEntry(ScoreEntry& entry, std::string_view name, int level, int discs, std::string_view date)
{
    // The name and the date may be the entry's own fields: copied before it is cleared.
    const std::string kept = utf8Prefix(name, SCORE_NAME_SIZE - 1);
    const std::string day(date);
    entry = ScoreEntry{};
    std::memcpy(entry.name, kept.data(), kept.size());
    entry.level = static_cast<std::uint8_t>(level);
    entry.discs = static_cast<std::int8_t>(discs);
    if (day.size() < SCORE_DATE_SIZE)
        std::memcpy(entry.date, day.data(), day.size());
}

int scoreCount(const ScoreTable& table)
{
    return static_cast<int>(std::count_if(table.begin(), table.end(), inUse));
}
