/*
 * Keeps the game in memory as a board and a record of moves, with move_count as the cursor between
 * them: entries before it are on the board, entries from it on are moves that can be redone.
 * Playing writes the entry at the cursor together with its flips, and undoing or redoing replays
 * those stored flips instead of searching for them again. newGame comes first, as it allocates the
 * record and builds the board tables; release gives both up. Drawing, clock and messages go
 * through sessionHooks. Playing, undoing and redoing single moves leave side_to_move to the
 * caller.
 */
#include "game/session.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "board/rules.h"
#include "board/search_board.h"
#include "engine/engine_init.h"
#include "engine/options.h"
#include "game/session_hooks.h"
#include "lang/ids.h"

namespace {

// Set only after a successful build, so a failed one is tried again by the next newGame; release
// resets it.
bool boardTablesBuilt = false;

void clearEntriesFrom(int first)
{
    for (int i = first; i < RECORD_SIZE; ++i)
        clearEntry(game.record[i]);
}

// flip_count may exceed the flips stored, as applyAndRecordFlips goes on counting when the array
// is full; loops over flips must use this bound.
int recordedFlips(const MoveRecord& entry)
{
    return entry.flip_count < 0 ? 0 : entry.flip_count > MAX_RECORDED_FLIPS ? MAX_RECORDED_FLIPS : entry.flip_count;
}

// Bounded by the board itself, whatever the border cells of a loaded game hold.
bool holds(int cell, int value) { return isPlayableSquare(cell) && game.position[cell] == value; }

void setCell(Square square, int value, bool redraw)
{
    game.position[square] = static_cast<std::int8_t>(value);
    if (redraw)
        sessionHooks.redrawSquare(square);
}

void stopAnimationIfOn()
{
    if (options.animate)
        sessionHooks.stopAnimation();
}

// Counts the board as it stands, so it must follow applyAndRecordFlips.
void recordCounts(MoveRecord& entry, int colour)
{
    entry.discs = countDiscs(game.position, colour);
    entry.frontier = countFrontierDiscs(game.position, colour);
}

// Thinking time of the move in tenths; the human's first move of a game is
// not timed.
std::int32_t timeMove(int colour)
{
    // playMoveAt sets in_progress only after this call, which is how the first move is recognised.
    // A first move by the computer is timed.
    if (!game.in_progress && colour != game.computer_colour)
        return 0;
    // Milliseconds to tenths, rounded down: 2345 ms gives 23.
    const auto t = static_cast<std::int32_t>((sessionHooks.nowMs() - game.turn_start) / 100);
    sessionHooks.resetSubSecondCounter();
    game.clock[colour] += t;
    return t;
}

// The report belongs to the board before the move, so this has to be asked before the disc is
// placed; afterwards searchBoard no longer equals the position.
bool reportAnalysedThisPosition(int colour)
{
    return engineReport.valid && engineReport.candidate_count > 0 && engineReport.colour == colour
        && searchBoard == game.position;
}

int reportCount() { return engineReport.candidate_count < MAX_CANDIDATES ? engineReport.candidate_count : MAX_CANDIDATES; }

void commentOnMove(int colour, Square square)
{
    for (int i = 0; i < reportCount(); ++i) {
        const CandidateMove& c = engineReport.candidates[i];
        if (c.square == square && c.value != NO_VALUE) {
            sessionHooks.showMoveComment(colour, c.kind, c.value);
            return;
        }
    }
}

// Copies the report's candidates, best first, into the entry.
void keepAnalysis(MoveRecord& entry, int colour, Square square)
{
    commentOnMove(colour, square);
    const int count = reportCount();
    // When memory runs out the entry is left without analysis and the error is reported, but the
    // move itself is still played.
    if (resizeCandidates(entry, count) != 0) {
        entry.search_depth = 0;
        entry.played_index = -1;
        sessionHooks.reportError(ERROR_MEMORY);
        return;
    }
    entry.search_depth = engineReport.search_depth;
    entry.played_index = -1;
    for (int k = 0; k < count; ++k) {
        // order[k] is the index of the k-th best candidate. With order 2, 0, 1 and the played move
        // in candidates[0], played_index becomes 1. An index out of range leaves its place zeroed,
        // and a move not found leaves played_index at -1.
        const int from = engineReport.order[k];
        if (from < 0 || from >= count)
            continue;
        entry.candidates[k] = engineReport.candidates[from];
        if (entry.candidates[k].square == square && entry.played_index < 0)
            entry.played_index = k;
    }
}

// A pass takes no entry in the record and does not move the cursor. Returns 1 when the opponent
// cannot move either, which ends the game. That colour itself has no move is for the caller to
// know.
int playPass(int colour)
{
    sessionHooks.showTurnMarker(colour, false);
    game.hint_square = 0;
    sessionHooks.announcePass(colour, game.two_players != 0, colour == game.computer_colour);
    if (mustPass(game.position, opponent(colour))) {
        game.game_over = 1;
        return 1;
    }
    return 0;
}

void playMoveAt(int colour, Square square)
{
    sessionHooks.showTurnMarker(colour, false);
    game.hint_square = 0;
    const std::int32_t t = timeMove(colour);

    MoveRecord& entry = game.record[game.move_count];
    // The entry at the cursor may be a move taken back earlier. Playing the same move again keeps
    // it and the redo tail behind it; a different move clears them all, since they followed from
    // another position.
    if (entry.colour != colour || entry.square != square) {
        if (entry.colour != 0)
            clearEntriesFrom(game.move_count);
        entry.colour = colour;
        entry.square = square;
        entry.time_used = t;
        entry.played_index = -1;
    }
    // Must come before the flips are applied, while the board is still the one the engine
    // searched.
    if (reportAnalysedThisPosition(colour))
        keepAnalysis(entry, colour, square);

    // Writes into the entry at move_count, so the cursor may advance only after this and the
    // counts.
    applyAndRecordFlips(square, colour, true);
    recordCounts(entry, colour);
    game.move_count += 1;
    game.in_progress = 1;
    // Only a full record ends the game here; a position where neither side can move is noticed
    // when a pass is played.
    if (game.move_count == RECORD_SIZE)
        game.game_over = 1;

    sessionHooks.redrawCounters();
    sessionHooks.refreshViews(false);
    if (options.sync)
        sessionHooks.databaseRefresh();
    if (colour == game.computer_colour && options.beep)
        sessionHooks.beep();
}

// The source needs no terminator within limit. At most 79 bytes are copied and the rest is zeroed,
// so the title always ends inside its field.
void copyTitle(char (&to)[80], const char* from, std::size_t limit)
{
    std::size_t n = 0;
    while (n < limit && n < sizeof to - 1 && from[n] != '\0')
        ++n;
    std::memcpy(to, from, n);
    std::memset(to + n, 0, sizeof to - n);
}

}  // namespace

// The entry owns its candidate list: overwriting an entry without this would leak it.
void clearEntry(MoveRecord& entry)
{
    std::free(entry.candidates);
    entry = MoveRecord{};
}

// The old list is freed in every case, so pointers into it are invalid afterwards. On failure the
// entry is left with no list and a count of 0. A new list starts zeroed.
int resizeCandidates(MoveRecord& entry, int count)
{
    std::free(entry.candidates);
    entry.candidates = nullptr;
    entry.candidate_count = 0;
    if (count <= 0)
        return 0;
    auto* list = static_cast<CandidateMove*>(std::calloc(static_cast<std::size_t>(count), sizeof(CandidateMove)));
    if (!list)
        return ERROR_MEMORY;
    entry.candidates = list;
    entry.candidate_count = count;
    return 0;
}

// Returns 0 or the code of the first step that failed. It does not set side_to_move or the title;
// loadMoveList does that for itself.
int newGame()
{
    game.position = INITIAL_POSITION;
    game.move_count = 0;
    game.game_over = 0;
    game.in_progress = 0;
    sessionHooks.clearThinking();

    // Changes the option itself, so the computer's moves stay silent until something turns it on
    // again.
    options.beep = 0;

    if (game.record) {
        clearEntriesFrom(0);
    } else {
        // Zeroed entries count as unused: colour 0 tells playMoveAt that there is no redo tail,
        // and the null list can be freed.
        game.record = static_cast<MoveRecord*>(std::calloc(RECORD_SIZE, sizeof(MoveRecord)));
        if (!game.record)
            return ERROR_MEMORY;
    }

    engineReport = EngineReport{};
    game.hint_square = 0;
    for (std::int32_t& used : game.clock)
        used = 0;
    sessionHooks.resetSubSecondCounter();

    std::srand(static_cast<unsigned>(std::time(nullptr)));

    if (!boardTablesBuilt) {
        if (const int code = buildBoardTables())
            return code;
        boardTablesBuilt = true;
    }
    return ensureEngineBuffers();
}

void stampNewGame()
{
    const std::time_t now = std::time(nullptr);
    const char* text = std::ctime(&now);
    // The cleared field and the copy of one byte less guarantee a terminator; if ctime gives no
    // text, the date stays empty.
    std::memset(game.date, 0, sizeof game.date);
    if (text)
        std::strncpy(game.date, text, sizeof game.date - 1);
    std::memset(game.title, 0, sizeof game.title);
    game.saved = 0;
    game.version_major = 3;
    game.version_minor = 5;
    game.rev_path = "partie.rev";
    game.lst_path = "partie.lst";
}

void release()
{
    // The candidate lists have to go first, since the entries are the only way to reach them.
    if (game.record)
        clearEntriesFrom(0);
    releaseEngine();
    boardTablesBuilt = false;
    std::free(game.record);
    game.record = nullptr;
}

// Square 0 means a pass, and only a pass can return 1. A square that is occupied or off the board
// is ignored with 0, as if played. Whether the move flips anything is not tested here, so the
// caller must have checked that it is legal.
int play(int colour, Square square)
{
    if (square == 0)
        return playPass(colour);
    if (!game.record || game.move_count >= RECORD_SIZE || !isPlayableSquare(square)
        || game.position[square] != EMPTY)
        return 0;
    playMoveAt(colour, square);
    return 0;
}

void applyAndRecordFlips(Square square, int colour, bool redraw)
{
    if (!game.record || game.move_count >= RECORD_SIZE || !isPlayableSquare(square))
        return;
    MoveRecord& entry = game.record[game.move_count];
    stopAnimationIfOn();
    setCell(square, colour, redraw);

    const int other = opponent(colour);
    // With animation on, the flipped cells are not redrawn one by one: the animation started at
    // the end receives them instead. The new disc is drawn at once either way.
    const bool redrawNow = redraw && !options.animate;
    int count = 0;
    for (int step : DIRECTIONS) {
        // Walks over the opposing discs to the first cell that is not one. With two of them at
        // square + step and square + 2 * step and an own disc behind, end stops at square + 3 *
        // step and both are flipped, the farther first. An empty or border cell there flips
        // nothing, and an own disc right beside the square leaves the inner loop empty.
        int end = square + step;
        while (holds(end, other))
            end += step;
        if (!holds(end, colour))
            continue;
        for (int cell = end - step; cell != square; cell -= step) {
            setCell(cell, colour, redrawNow);
            if (count < MAX_RECORDED_FLIPS)
                entry.flips[count] = static_cast<std::uint8_t>(cell);
            ++count;
        }
    }
    entry.flip_count = count;
    if (redraw && options.animate)
        sessionHooks.startFlipAnimation(entry.flips, recordedFlips(entry));
}

// Only the board and the cursor go back; the entry stays in the record, which is what lets redoOne
// play it again.
void undoOne(bool redraw)
{
    stopAnimationIfOn();
    if (!game.record || game.move_count < 1)
        return;
    const MoveRecord& entry = game.record[game.move_count - 1];
    if (!isPlayableSquare(entry.square))
        return;
    setCell(entry.square, EMPTY, redraw);
    for (int i = 0; i < recordedFlips(entry); ++i)
        if (isPlayableSquare(entry.flips[i]))
            setCell(entry.flips[i], opponent(entry.colour), redraw);
    game.move_count -= 1;
    // A game that had ended is running again once a move is taken back.
    if (game.game_over) {
        game.game_over = 0;
        game.in_progress = 1;
    }
}

void redoOne(bool redraw)
{
    if (!game.record || game.move_count >= RECORD_SIZE)
        return;
    const MoveRecord& entry = game.record[game.move_count];
    // A cleared entry has no playable square, which marks the end of the moves that can be redone.
    if (!isPlayableSquare(entry.square))
        return;
    stopAnimationIfOn();
    setCell(entry.square, entry.colour, redraw);
    for (int i = 0; i < recordedFlips(entry); ++i)
        if (isPlayableSquare(entry.flips[i]))
            setCell(entry.flips[i], entry.colour, redraw);
    game.move_count += 1;
    // The end is worked out afresh from the board, because undoOne has reset game_over.
    game.game_over = game.move_count >= RECORD_SIZE
        || (mustPass(game.position, WHITE) && mustPass(game.position, BLACK));
}

// Goes back to the last move of the side to move, so the same side is to move again. If the
// opponent moved several times in a row, all those moves go too: with black to move after B W B W
// W, i stops at 2 and three moves are undone, leaving B W. If the side has not moved yet, nothing
// changes.
void takeBackTurn()
{
    if (!game.record)
        return;
    const int own = game.side_to_move;
    int i = game.move_count - 1;
    while (i >= 0 && game.record[i].colour == opponent(own))
        --i;
    if (i < 0 || game.record[i].colour != own)
        return;
    for (int undo = game.move_count - i; undo > 0; --undo)
        undoOne(true);
    // The report described a position that is no longer on the board.
    engineReport.candidate_count = 0;
}

void takeBackOne()
{
    if (!game.record || game.move_count < 1)
        return;
    const MoveRecord& entry = game.record[game.move_count - 1];
    if (entry.square == 0)
        return;
    // The side to move is taken from the entry and not by switching sides, which stays right when
    // a pass lay between two moves.
    const int mover = entry.colour;
    undoOne(true);
    game.side_to_move = mover;
    engineReport.candidate_count = 0;
}

// Starts a new game and replays the list without drawing. Passes need not be in the list, as they
// are found from the board. The first unplayable or illegal square ends the replay, and the moves
// before it are kept.
int loadMoveList(const MoveListRecord& list)
{
    if (const int code = newGame())
        return code;
    stampNewGame();
    int side = game.side_to_move = game.first_to_move;
    for (int i = 0; i < RECORD_SIZE && !mustPass(game.position, side); ++i) {
        const Square s = list.moves[i];
        if (!isPlayableSquare(s) || !isLegalMove(game.position, s, side))
            break;
        MoveRecord& entry = game.record[game.move_count];
        entry.colour = side;
        entry.square = s;
        entry.played_index = -1;
        applyAndRecordFlips(s, side, false);
        recordCounts(entry, side);
        // Tested after the flips. The turn stays with the same side when the opponent has no move;
        // if that side has none either, the loop ends and game_over is set below.
        if (!mustPass(game.position, opponent(side)))
            side = opponent(side);
        game.move_count += 1;
    }
    game.side_to_move = side;
    game.game_over = mustPass(game.position, side);
    game.in_progress = !game.game_over;
    copyTitle(game.title, list.title, sizeof list.title);
    return 0;
}

bool opensWithLegalMove(const MoveListRecord& list)
{
    const Square s = list.moves[0];
    return isPlayableSquare(s) && isLegalMove(INITIAL_POSITION, s, game.first_to_move);
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Past what may stand between two pairs: white space, commas, semicolons
// and move numbers ("12." or "12...").
std::size_t skipSeparators(std::string_view text, std::size_t at)
{
    while (at < text.size()) {
        if (std::string_view(" \t\r\n,;").find(text[at]) != std::string_view::npos) {
            ++at;
            continue;
        }
        std::size_t end = at;
        // Digits count as a move number only with a dot after them: in "12. f5" the number and
        // dots are skipped, while digits without a dot are left for the caller to read.
        while (end < text.size() && isDigit(text[end]))
            ++end;
        if (end == at || end == text.size() || text[end] != '.')
            break;
        while (end < text.size() && text[end] == '.')
            ++end;
        at = end;
    }
    return at;
}

}  // namespace

// Takes two characters at a time: "1. f5 d6" gives f5 and d6. Pairs are not checked here,
// loadMoveList stops at one that is no legal move. A single character left at the end is dropped
// and unused places stay 0.
MoveListRecord parsePastedMoves(std::string_view text)
{
    MoveListRecord list{};
    std::size_t at = skipSeparators(text, 0);
    for (int i = 0; i < RECORD_SIZE && at + 2 <= text.size(); ++i) {
        list.moves[i] = static_cast<std::uint8_t>(squareFromName(text.substr(at, 2)));
        at = skipSeparators(text, at + 2);
    }
    return list;
}

std::string moveListText()
{
    std::string text;
    // Stops at the cursor, so moves taken back are left out.
    for (int i = 0; game.record && i < game.move_count; ++i)
        text += squareName(game.record[i].square);
    return text;
}

void transform(int kind)
{
    if (kind < ROTATE_180 || kind > ANTI_DIAGONAL || !game.record)
        return;
    const Symmetry symmetry = kind;
    transformPosition(game.position, symmetry);
    // Covers the whole record and not just the played moves, since undo and redo put the stored
    // squares on the turned board.
    for (int i = 0; i < RECORD_SIZE; ++i) {
        MoveRecord& entry = game.record[i];
        if (entry.square == 0)
            continue;
        entry.square = transformSquare(entry.square, symmetry);
        for (int f = 0; f < recordedFlips(entry); ++f)
            entry.flips[f] = static_cast<std::uint8_t>(transformSquare(entry.flips[f], symmetry));
        for (int c = 0; c < entry.candidate_count; ++c) {
            entry.candidates[c].square = transformSquare(entry.candidates[c].square, symmetry);
            entry.candidates[c].reply = transformSquare(entry.candidates[c].reply, symmetry);
        }
    }
    game.hint_square = transformSquare(game.hint_square, symmetry);
    // The report's squares still belong to the old orientation, so it is emptied rather than
    // turned.
    engineReport.candidate_count = 0;
    sessionHooks.clearPrediction();
    sessionHooks.refreshViews(true);
    if (options.sync)
        sessionHooks.databaseFollow();
}

// Empty squares go to the winner: 30 to 28 with 6 empty becomes 36 to 28. On a tie they are given
// to nobody.
FinalScore finalScore()
{
    FinalScore score{countDiscs(game.position, BLACK), countDiscs(game.position, WHITE)};
    const int empties = countDiscs(game.position, EMPTY);
    if (score.black > score.white)
        score.black += empties;
    else if (score.white > score.black)
        score.white += empties;
    return score;
}

// The handicap counts for the human: 34 to 30 for the computer with a handicap of 4 is a draw.
GameOutcome judgeAgainstComputer(const FinalScore& score)
{
    const int computer = game.computer_colour == BLACK ? score.black : score.white;
    const int human = (game.computer_colour == BLACK ? score.white : score.black) + game.handicap;
    return computer > human ? OUTCOME_COMPUTER_WINS : computer < human ? OUTCOME_HUMAN_WINS : OUTCOME_DRAW;
}
