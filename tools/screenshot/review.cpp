// Pictures of the review of a tournament game, as a user sees them: the
// review list and the graph beside the board after Review, the board at a
// mistake with its best line shown, and the listing with the losses beside
// the mistakes (drawn as text on a page). The real program on the display
// Qt is given (Xvfb and openbox in scripts/screenshot-review).
//   usage: marzel-review-screenshots PREFIX LANG   (LANG: E or F)
//   writes PREFIX-windows.png and PREFIX-listing.png
#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTreeWidget>
#include <cstdio>
#include <string>

#include "game/listing.h"
#include "game/review.h"
#include "game/review_record.h"
#include "lang/ids.h"
#include "tools/screenshot/screenshot_play.h"
#include "ui/commands/command_table.h"
#include "ui/turn/play_resume.h"
#include "ui/windows/graph_window.h"
#include "ui/windows/review_window.h"
#include "ui/windows/tool_window.h"

namespace {

// WTHOR 2019, the year's first game.
constexpr char GAME[] = "f5d6c3g5f6f4f3d3e6e3g4e7h6g6f7h3h4f8d7h5h2c8c5c4e2c6c2d2c1b3a4a2h7f1d1g3f2g2a3e1a1b4b5b6a7a5"
                        "a6b7a8c7b8d8e8g8b2b1h8g7g1h1";

void placeBesideTheBoard() {
    const QRect main = windows.main->frameGeometry();
    windows.graph->move(main.right() + 8, main.top());
    windows.review->move(main.right() + 8, windows.graph->frameGeometry().bottom() + 8);
    windows.review->resize(330, 360);
}

// The first blunder's row (else the first mistake's), or -1.
int worstRow() {
    const std::vector<ReviewedMove> rows = reviewRowsOfRecord();
    for (const bool blunder : {true, false})
        for (const ReviewedMove& row : rows)
            if (blunder ? isBlunder(row) : isMistake(row))
                return row.number - 1;
    return -1;
}

bool saveListing(const QString& path) {
    options.listing_review = 1;
    const QString text = QString::fromUtf8(formatListing("prn", false)).remove(QLatin1Char('\r'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(13);
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    QImage page(width + 40, metrics.lineSpacing() * int(lines.size()) + 40, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    p.setFont(font);
    p.setPen(Qt::black);
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(20, 20 + metrics.ascent() + i * metrics.lineSpacing(), lines[i]);
    return page.save(path, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: marzel-review-screenshots PREFIX LANG\n");
        return 2;
    }
    QApplication app(argc, argv);
    if (!startForPictures(argv[2]))
        return 1;
    pause(500);  // the first turn message runs on the start position
    MoveListRecord list = parsePastedMoves(GAME);
    std::snprintf(list.title, sizeof list.title, "WTHOR 2019");
    if (loadMoveList(list) != 0)
        return 1;
    game.two_players = 1;
    showReplacedGame();
    openToolWindow(GRAPH_CLASS);
    pause(300);
    options.ponder = 0;
    pause(300);
    sendCommand(CMD_REVIEW);
    for (int waited = 0; (!reviewComplete() || turn.thinking) && waited < 600; ++waited)
        pause(100);
    std::fprintf(stderr, "reviewed %d of %d positions\n", reviewDoneCount(), reviewTotalCount());
    const QString prefix = QString::fromLocal8Bit(argv[1]);
    const bool listed = saveListing(prefix + "-listing.png");  // the whole game, before the board is stepped
    placeBesideTheBoard();
    pause(500);
    const int row = worstRow();
    if (row >= 0) {
        QTreeWidget* list = windows.review->list();
        list->setCurrentItem(list->topLevelItem(row));
        list->scrollToItem(list->topLevelItem(row));
        postMessage(windows.review, MSG_COMMAND, REVIEW_LINE_FIRST + row + 1);
    }
    pause(700);
    const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(prefix + "-windows.png", "PNG") && listed;
    windows.main->close();
    if (!saved)
        std::fprintf(stderr, "marzel-review-screenshots: cannot write %s\n", argv[1]);
    return saved ? 0 : 1;
}
