// The review on the real program: Review fills the list, the graph and the
// listing; a click in the list steps the board; a review abandoned by a
// click and resumed gives the table of one that ran through.
#include <QCoreApplication>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QMouseEvent>
#include <QTest>
#include <QTreeWidget>
#include <string>

#include "engine/engine_hooks.h"
#include "game/listing.h"
#include "game/review.h"
#include "game/review_record.h"
#include "game/session.h"
#include "platform/print_dialog.h"
#include "platform/window_messages.h"
#include "ui/commands/command_table.h"
#include "play_fixture.h"
#include "ui/commands/review_command.h"
#include "ui/common/ui_resources.h"
#include "ui/turn/turn_state.h"
#include "ui/windows/graph_bars.h"
#include "ui/windows/review_window.h"

namespace {

// A tournament game (WTHOR 2019, its first record).
constexpr char REAL_GAME[] = "f5d6c3g5f6f4f3d3e6e3g4e7h6g6f7h3h4f8d7h5h2c8c5c4e2c6c2d2c1b3a4a2h7f1d1g3f2g2a3e1a1b4b5b6a7a5"
                             "a6b7a8c7b8d8e8g8b2b1h8g7g1h1";

// Joins every row of the review into one string, so that two reviews compare in a single check: a
// different value, best move or exact mark on any move makes the strings differ.
std::string tableText() {
    std::string out;
    for (const ReviewedMove& r : reviewRowsOfRecord())
        out += std::to_string(r.number) + squareName(r.move) + std::to_string(r.value) + squareName(r.best_move)
             + std::to_string(r.best_value) + (r.exact ? "#" : "") + "\n";
    return out;
}

// Null while the review window is not open. clickRow uses the result without asking, so the window
// must be open before it is called.
QTreeWidget* reviewList() {
    return windows.review ? windows.review->list() : nullptr;
}

// Clicks the middle of a row counted from 0. With post false the click is handled before the
// function returns; with post true it only joins the event queue, and the program meets it the
// next time it dispatches events.
void clickRow(int row, bool post) {
    QTreeWidget* list = reviewList();
    // visualItemRect is in viewport coordinates, so the row has to be scrolled into view before
    // its centre is a point that can be clicked.
    list->scrollToItem(list->topLevelItem(row));
    const QPoint at = list->visualItemRect(list->topLevelItem(row)).center();
    if (!post) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        return;
    }
    const QPointF global = list->viewport()->mapToGlobal(QPointF(at));
    // The third button argument tells which buttons are down after the event: the left one at the
    // press, none at the release. postEvent takes ownership of each event, hence new without a
    // delete.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(list->viewport(),
                                    new QMouseEvent(type, QPointF(at), global, Qt::LeftButton,
                                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                    Qt::NoModifier));
}

// Posts a click on the list's first row once the review has valued 20 positions.
bool clicked = false;
// The poll that was installed before the test's own. It stands outside the test, like clicked,
// because a lambda used as a plain function pointer can capture nothing.
void (*programPoll)() = nullptr;

// Adds a loaded 60-move game and fixed review settings to the play fixture. Settings and review
// table are global, so both are put back after each test.
class ReviewWindowTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        // Both reviews of a test run with the same settings; otherwise their tables could not be
        // expected to agree.
        reviewCommandSettings = {3, 8};
    }
    void TearDown() override {
        // Put back before PlayTest::TearDown, so that the next test starts with default settings
        // and an empty review.
        reviewCommandSettings = ReviewSettings{};
        clearReview();
        PlayTest::TearDown();
    }
    // True only if all 60 moves were loaded. The check inside is an EXPECT because a fatal ASSERT
    // returns no value and cannot stand in a function that returns bool.
    bool startReviewedGame() {
        if (!startGame(2))
            return false;
        clearReview();
        EXPECT_EQ(loadMoveList(parsePastedMoves(REAL_GAME)), 0);
        settle();
        return game.move_count == 60;
    }
};

}  // namespace

TEST_F(ReviewWindowTest, ReviewFillsTheListTheGraphAndTheListing) {
    ASSERT_TRUE(startReviewedGame());
    sendCommand(CMD_REVIEW);
    settle();
    ASSERT_NE(reviewList(), nullptr);
    EXPECT_FALSE(turn.thinking);
    ASSERT_EQ(reviewList()->topLevelItemCount(), 60);
    const std::vector<ReviewedMove> rows = reviewRowsOfRecord();
    ASSERT_EQ(rows.size(), 60u);
    int mistakes = 0;
    for (const ReviewedMove& row : rows) {
        // Moves count from 1, list rows and record entries from 0: move 41 is row 40.
        const QTreeWidgetItem* item = reviewList()->topLevelItem(row.number - 1);
        EXPECT_EQ(item->text(2).toStdString(),
                  squareName(row.move) + (isBlunder(row) ? "??" : isMistake(row) ? "?" : ""));
        EXPECT_EQ(item->text(6).toInt(), row.loss);
        EXPECT_EQ(graphQuantity(game.record[row.number - 1], GRAPH_VALUE), row.value);
        mistakes += isMistake(row);
    }
    // Without one mistake in the game, the checks of the listing and of the printed page below
    // would pass without comparing anything.
    ASSERT_GT(mistakes, 0);
    // The listing names the loss and the best move beside each mistake.
    options.listing_review = 1;
    const std::string listing = formatListing("prn", false);
    for (const ReviewedMove& row : rows)
        if (isMistake(row))
            EXPECT_NE(listing.find("loss " + std::to_string(row.loss) + ", best " + squareName(row.best_move)),
                      std::string::npos)
                << row.number;
    // So does the printed page, below the diagram.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        const QString pdf = path("review.pdf");
        // Stands in for the print dialog: it turns the printer to a PDF file and returns true, as
        // if the user had accepted, so that the page can be read back as text.
        printDialogHook = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
        sendCommand(CMD_PRINT);
        printDialogHook = nullptr;
        QProcess text;
        // The final "-" sends the text to standard output, where readAllStandardOutput finds it;
        // -layout keeps words that share a printed line together.
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(20000));
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        for (const ReviewedMove& row : rows)
            if (isMistake(row))
                EXPECT_TRUE(page.contains(QStringLiteral("loss %1, best %2")
                                              .arg(row.loss)
                                              .arg(QString::fromStdString(squareName(row.best_move)))))
                    << row.number << page.toStdString();
    }
    // The same game with the option off must lose the text, which shows that the option put it
    // there.
    options.listing_review = 0;
    EXPECT_EQ(formatListing("prn", false).find("loss "), std::string::npos);

    // A click on a row puts the board where that move was played.
    clickRow(40, false);
    settle();
    EXPECT_EQ(game.move_count, 40);
    EXPECT_EQ(game.side_to_move, rows[40].colour);
}

TEST_F(ReviewWindowTest, AReviewAbandonedByAClickGoesOnToTheSameTable) {
    ASSERT_TRUE(startReviewedGame());
    sendCommand(CMD_REVIEW);
    settle();
    // The table of a review that ran through, kept to compare with the interrupted one.
    const std::string whole = tableText();
    ASSERT_EQ(reviewRowsOfRecord().size(), 60u);

    // Again from nothing: a click in the list stops it part of the way.
    clearReview();
    // The game is loaded afresh, and the empty table checked below proves that no row of the first
    // review is left to help the second.
    ASSERT_EQ(loadMoveList(parsePastedMoves(REAL_GAME)), 0);
    settle();
    ASSERT_TRUE(reviewRowsOfRecord().empty());
    programPoll = engineHooks.pollDuringSearch;
    clicked = false;
    engineHooks.pollDuringSearch = [] {
        // The flag is set before the click is posted, so later polls post no second one. At 20
        // positions out of a longer review, there is still work left to abandon.
        if (!clicked && reviewDoneCount() >= 20) {
            clicked = true;
            clickRow(0, true);
        }
        // The program's own poll still runs each time; the test's lambda only adds to it.
        programPoll();
    };
    sendCommand(CMD_REVIEW);
    settle();
    // Restored before the ASSERT below, which would leave the function at once if it failed.
    engineHooks.pollDuringSearch = programPoll;
    ASSERT_TRUE(clicked) << "the review ended before the click";
    const int done = reviewDoneCount();
    EXPECT_GT(done, 0);
    // Some positions done but not all: the click really cut the review short.
    EXPECT_LT(done, reviewTotalCount());
    EXPECT_FALSE(turn.thinking);
    EXPECT_EQ(game.move_count, 0);  // the held click ran once the review had stopped

    // The same command takes up the abandoned review. Its finished table must equal the unbroken
    // one, character for character.
    sendCommand(CMD_REVIEW);
    settle();
    EXPECT_TRUE(reviewComplete());
    EXPECT_EQ(tableText(), whole);
}
