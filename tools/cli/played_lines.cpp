/*
 * Replays the games of a WTHOR directory and tallies the positions they reach. Each board becomes
 * two 64-bit masks, and the smallest pair among its symmetric images is the key under which it is
 * counted. Lookups build their key in the same way, so a position finds the count of its mirrored
 * or rotated twins. Loading has to come first, as it empties the tally it is given.
 */
#include "tools/cli/played_lines.h"

#include <algorithm>

#include "board/rules.h"
#include "database/game_selection.h"
#include "database/wthor_games.h"
#include "database/wthor_years.h"

namespace {

PositionKey keyOf(const Position& position)
{
    PositionKey key;
    int bit = 0;
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s) {
        if (!isPlayableSquare(s))
            continue;
        if (position[s] == BLACK)
            key.black |= 1ULL << bit;
        else if (position[s] == WHITE)
            key.white |= 1ULL << bit;
        // The bit advances only on playable squares, so the 64 cells fill bits 0 to 63 and no
        // shift reaches 64.
        ++bit;
    }
    return key;
}

bool lessKey(const PositionKey& a, const PositionKey& b)
{
    // Black's mask decides and White's breaks ties, which gives a strict order with a single
    // smallest image.
    return a.black != b.black ? a.black < b.black : a.white < b.white;
}

void countGame(const GameSelection& selection, int number, PlayedLines& lines)
{
    Position board = INITIAL_POSITION;
    int colour = BLACK;
    for (int ply = 0; ply < lines.plies; ++ply) {
        const Square s = gameMove(selection, number, ply);
        // Colours simply alternate, so after a pass the next stored move is tried for the side
        // that had none and is illegal; the replay ends there.
        if (!s || !isLegalMove(board, s, colour))
            return;
        playMove(board, s, colour);
        colour = opponent(colour);
        // Each move adds a disc, so no position recurs within a game and a game adds at most one
        // to a key. The start position is not counted.
        ++lines.counts[canonicalKey(board)];
    }
}

}  // namespace

PositionKey canonicalKey(const Position& position)
{
    PositionKey best = keyOf(position);
    for (Symmetry y = ROTATE_180; y <= ROTATE_RIGHT; ++y) {
        // Each image starts from a fresh copy, because the transform works in place and would
        // otherwise build on the previous one.
        Position image = position;
        transformPosition(image, y);
        best = std::min(best, keyOf(image), lessKey);
    }
    return best;
}

bool loadPlayedLines(const std::string& directory, int plies, PlayedLines& lines)
{
    lines = PlayedLines{};
    lines.plies = plies;
    YearEntry years[MAX_YEARS];
    const int count = scanYears(directory, years);
    bool any = false;
    for (int i = 0; i < count; ++i) {
        // A new selection for each year means only one year's games are held at a time.
        GameSelection selection;
        resetSelection(selection, std::max(plies, MIN_MOVES_KEPT));
        // A damaged year still gives the games read before the damage.
        loadYear(directory, years[i].year, selection, GameFilter{});
        any = any || gameCount(selection) > 0;
        lines.games += gameCount(selection);
        for (int g = 0; g < gameCount(selection); ++g)
            countGame(selection, g, lines);
    }
    return any;
}

int timesPlayed(const PlayedLines& lines, const Position& position)
{
    const auto it = lines.counts.find(canonicalKey(position));
    // A lookup with find leaves the tally unchanged, and an unseen position gives 0.
    return it == lines.counts.end() ? 0 : it->second;
}
