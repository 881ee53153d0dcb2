#include "game/review.h"

#include <algorithm>
#include <cmath>

#include "board/rules.h"
#include "engine/engine.h"
#include "engine/master_weights.h"
#include "engine/options.h"
#include "engine/report.h"
#include "engine/session_state.h"

GameReview gameReview;

namespace {

// Below this many empties the line's continuation is solved, above it searched shallowly.
constexpr int CONTINUATION_EXACT = 14;
constexpr int CONTINUATION_DEPTH = 6;
// Discs per unit of the midgame search's value, fitted on real games (docs/review.md).
constexpr double MIDGAME_DISCS_PER_UNIT = 0.24;
// The master search stops at its depth, not at a time: a review is the same from run to run.
constexpr std::int32_t MASTER_MOVE_TIME = 36000;

bool usesMaster(const ReviewSettings& settings) { return settings.master && masterAvailable(); }

int empties(const Position& board) { return 64 - countDiscs(board, BLACK) - countDiscs(board, WHITE); }

bool nobodyMoves(const Position& board) { return mustPass(board, BLACK) && mustPass(board, WHITE); }

// The final difference for colour: the empty squares go to the side with more discs.
int finalDifference(const Position& board, int colour)
{
    const int own = countDiscs(board, colour);
    const int other = countDiscs(board, opponent(colour));
    const int left = 64 - own - other;
    return own > other ? own + left - other : own < other ? own - other - left : 0;
}

// The side to move after colour has moved on board: the opponent unless it must pass.
int nextMover(const Position& board, int colour)
{
    return mustPass(board, opponent(colour)) ? colour : opponent(colour);
}

// The options of one search of the review, and the engine's report cleared
// afterwards, whichever way the search ends.
struct SearchScope {
    Options saved = options;
    std::int32_t savedOpening = game.opening;
    SearchScope(const ReviewSettings& settings, bool scoreEveryMove)
    {
        options.level = usesMaster(settings) ? LEVEL_MASTER : LEVEL_STUDY;
        options.move_time = MASTER_MOVE_TIME;
        game.opening = 0;  // the master level would play an imposed line
        options.exact_depth = settings.exact;
        options.wld_depth = settings.exact;
        options.midgame_depth = settings.depth;
        options.best_move_only = scoreEveryMove ? 0 : 1;
        options.variety = 0;
        options.use_library = 0;
        options.track = 0;
        // One thread: a parallel solver may settle ties between best moves otherwise from run to run.
        options.threads = 1;
    }
    ~SearchScope()
    {
        options = saved;
        game.opening = savedOpening;
        engineReport.valid = 0;
        engineReport.candidate_count = 0;
    }
    SearchScope(const SearchScope&) = delete;
    SearchScope& operator=(const SearchScope&) = delete;
};

const CandidateMove* candidateOf(Square square)
{
    for (int i = 0; i < engineReport.candidate_count; ++i)
        if (engineReport.candidates[i].square == square)
            return &engineReport.candidates[i];
    return nullptr;
}

// Solved and master values are discs already.
int reportedValue(int value, bool inDiscs) { return inDiscs ? value : discsOfMidgameValue(value); }

// One search of board for colour (which can move, at 2 empties or more):
// its best move, that move's value and expected reply.
struct Searched {
    Square best;
    int value;
    Square reply;
};

Searched search(const Position& board, int colour)
{
    chooseMove(board, colour, 60 - empties(board));
    const CandidateMove& chosen = engineReport.candidates[engineReport.chosen];
    return {chosen.square, chosen.value, chosen.reply};
}

// The one empty square left: its move, if colour has it, ends the game.
void valueLastSquare(const Position& board, int colour, ReviewedPosition& result)
{
    const Square only = firstLegalMove(board, FIRST_SQUARE, colour);
    Position after = board;
    playMove(after, only, colour);
    result.best_move = result.line[0] = only;
    result.best_value = result.played_value = finalDifference(after, colour);
    result.exact = result.played_known = true;
    result.depth = 1;
}

void valueSearched(const Position& board, int colour, Square played, const ReviewSettings& settings,
                   ReviewedPosition& result)
{
    result.exact = empties(board) <= settings.exact;
    const bool inDiscs = result.exact || usesMaster(settings);
    {
        const SearchScope scope(settings, !result.exact);
        const Searched best = search(board, colour);
        result.best_move = result.line[0] = best.best;
        result.line[1] = best.reply;
        result.best_value = reportedValue(best.value, inDiscs);
        result.played_value = result.best_value;
        result.played_known = !result.exact || played == best.best;
        if (const CandidateMove* c = candidateOf(played)) {
            result.played_order_class = c->order_class;
            result.played_mobility = c->mobility;
            if (!result.exact && played != best.best && c->value != NO_VALUE)
                result.played_value = reportedValue(c->value, inDiscs);
        }
        result.depth = result.exact ? empties(board) : engineReport.search_depth;
    }
    continueReviewLine(board, colour, settings.master, result.line);
}

ReviewedPosition valuePosition(int i)
{
    const GameReview& r = gameReview;
    const Position& board = r.positions[static_cast<std::size_t>(i)];
    ReviewedPosition result{};
    const bool afterLast = i == r.replayed;
    const Square played = afterLast ? 0 : r.input.moves[static_cast<std::size_t>(i)].square;
    if (afterLast) {
        const int last = r.input.moves[static_cast<std::size_t>(i - 1)].colour;
        result.colour = nextMover(board, last);
    } else {
        result.colour = r.input.moves[static_cast<std::size_t>(i)].colour;
    }
    if (nobodyMoves(board)) {
        result.finished = result.exact = true;
        result.best_value = result.played_value = finalDifference(board, result.colour);
        result.played_known = true;
    } else if (empties(board) < 2) {
        valueLastSquare(board, result.colour, result);
    } else {
        valueSearched(board, result.colour, played, r.settings, result);
    }
    result.done = true;
    return result;
}

// Positions valued: every move's, and the one after the last when the last
// move's value is taken from it (a solved position whose move is not its best).
bool needsPositionAfterLast()
{
    const GameReview& r = gameReview;
    return r.replayed > 0 && empties(r.positions[static_cast<std::size_t>(r.replayed - 1)]) <= r.settings.exact;
}

void replay()
{
    GameReview& r = gameReview;
    Position board = r.input.start;
    r.positions.assign(1, board);
    r.replayed = 0;
    for (const ReviewMoveInput& move : r.input.moves) {
        if (!isPlayableSquare(move.square) || (move.colour != BLACK && move.colour != WHITE)
            || !isLegalMove(board, move.square, move.colour))
            break;
        playMove(board, move.square, move.colour);
        r.positions.push_back(board);
        ++r.replayed;
    }
}

// Moves the old and the new review share from the start.
int sharedMoves(const GameReview& old, const ReviewInput& input, const ReviewSettings& settings)
{
    if (old.settings != settings || old.input.start != input.start)
        return 0;
    const std::size_t n = std::min(old.input.moves.size(), input.moves.size());
    std::size_t k = 0;
    while (k < n && old.input.moves[k] == input.moves[k])
        ++k;
    return static_cast<int>(k);
}

}  // namespace

void continueReviewLine(const Position& board, int colour, bool master, Square line[REVIEW_LINE_LENGTH])
{
    if (!isPlayableSquare(line[0]) || !isLegalMove(board, line[0], colour))
        return;
    Position after = board;
    playMove(after, line[0], colour);
    if (line[1] == 0 || !isLegalMove(after, line[1], opponent(colour)))
        return;
    playMove(after, line[1], opponent(colour));
    const int left = empties(after);
    if (left < 2 || mustPass(after, colour))
        return;
    const ReviewSettings shorter{CONTINUATION_DEPTH, CONTINUATION_EXACT, master};
    const SearchScope scope(shorter, false);
    const Searched next = search(after, colour);
    line[2] = next.best;
    line[3] = next.reply;
}

int discsOfMidgameValue(int value)
{
    return static_cast<int>(std::lround(value * MIDGAME_DISCS_PER_UNIT));
}

void prepareReview(const ReviewInput& input, const ReviewSettings& settings)
{
    GameReview& r = gameReview;
    const int shared = sharedMoves(r, input, settings);
    std::vector<ReviewedPosition> kept = std::move(r.results);
    r.input = input;
    r.settings = settings;
    replay();
    r.results.assign(static_cast<std::size_t>(r.replayed) + 1, ReviewedPosition{});
    // A position keeps its values when the moves up to it, and the move from
    // it, are the same; the one after the last only when all the moves are.
    const int last = shared == r.replayed && static_cast<int>(kept.size()) == r.replayed + 1 ? r.replayed : shared - 1;
    for (int i = 0; i <= last && i < static_cast<int>(std::min(kept.size(), r.results.size())); ++i)
        r.results[static_cast<std::size_t>(i)] = kept[static_cast<std::size_t>(i)];
}

int reviewTotalCount() { return gameReview.replayed + (needsPositionAfterLast() ? 1 : 0); }

int reviewDoneCount()
{
    int done = 0;
    for (int i = 0; i < reviewTotalCount(); ++i)
        done += gameReview.results[static_cast<std::size_t>(i)].done;
    return done;
}

bool reviewComplete() { return reviewDoneCount() == reviewTotalCount(); }

bool reviewStep()
{
    for (int i = 0; i < reviewTotalCount(); ++i) {
        ReviewedPosition& slot = gameReview.results[static_cast<std::size_t>(i)];
        if (!slot.done) {
            slot = valuePosition(i);
            return true;
        }
    }
    return false;
}

bool reviewedMove(int i, ReviewedMove& row)
{
    const GameReview& r = gameReview;
    if (i < 0 || i >= r.replayed)
        return false;
    const ReviewedPosition& p = r.results[static_cast<std::size_t>(i)];
    if (!p.done)
        return false;
    const ReviewMoveInput& move = r.input.moves[static_cast<std::size_t>(i)];
    int value = p.played_value;
    if (!p.played_known) {
        const ReviewedPosition& next = r.results[static_cast<std::size_t>(i + 1)];
        if (!next.done)
            return false;
        value = next.colour == move.colour ? next.best_value : -next.best_value;
    }
    row = ReviewedMove{};
    row.number = i + 1;
    row.colour = move.colour;
    row.move = move.square;
    row.value = value;
    row.best_move = p.best_move;
    row.best_value = p.best_value;
    row.loss = std::max(0, p.best_value - value);
    row.exact = p.exact;
    row.depth = p.depth;
    row.order_class = p.played_order_class;
    row.mobility = p.played_mobility;
    std::copy(std::begin(p.line), std::end(p.line), row.line);
    return true;
}

std::vector<ReviewedMove> reviewTable()
{
    std::vector<ReviewedMove> rows;
    ReviewedMove row;
    for (int i = 0; reviewedMove(i, row); ++i)
        rows.push_back(row);
    return rows;
}

void clearReview() { gameReview = GameReview{}; }

void restoreReview(const ReviewInput& input, const ReviewSettings& settings, const std::vector<ReviewedMove>& rows)
{
    clearReview();
    prepareReview(input, settings);
    GameReview& r = gameReview;
    for (const ReviewedMove& row : rows) {
        const int i = row.number - 1;
        if (i < 0 || i >= r.replayed)
            continue;
        ReviewedPosition& p = r.results[static_cast<std::size_t>(i)];
        p = ReviewedPosition{};
        p.done = p.played_known = true;
        p.exact = row.exact;
        p.colour = row.colour;
        p.depth = row.depth;
        p.best_move = row.best_move;
        p.best_value = row.best_value;
        p.played_value = row.value;
        p.played_order_class = row.order_class;
        p.played_mobility = row.mobility;
        std::copy(std::begin(row.line), std::end(row.line), p.line);
    }
    // The position after the last is needed only to value a move; restored rows have theirs.
    if (r.replayed > 0 && r.results[static_cast<std::size_t>(r.replayed - 1)].done)
        r.results[static_cast<std::size_t>(r.replayed)].done = true;
}
