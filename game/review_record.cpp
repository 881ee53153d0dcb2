/*
 * Carries review results between the review's rows and the move record of the game in memory.
 * Storing replaces an entry's candidate list with one packed candidate; reading unpacks it through
 * entryReview, on which the restoring of a whole review rests. The game to review is found by
 * rewinding the current board to the first move and then listing the recorded moves forward from
 * there.
 */
#include "game/review_record.h"

#include <algorithm>

#include "engine/report.h"
#include "game/session.h"

namespace {

bool recordedMove(const MoveRecord& entry)
{
    return isPlayableSquare(entry.square) && (entry.colour == BLACK || entry.colour == WHITE);
}

const CandidateMove* playedCandidate(const MoveRecord& entry)
{
    // An entry whose move was not among its candidates has played_index -1 and gives null here.
    if (entry.candidate_count <= 0 || !entry.candidates || entry.played_index < 0
        || entry.played_index >= entry.candidate_count)
        return nullptr;
    return &entry.candidates[entry.played_index];
}

void storeRow(MoveRecord& entry, const ReviewedMove& row)
{
    // The move must match before resizeCandidates runs, since that frees the entry's earlier
    // analysis.
    if (entry.square != row.move || entry.colour != row.colour || resizeCandidates(entry, 1) != 0)
        return;
    // The clamp to at least 1 keeps the sum above the mark, which entryReview tests: depth 10 is
    // stored as 74 and read back as 10.
    entry.search_depth = REVIEW_DEPTH_MARK + std::clamp(row.depth, 1, 60);
    entry.played_index = 0;
    CandidateMove& c = entry.candidates[0];
    c.square = row.move;
    c.discs_after = entry.discs;
    c.frontier_after = entry.frontier;
    c.order_class = row.order_class;
    c.mobility = row.mobility;
    c.value = row.value;
    c.kind = row.exact ? KIND_EXACT : KIND_HEURISTIC;
    c.reply = row.best_move == row.move ? 0 : row.best_move;
    c.reply_info = std::min(row.loss, 127);
}

}  // namespace

bool entryReview(const MoveRecord& entry, EntryReview& out)
{
    const CandidateMove* c = playedCandidate(entry);
    if (!recordedMove(entry) || !c || entry.search_depth <= REVIEW_DEPTH_MARK || c->value == NO_VALUE)
        return false;
    out = {c->value, std::max(0, c->reply_info), c->reply ? c->reply : entry.square, c->kind == KIND_EXACT,
           entry.search_depth - REVIEW_DEPTH_MARK};
    return true;
}

int shownSearchDepth(const MoveRecord& entry)
{
    return entry.search_depth > REVIEW_DEPTH_MARK ? entry.search_depth - REVIEW_DEPTH_MARK : entry.search_depth;
}

bool startOfRecord(Position& start)
{
    start = game.position;
    // Goes from the last move to the first, because an entry's flips fit only the board as it
    // stood right after that move. On failure start is left partly rewound.
    for (int i = game.move_count - 1; i >= 0; --i) {
        const MoveRecord& entry = game.record[i];
        if (!recordedMove(entry) || start[entry.square] != entry.colour)
            return false;
        start[entry.square] = EMPTY;
        for (int k = 0; k < entry.flip_count && k < MAX_RECORDED_FLIPS; ++k) {
            if (!isPlayableSquare(entry.flips[k]) || start[entry.flips[k]] != entry.colour)
                return false;
            start[entry.flips[k]] = static_cast<std::int8_t>(opponent(entry.colour));
        }
    }
    return true;
}

ReviewInput reviewInputOfGame()
{
    ReviewInput input;
    if (!game.record || !startOfRecord(input.start))
        return input;
    // Bounded by the record and not by move_count, so that moves taken back are listed too.
    for (int i = 0; i < RECORD_SIZE && recordedMove(game.record[i]); ++i)
        input.moves.push_back({game.record[i].square, game.record[i].colour});
    return input;
}

void storeReviewInRecord(const std::vector<ReviewedMove>& rows)
{
    for (const ReviewedMove& row : rows)
        if (row.number >= 1 && row.number <= RECORD_SIZE)
            storeRow(game.record[row.number - 1], row);
}

std::vector<ReviewedMove> reviewRowsOfRecord()
{
    std::vector<ReviewedMove> rows;
    EntryReview kept;
    for (int i = 0; game.record && i < RECORD_SIZE && entryReview(game.record[i], kept); ++i) {
        const MoveRecord& entry = game.record[i];
        const CandidateMove& c = entry.candidates[entry.played_index];
        ReviewedMove row{};
        row.number = i + 1;
        row.colour = entry.colour;
        row.move = entry.square;
        row.value = kept.value;
        row.best_move = kept.best;
        row.loss = kept.loss;
        // The best value is not stored but rebuilt: a move worth -2 with a loss of 6 gives 4.
        row.best_value = kept.value + kept.loss;
        row.exact = kept.exact;
        row.depth = kept.depth;
        row.order_class = c.order_class;
        row.mobility = c.mobility;
        // Only the first move of the best line is kept in the record; the others stay 0 from the
        // row's initialisation.
        row.line[0] = kept.best;
        rows.push_back(row);
    }
    return rows;
}

void restoreReviewOfGame(const ReviewSettings& settings)
{
    const std::vector<ReviewedMove> rows = reviewRowsOfRecord();
    // Without rows the review is cleared, so that one of an earlier game does not remain.
    if (rows.empty()) {
        clearReview();
        return;
    }
    restoreReview(reviewInputOfGame(), settings, rows);
}
