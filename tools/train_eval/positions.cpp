/*
 * Replays recorded games move by move and turns each position before a move into a labelled
 * sample. collectPositions reads one year at a time and hands every record to replayGame, which
 * appends to one shared vector and cuts it back to its old length when it rejects a record. The
 * counters in figures run on across the years.
 */
#include "tools/train_eval/positions.h"

#include <cstdio>

#include "database/wthor_games.h"

namespace {

using bitboard::Bits;

// Appends the game's positions; false (and nothing appended) when a move is
// illegal or the game does not end after its last move.
bool replayGame(DatabaseGame record, bool heldOut, int theoreticalFrom, std::vector<LabelledPosition>& out)
{
    const DatabaseGameHeader header = gameHeader(record);
    if (header.real_score > 64 || header.theoretical_score > 64)
        return false;
    // Scores count black's discs, so 40 becomes 2 * 40 - 64 = 16 for black.
    const int realBlack = 2 * header.real_score - 64;
    const int theoreticalBlack = 2 * header.theoretical_score - 64;
    const std::uint8_t* moves = gameMoves(record);
    Bits black = (1ULL << 28) | (1ULL << 35), white = (1ULL << 27) | (1ULL << 36);
    bool blackToMove = true;
    const std::size_t start = out.size();
    for (int i = 0; i < WTHOR_MOVES && moves[i] != 0; ++i) {
        Bits& own = blackToMove ? black : white;
        Bits& other = blackToMove ? white : black;
        // A pass has no entry in the record: the turn changes and --i keeps the same move for the
        // other side. If that side cannot move either, the game is over.
        if (bitboard::legalMoveBits(own, other) == 0) {
            blackToMove = !blackToMove;
            --i;
            if (bitboard::legalMoveBits(other, own) == 0)
                break;
            continue;
        }
        const Bits bit = bitboard::SQUARE_BIT[moves[i]];
        if (bit == 0 || !(bitboard::legalMoveBits(own, other) & bit)) {
            out.resize(start);
            return false;
        }
        const int empties = 64 - bitboard::countBits(black | white);
        const int blackDiff = empties >= theoreticalFrom ? theoreticalBlack : realBlack;
        const int result = blackToMove ? blackDiff : -blackDiff;
        // own and other refer to black and white, so the sample is stored before the update below
        // changes them.
        out.push_back({own, other, static_cast<float>(result), static_cast<std::int8_t>(result),
                       static_cast<std::uint8_t>(empties), heldOut});
        const Bits flips = bitboard::flipBits(own, other, moves[i]);
        own |= bit | flips;
        other &= ~flips;
        blackToMove = !blackToMove;
    }
    if (bitboard::legalMoveBits(black, white) != 0 || bitboard::legalMoveBits(white, black) != 0) {
        out.resize(start);
        return false;
    }
    return true;
}

}  // namespace

std::vector<LabelledPosition> collectPositions(const std::string& folder, int first, int last, int held_out_every,
                                               int theoretical_from, CollectionFigures& figures)
{
    std::vector<LabelledPosition> positions;
    for (int year = first; year <= last; ++year) {
        GameSelection games;
        resetSelection(games, WTHOR_MOVES);
        if (loadYear(folder, year, games, GameFilter{}) != 0)
            std::fprintf(stderr, "train_eval: no games read for %d\n", year);
        for (DatabaseGame record : games.games) {
            // Numbered before the replay, so rejected games count too; with held_out_every 10,
            // games 0, 10 and 20 are held out. Zero would divide by zero.
            const bool heldOut = figures.games % held_out_every == 0;
            ++figures.games;
            if (replayGame(record, heldOut, theoretical_from, positions)) {
                ++figures.complete;
                figures.held_out += heldOut;
            }
        }
    }
    return positions;
}
