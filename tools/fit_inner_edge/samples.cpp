/*
 * Draws training positions from the collection's games, one per game. samplePositions loads the
 * years, shuffles the game indices and picks a random depth for each game; replay then plays the
 * record and captures the board at that depth. Games with a faulty record or score are passed over
 * and the next one is tried, so fewer than `count` samples may come back.
 */
#include "tools/fit_inner_edge/samples.h"

#include <cstdio>
#include <numeric>
#include <random>

#include "board/rules.h"
#include "database/wthor_games.h"

namespace {

constexpr int FIRST_YEAR = 1977;
constexpr int LAST_YEAR = 2021;
constexpr int MIN_EMPTIES = 20;
constexpr int MAX_EMPTIES = 40;
constexpr int THEORETICAL_FROM = 24;  // the collection's perfect-play depth (header byte 14)

struct Replay {
    bool complete = false;  // every move legal and the game over after the last
    Position board{};
    int colour = BLACK;     // the mover at the kept position
};

// Plays the record; keeps the position after `keep` moves and its mover.
Replay replay(const std::uint8_t* moves, int keep)
{
    Replay r;
    Position board = INITIAL_POSITION;
    int colour = BLACK;
    int i = 0;
    for (; i < WTHOR_MOVES && moves[i] != 0; ++i) {
        if (mustPass(board, colour))
            colour = opponent(colour);
        if (i == keep) {
            // Captured after the pass correction and before the move is played, so the stored
            // colour is the real mover.
            r.board = board;
            r.colour = colour;
        }
        if (!isLegalMove(board, moves[i], colour))
            return r;
        playMove(board, moves[i], colour);
        colour = opponent(colour);
    }
    // `i > keep` ensures that a position was captured; a record that ends at or before that point
    // is refused. Games that finish before 60 moves are accepted if neither side can move.
    r.complete = i > keep && mustPass(board, BLACK) && mustPass(board, WHITE);
    return r;
}

}  // namespace

std::vector<Sample> samplePositions(const std::string& directory, int count, std::uint32_t seed)
{
    GameSelection games;
    resetSelection(games, WTHOR_MOVES);
    for (int year = FIRST_YEAR; year <= LAST_YEAR; ++year)
        if (loadYear(directory, year, games, GameFilter{}) != 0)
            std::fprintf(stderr, "fit_inner_edge: no games read for %d\n", year);
    std::vector<int> order(static_cast<std::size_t>(gameCount(games)));
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 random(seed);
    for (std::size_t i = order.size(); i > 1; --i)  // Fisher-Yates with the raw generator: the same on every library
        std::swap(order[i - 1], order[random() % i]);
    std::vector<Sample> samples;
    for (int g : order) {
        if (static_cast<int>(samples.size()) >= count)
            break;
        const int empties = MIN_EMPTIES + static_cast<int>(random() % (MAX_EMPTIES - MIN_EMPTIES + 1));
        const DatabaseGameHeader header = gameHeader(games.games[static_cast<std::size_t>(g)]);
        // The start position has 60 empty squares and each move fills one, so 24 empties means the
        // position after 36 moves.
        const Replay r = replay(gameMoves(games.games[static_cast<std::size_t>(g)]), 60 - empties);
        if (!r.complete)
            continue;
        const int score = empties >= THEORETICAL_FROM ? header.theoretical_score : header.real_score;
        if (score > 64)
            continue;
        // The score is Black's disc count out of 64: 40 gives 2 * 40 - 64 = +16 for Black, stored
        // as -16 if White is to move.
        const int blackDiff = 2 * score - 64;
        samples.push_back({r.board, r.colour, 60 - empties, r.colour == BLACK ? blackDiff : -blackDiff});
    }
    return samples;
}
