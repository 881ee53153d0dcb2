/*
 * Stores games as fixed-size blocks inside large chunks and keeps a separate pointer list that
 * gives their order. Appending fills the blocks in sequence, so the game count alone tells which
 * chunk and slot come next. Sorting moves only the pointers, never the blocks. Truncation relies
 * on pointers and blocks still being in the same order, so it has to come before sorting.
 */
#include "database/game_selection.h"

#include <algorithm>
#include <new>

namespace {

std::size_t blockSize(const GameSelection& selection)
{
    return static_cast<std::size_t>(GAME_HEADER_SIZE + selection.moves_kept);
}

}  // namespace

// The block size follows from moves_kept, so L may change only here, where the old blocks are
// dropped with it. Pointers taken from games earlier dangle afterwards.
void resetSelection(GameSelection& selection, int moves_kept)
{
    selection.moves_kept = std::clamp(moves_kept, MIN_MOVES_KEPT, MAX_MOVES_KEPT);
    selection.chunks.clear();
    selection.games.clear();
    selection.games.shrink_to_fit();
}

bool appendGame(GameSelection& selection, const DatabaseGameHeader& header,
                const std::uint8_t* squares)
{
    const std::size_t count = selection.games.size();
    try {
        // True when every chunk is full, and also for an empty selection, where 0 == 0 * 2000.
        if (count == selection.chunks.size() * SELECTION_GROWTH) {
            // Reserving room for the whole chunk's pointers here means the push_back at the end
            // cannot allocate. A failure can therefore strike only inside the try, before any game
            // is stored.
            selection.games.reserve(count + SELECTION_GROWTH);
            selection.chunks.push_back(
                std::make_unique<std::uint8_t[]>(SELECTION_GROWTH * blockSize(selection)));
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    // With 2000 games to a chunk, game 4100 goes to slot 100 of the third chunk.
    std::uint8_t* block =
        selection.chunks.back().get() + (count % SELECTION_GROWTH) * blockSize(selection);
    std::memcpy(block, &header, sizeof header);
    std::memcpy(block + GAME_HEADER_SIZE, squares, static_cast<std::size_t>(selection.moves_kept));
    selection.games.push_back(block);
    return true;
}

void truncateSelection(GameSelection& selection, int count)
{
    if (count < 0 || count >= gameCount(selection))
        return;
    selection.games.resize(static_cast<std::size_t>(count));
    // Rounds up to whole chunks: 2500 games keep 2 chunks, 2000 keep 1 and 0 keep none. This
    // restores the relation appendGame tests to decide when a new chunk is due.
    selection.chunks.resize((static_cast<std::size_t>(count) + SELECTION_GROWTH - 1) / SELECTION_GROWTH);
}

void sortSelectionPlain(GameSelection& selection)
{
    const std::size_t length = static_cast<std::size_t>(selection.moves_kept);
    std::sort(selection.games.begin(), selection.games.end(), [length](DatabaseGame a, DatabaseGame b) {
        return std::memcmp(gameMoves(a), gameMoves(b), length) < 0;
    });
}

void sortSelection(GameSelection& selection)
{
    // Squares are below 128: seven bits each keep the byte order, so nine
    // moves make one 63-bit key that most comparisons settle without
    // reading the games; equal keys compare the moves after the ninth.
    constexpr int KEYED = 9;
    // The first condition leaves at least one move for the comparison after the key. The second
    // keeps a move from spilling into the bits of the one before it.
    static_assert(KEYED < MIN_MOVES_KEPT && LAST_SQUARE < 128);
    struct Keyed {
        std::uint64_t key;
        DatabaseGame game;
    };
    std::vector<Keyed> keyed;
    try {
        keyed.reserve(selection.games.size());
    } catch (const std::bad_alloc&) {
        // std::sort works in place, so the plain version still sorts when there is no memory for
        // the keys.
        sortSelectionPlain(selection);
        return;
    }
    for (DatabaseGame game : selection.games) {
        std::uint64_t key = 0;
        for (int i = 0; i < KEYED; ++i)
            key = key << 7 | gameMoves(game)[i];
        keyed.push_back({key, game});
    }
    const std::size_t rest = static_cast<std::size_t>(selection.moves_kept - KEYED);
    std::sort(keyed.begin(), keyed.end(), [rest](const Keyed& a, const Keyed& b) {
        if (a.key != b.key)
            return a.key < b.key;
        return std::memcmp(gameMoves(a.game) + KEYED, gameMoves(b.game) + KEYED, rest) < 0;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        selection.games[i] = keyed[i].game;
}
