// The tournament file wthor.trn (26-byte records) and the player file
// wthor.jou (20-byte records): a header, then one NUL-padded name per record.
// A record's index from 0 is the number the games use.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int TOURNAMENT_RECORD_SIZE = 26;
inline constexpr int PLAYER_RECORD_SIZE = 20;

// `count` names of `record_size` bytes each, one contiguous array.
struct NameTable {
    int record_size = 0;
    int count = 0;
    std::vector<char> names;
};

using TournamentTable = NameTable;
using PlayerTable = NameTable;

// Fill the table from the file; return the count, or 0 when the file is
// missing, its header short, or any record short (the table is then empty).
int readTournaments(const std::string& directory, TournamentTable& table);
int readPlayers(const std::string& directory, PlayerTable& table);

// The same from an open stream positioned at the header.
int readNameTable(std::FILE* file, int record_size, NameTable& table);

// The raw single-byte name: the bytes of its record up to the first NUL, at
// most record_size - 1 of them. Empty for a number outside the table.
std::string_view tableName(const NameTable& table, int number);
