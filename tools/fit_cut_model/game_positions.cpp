/*
 * Samples positions by loading a range of years into one selection, shuffling the games and
 * replaying the start of each until `count` positions are found. replay rejects unusable games,
 * and gamePositions adds the final result from the game's header. The shuffle and the move draws
 * share one seeded generator, so their order affects the sample. Fewer positions come back when
 * the games run out.
 */
#include "tools/fit_cut_model/game_positions.h"

#include <cstdio>
#include <numeric>
#include <random>

#include "board/rules.h"
#include "database/wthor_games.h"

namespace {

constexpr int FIRST_YEAR = 1977;
constexpr int LAST_YEAR = 2021;

// Plays the record up to `keep` moves; false when a move is not legal or
// the position has no move for either side.
bool replay(const std::uint8_t* moves, int keep, GamePosition& out)
{
    Position board = INITIAL_POSITION;
    int colour = BLACK;
    for (int i = 0; i < keep; ++i) {
        // A zero before `keep` moves rejects the game as too short.
        if (moves[i] == 0)
            return false;
        // Passes are not read from the record, so the turn is handed over here before the legality
        // check.
        if (mustPass(board, colour))
            colour = opponent(colour);
        if (!isLegalMove(board, moves[i], colour))
            return false;
        playMove(board, moves[i], colour);
        colour = opponent(colour);
    }
    if (mustPass(board, colour))
        colour = opponent(colour);
    // Still true after the handover means neither side can move.
    if (mustPass(board, colour))
        return false;
    out.board = board;
    out.colour = colour;
    out.moveNumber = keep;
    return true;
}

}  // namespace

std::vector<GamePosition> gamePositions(const std::string& folder, int count, int firstMove, int lastMove,
                                        std::uint32_t seed)
{
    GameSelection games;
    resetSelection(games, WTHOR_MOVES);
    for (int year = FIRST_YEAR; year <= LAST_YEAR; ++year)
        if (loadYear(folder, year, games, GameFilter{}) != 0)
            std::fprintf(stderr, "fit_cut_model: no games read for %d\n", year);
    std::vector<int> order(static_cast<std::size_t>(gameCount(games)));
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 random(seed);
    for (std::size_t i = order.size(); i > 1; --i)  // Fisher-Yates with the raw generator: the same on every library
        std::swap(order[i - 1], order[random() % i]);
    std::vector<GamePosition> positions;
    for (int g : order) {
        if (static_cast<int>(positions.size()) >= count)
            break;
        // Both ends are included: 8 and 39 give 8 + (0 to 31). A rejected game also uses up a
        // draw.
        const int keep = firstMove + static_cast<int>(random() % static_cast<unsigned>(lastMove - firstMove + 1));
        const auto& record = games.games[static_cast<std::size_t>(g)];
        GamePosition position{};
        if (!replay(gameMoves(record), keep, position))
            continue;
        const int blackDiscs = gameHeader(record).real_score;
        if (blackDiscs > 64)
            continue;
        // With 40 black discs this is 16, stored as -16 when White is to move.
        const int blackDiff = 2 * blackDiscs - 64;
        position.result = position.colour == BLACK ? blackDiff : -blackDiff;
        positions.push_back(position);
    }
    return positions;
}
