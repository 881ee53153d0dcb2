/*
 * Answers from a preorder tree of three-byte records by replaying the game so far against it.
 * libraryMove makes sure a section of the right parity is loaded, resets the cursor and walks the
 * recorded moves through findRecord, which only scans forward, so lookups must follow the order of
 * play. The cursor and the orientation are shared state: redirects and symmetric choices turn the
 * orientation during the walk, and its inverse brings the final answer back to the board. A pass,
 * a move outside the tree or an unusable file gives -1, leaving the move to another chooser.
 */
#include "engine/library.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <span>

#include "board/rules.h"
#include "board/search_board.h"
#include "engine/engine_hooks.h"
#include "engine/library_format.h"
#include "engine/midgame_search.h"
#include "engine/opening_book.h"
#include "engine/options.h"
#include "engine/report.h"
#include "engine/session_state.h"
#include "engine/symmetry_tables.h"
#include "engine/tree_arena.h"
#include "files/regular_file.h"

LibrarySection librarySection;
std::vector<std::string> library_fallback_folders;

namespace {

std::int64_t cursor = -1;  // record index; -1 is just before the first record

LibraryRecord recordAt(std::int64_t index) { return libraryRecordAt(librarySection.bytes, index); }

void poll() { engineHooks.pollDuringSearch(); }

struct FileCloser {
    std::FILE* file;
    ~FileCloser()
    {
        if (file)
            std::fclose(file);
    }
};

std::FILE* openLibraryFile()
{
    if (std::FILE* file = openRegularStream(LIBRARY_FILE_NAME))
        return file;
    for (const std::string& folder : library_fallback_folders)
        if (std::FILE* file = openRegularStream((folder + '/' + LIBRARY_FILE_NAME).c_str()))
            return file;
    return nullptr;
}

bool readSection(int colour)
{
    FileCloser in{openLibraryFile()};
    if (!in.file)
        return false;
    std::uint8_t headerBytes[LIBRARY_HEADER_SIZE];
    LibraryHeader header{};
    if (std::fread(headerBytes, 1, sizeof headerBytes, in.file) != sizeof headerBytes
        || !readLibraryHeader(headerBytes, header))
        return false;
    const bool first = colour == game.first_to_move;
    // Widened to 64 bits so that offset + size cannot wrap: two large 32-bit fields could
    // otherwise add up to a small number and pass the bounds check.
    const std::uint64_t offset = first ? header.first_offset : header.second_offset;
    const std::uint64_t size = first ? header.first_size : header.second_size;
    // The section must be of a size the format can mean and lie inside the
    // file before anything is allocated for it.
    if (size > LIBRARY_MAX_SECTION_SIZE || std::fseek(in.file, 0, SEEK_END) != 0)
        return false;
    const long fileSize = std::ftell(in.file);
    if (fileSize < 0 || offset + size > static_cast<std::uint64_t>(fileSize)
        || std::fseek(in.file, static_cast<long>(offset), SEEK_SET) != 0)
        return false;
    librarySection.bytes.resize(size);
    if (std::fread(librarySection.bytes.data(), 1, size, in.file) != size)
        return false;
    librarySection.loaded = true;
    return true;
}

bool sectionServes(int moveNumber)
{
    // The first record's depth is the ply of the computer's first answer, 0 in the first-player
    // section and 1 in the other. Without passes the computer keeps moving at plies of that
    // parity, so ply 7 needs a section starting with 1.
    return librarySection.loaded && !librarySection.bytes.empty() && librarySection.bytes[0] == moveNumber % 2;
}

// The computer's own earlier move q at ply i against the answer v found for
// it; on a match orientation follows the symmetric way it was played.
bool ownMoveMatches(int v, Square& key, int ply, Square q)
{
    int count = 1;
    if (isAlternatives(v)) {
        count = v - LIBRARY_ALTERNATIVES;
        v = findRecord(key, ply);
    }
    for (int a = 0; a < count; ++a) {
        int bits = 0;
        // For 197 = 192 + 5 the next record holds the square, and its diagonal and half-turn
        // images match too. A plain answer leaves bits at 0 and is compared only as it stands.
        if (isSymmetricChoice(v)) {
            bits = v - LIBRARY_SYMMETRIC;
            v = findRecord(key, ply);
        }
        if (isAnswer(v)) {
            for (const LibraryChoiceBit& choice : LIBRARY_CHOICE_BITS) {
                const Symmetry composed = SYMMETRY_COMPOSE[orientation][choice.symmetry];
                if ((bits & choice.bit) && v == transformSquare(q, composed)) {
                    orientation = composed;
                    return true;
                }
            }
            if (v == transformSquare(q, orientation))
                return true;
        }
        // Records below the rejected alternative are deeper than ply, so this skips its whole
        // subtree and lands on the next alternative.
        v = findRecord(key, ply);
    }
    return false;
}

// Walks the game's moves; the value of the computer's answer at ply m, or
// -1 when the game left the tree or somebody passed.
int walkGame(int m, int me, Square& key)
{
    int v = 0;
    if (me == game.first_to_move) {
        key = LIBRARY_ROOT_KEY;
        v = findRecord(key, 0);
    }
    for (int i = 0; i < m; ++i) {
        const MoveRecord& entry = game.record[i];
        if (entry.square == 0 || (i > 0 && game.record[i - 1].colour == entry.colour))
            return -1;
        // A lookup that finds nothing leaves v at 0 without stopping here: the computer's next
        // move then fails the test below, or 0 is returned if this was the last move.
        if (entry.colour == opponent(me)) {
            key = transformSquare(entry.square, orientation);
            v = findRecord(key, i + 1);
        } else if (entry.colour == me) {
            if (v == 0 || !ownMoveMatches(v, key, i, entry.square))
                return -1;
        } else {
            return -1;
        }
        poll();
    }
    // The computer is to move again after its own move, so the opponent has passed, which the tree
    // cannot express.
    if (m > 0 && game.record[m - 1].colour == me)
        return -1;
    return v;
}

// The library's answer: one of the alternatives when the entry has several
// (the variety option decides how far down it may go), then the symmetric
// way to play it when the entry asks for one.
int chooseAnswer(int v, Square& key, int m)
{
    if (isAlternatives(v)) {
        const int n = v - LIBRARY_ALTERNATIVES;
        if (n == 0)
            return 0;
        int skip = 0;
        if (options.variety >= 2)
            skip = std::rand() % (options.variety == 3 ? n : std::min(2, n));
        // A symmetric choice takes two records, its code and its answer, so skipping it needs a
        // second lookup. With n = 5, variety 2 skips 0 or 1 alternatives, variety 3 skips 0 to 4,
        // and lower settings take the first.
        for (int s = 0; s < skip; ++s)
            if (isSymmetricChoice(findRecord(key, m)))
                findRecord(key, m);
        v = findRecord(key, m);
    }
    if (isSymmetricChoice(v)) {
        const int bits = v - LIBRARY_SYMMETRIC;
        Symmetry list[4] = {IDENTITY};
        int length = 1;
        for (const LibraryChoiceBit& choice : LIBRARY_CHOICE_BITS)
            if (bits & choice.bit)
                list[length++] = choice.symmetry;
        // The answer keeps its library square; turning the orientation is what makes the inverse
        // in libraryMove yield the symmetric move. Code 197 gives a list of three, identity
        // included.
        if (options.variety >= 1)
            orientation = SYMMETRY_COMPOSE[orientation][list[std::rand() % length]];
        v = findRecord(key, m);
    }
    return v;
}

// The opponent's reply after the move: from a short search when the tree has none.
Square searchedReply(int m, Square move)
{
    // The result is read from engineReport.candidates, so this has to run before libraryMove
    // clears them for its own answer.
    resetArena();
    rootPass(m, 4, PASS_FIRST);
    resetArena();
    for (int i = 0; i < engineReport.candidate_count; ++i)
        if (engineReport.candidates[i].square == move)
            return engineReport.candidates[i].reply;
    return 0;
}

}  // namespace

void releaseLibrarySection()
{
    librarySection.bytes.clear();
    librarySection.bytes.shrink_to_fit();
    librarySection.loaded = false;
}

bool loadLibrarySection(int colour)
{
    releaseLibrarySection();
    if (readSection(colour))
        return true;
    // A short read leaves bytes already resized, so they are dropped here.
    releaseLibrarySection();
    return false;
}

int findRecord(Square& key, int depth)
{
    const std::int64_t end = static_cast<std::int64_t>(librarySection.bytes.size() / LIBRARY_RECORD_SIZE);
    if (cursor < end)
        ++cursor;
    for (;; ++cursor) {
        const LibraryRecord r = recordAt(cursor);
        // In preorder, a shallower record means the subtree being searched is finished, so a match
        // further on would belong to another line.
        if (r.depth == LIBRARY_END_DEPTH || r.depth < depth) {
            if (cursor > end)
                cursor = end;
            return 0;
        }
        if (r.depth != depth || r.key != key)
            continue;
        if (!isRedirect(r.value))
            return r.value;
        // The scan goes on from here with the turned key, so the target must lie later in the
        // section. The caller's key changes too, keeping its later lookups at this depth on the
        // target.
        key = transformSquare(key, r.value);
        orientation = SYMMETRY_COMPOSE[orientation][r.value];
    }
}

int libraryMove(int moveNumber)
{
    const int m = moveNumber;
    if (engineReport.phase == 3) {
        releaseLibrarySection();
        return -1;
    }
    if (!game.record || m < 0 || m >= RECORD_SIZE)
        return -1;
    const int me = engineReport.me;
    orientation = startOrientation();
    poll();
    if (!sectionServes(m) && !loadLibrarySection(me))
        return -1;
    poll();

    cursor = -1;
    Square key = 0;
    int v = walkGame(m, me, key);
    if (v <= 0)
        return -1;
    v = chooseAnswer(v, key, m);
    if (!isAnswer(v))
        return -1;

    // The cursor still rests on the chosen answer, so the record after it is its first
    // continuation. At m = 3 the opponent replies at ply 4 and the computer answers at ply 5,
    // hence depth m + 2; another depth means no reply is stored.
    const LibraryRecord next = recordAt(cursor + 1);
    const Symmetry back = SYMMETRY_INVERSE[orientation];
    Square reply = next.depth == m + 2 ? transformSquare(next.key, back) : 0;
    poll();
    const Square move = transformSquare(v, back);
    // A damaged file must not make the game play an impossible move.
    if (!isPlayableSquare(move) || !isLegalMove(searchBoard, move, me))
        return -1;
    if (!isPlayableSquare(reply))
        reply = 0;
    if (reply == 0)
        reply = searchedReply(m, move);

    std::memset(engineReport.candidates, 0, sizeof engineReport.candidates);
    engineReport.candidate_count = 1;
    engineReport.search_depth = 1;
    engineReport.order[0] = 0;
    CandidateMove& chosen = engineReport.candidates[0];
    chosen.square = move;
    chosen.reply = reply;
    chosen.kind = KIND_LIBRARY;
    return 0;
}
