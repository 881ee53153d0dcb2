// The loaded games: one block of 10 + L bytes per game, L = moves kept.
//
//   offset  size  field                   (native byte order in memory)
//        0     2  year (from the file name asked for)
//        2     2  tournament number
//        4     2  black player's number
//        6     2  white player's number
//        8     1  Black's real score (final disc count)
//        9     1  Black's theoretical score
//       10     L  the first L moves as Squares; 0 = no further move
//
// Blocks live in chunks of SELECTION_GROWTH games; `games` points at them and
// is the order every other part sees (sortSelection sorts it by moves).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "board/position.h"

inline constexpr int GAME_HEADER_SIZE = 10;
inline constexpr int SELECTION_GROWTH = 2000;
inline constexpr int MIN_MOVES_KEPT = 10;
inline constexpr int MAX_MOVES_KEPT = 60;
inline constexpr int DEFAULT_MOVES_KEPT = 20;

struct DatabaseGameHeader {
    std::uint16_t year;
    std::uint16_t tournament;
    std::uint16_t black;
    std::uint16_t white;
    std::uint8_t real_score;
    std::uint8_t theoretical_score;
};
static_assert(sizeof(DatabaseGameHeader) == GAME_HEADER_SIZE);
static_assert(offsetof(DatabaseGameHeader, real_score) == 8);

using DatabaseGame = const std::uint8_t*;

inline DatabaseGameHeader gameHeader(DatabaseGame game)
{
    DatabaseGameHeader header;
    std::memcpy(&header, game, sizeof header);
    return header;
}

inline const std::uint8_t* gameMoves(DatabaseGame game) { return game + GAME_HEADER_SIZE; }

struct GameSelection {
    int moves_kept = DEFAULT_MOVES_KEPT;  // L
    std::vector<std::unique_ptr<std::uint8_t[]>> chunks;
    std::vector<DatabaseGame> games;
};

// Empties the selection and sets L (kept within 10..60).
void resetSelection(GameSelection& selection, int moves_kept);

// Appends one game; false when memory runs out (the selection is unchanged).
bool appendGame(GameSelection& selection, const DatabaseGameHeader& header,
                const std::uint8_t* squares);

// Keeps the first `count` games and forgets the rest (with the chunks only
// they used), so that appending carries on from there.
void truncateSelection(GameSelection& selection, int count);

// Orders the games by their first L move bytes, unsigned, first difference
// deciding; a game that ends sorts before its continuations. The games of
// equal moves come in no particular order.
void sortSelection(GameSelection& selection);
// The same by comparing the bytes only: the plain twin the tests check
// sortSelection against.
void sortSelectionPlain(GameSelection& selection);

inline int gameCount(const GameSelection& selection)
{
    return static_cast<int>(selection.games.size());
}

// Move `index` (0-based) of game `number`, 0 past the kept moves.
inline Square gameMove(const GameSelection& selection, int number, int index)
{
    if (index < 0 || index >= selection.moves_kept)
        return 0;
    return gameMoves(selection.games[number])[index];
}
