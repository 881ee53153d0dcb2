// The generated collection of the database benchmarks and figures: 150,000
// whole games over the 21 years 1980..2000, early moves biased towards the
// first legal moves so that openings are shared as in real collections.
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "board/rules.h"
#include "database/wthor_writer.h"

namespace generated_collection {

inline constexpr int GAMES = 150000;
inline constexpr int FIRST_YEAR = 1980, YEARS = 21;
inline constexpr int PLAYERS = 2000, TOURNAMENTS = 300;

// A whole game from F5: early moves lean to the first legal moves so that
// openings are shared as in real collections, later ones are uniform.
inline WthorGameRecord generatedGame(std::mt19937& random)
{
    Position position = INITIAL_POSITION;
    std::vector<Square> moves = {51};
    playMove(position, 51, BLACK);
    int colour = WHITE;
    for (;;) {
        if (mustPass(position, colour))
            colour = opponent(colour);
        if (mustPass(position, colour))
            break;
        std::vector<Square> legal;
        for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
            if (isLegalMove(position, s, colour))
                legal.push_back(s);
        std::size_t pick = std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random);
        if (moves.size() < 14)
            pick = std::min(pick, std::geometric_distribution<std::size_t>(0.45)(random) % legal.size());
        playMove(position, legal[pick], colour);
        moves.push_back(legal[pick]);
        colour = opponent(colour);
    }
    const int black = countDiscs(position, BLACK);
    const int theoretical = std::clamp(black + std::uniform_int_distribution<int>(-6, 6)(random), 0, 64);
    return gameRecord(random() % TOURNAMENTS, random() % PLAYERS, random() % PLAYERS, black, theoretical, moves);
}

// Writes the collection into `directory` (which must exist); 0 or 2.
inline int write(const std::string& directory)
{
    std::mt19937 random(20011);
    std::vector<WthorYear> years(YEARS);
    for (int i = 0; i < GAMES; ++i)
        years[i % YEARS].games.push_back(generatedGame(random));
    for (int y = 0; y < YEARS; ++y)
        years[y].year = FIRST_YEAR + y;
    std::vector<std::string> tournaments(TOURNAMENTS), players(PLAYERS);
    for (int i = 0; i < TOURNAMENTS; ++i)
        tournaments[i] = "Tournoi " + std::to_string(i);
    for (int i = 0; i < PLAYERS; ++i)
        players[i] = "Joueur " + std::to_string(i);
    FileHeader date;
    date.century = 20;
    date.year = 1;
    date.month = 1;
    date.day = 1;
    return writeCollection(directory, tournaments, players, years, date);
}

}  // namespace generated_collection
