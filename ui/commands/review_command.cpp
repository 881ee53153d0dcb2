/*
 * Runs the review of the game in memory step by step, storing and showing the rows after each
 * step. reviewGame first settles the table: it is restored when the game differs from the one last
 * reviewed, then prepared for the present input and settings. The loop runs under ReviewScope,
 * which holds the turn state for the search and resets it on the way out; held input is released
 * only after that.
 */
#include "ui/commands/review_command.h"

#include "engine/report.h"
#include "game/review.h"
#include "game/review_record.h"
#include "game/session.h"
#include "game/session_hooks.h"
#include "game/strong_analysis.h"
#include "lang/ids.h"
#include "platform/language_module.h"
#include "ui/common/ui_resources.h"
#include "ui/main/status_bar.h"
#include "ui/turn/search_input.h"
#include "ui/turn/turn_cycle.h"
#include "ui/turn/turn_state.h"
#include "ui/windows/graph_window.h"
#include "ui/windows/review_window.h"
#include "ui/windows/tool_window.h"

ReviewSettings reviewCommandSettings;

namespace {

// thinking, reviewing and the progress text are cleared however the review ends.
struct ReviewScope {
    ReviewScope() {
        turn.thinking = true;
        turn.reviewing = true;
        turn.ponder_hit = false;
        searchStarting();
    }
    // Runs on completion and on an abandoned search alike. A thinking flag left set would make the
    // next reviewGame return at once.
    ~ReviewScope() {
        turn.thinking = false;
        turn.reviewing = false;
        statusShowProgress(QString());
        statusShowThinking(false);
        engineReport.candidate_count = 0;
    }
    ReviewScope(const ReviewScope&) = delete;
    ReviewScope& operator=(const ReviewScope&) = delete;
};

// The first number is the step under way, not the steps done: with 3 of 10 done the text gets 4
// and 10.
void showProgress() {
    const QString format = loadFormat(TEXT_REVIEW_PROGRESS, "dd");
    statusShowProgress(QString::asprintf(format.toUtf8().constData(), reviewDoneCount() + 1,
                                         std::max(1, reviewTotalCount())));
}

// The rows found so far go into the record, and the views that show them follow.
void publish() {
    storeReviewInRecord(reviewTable());
    reviewRefresh();
    if (windows.graph)
        windows.graph->update();
}

}  // namespace

bool gameHasMoves() {
    return game.record && game.record[0].square != 0;
}

void reviewGame(QWidget*) {
    if (turn.busy || turn.thinking || turnMessageQueued() || !gameHasMoves())
        return;
    openToolWindow(REVIEW_CLASS);
    // Another game (an opened file, a new game) starts from what its record keeps.
    const ReviewInput input = reviewInputOfGame();
    // A copy, so that the strong analysis setting of the moment does not alter the command's own
    // settings.
    ReviewSettings settings = reviewCommandSettings;
    settings.master = strongAnalysisOn();
    if (gameReview.input.start != input.start || gameReview.input.moves != input.moves)
        restoreReviewOfGame(settings);
    prepareReview(input, settings);
    publish();
    {
        const ReviewScope scope;
        try {
            while (!reviewComplete()) {
                showProgress();
                reviewStep();
                publish();
            }
        } catch (const SearchAbandoned&) {
            publish();
        }
    }
    releaseHeldInput();
}
