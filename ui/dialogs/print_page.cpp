/*
 * Lays out the game on a single page and sends it to the printer the user picks. printGame obtains
 * the printer and the page size and hands a started painter to paintGamePage, which works down the
 * page: header, the lines from gameLines, the board, then the lines from mistakeLines. Sizes
 * derive from the given width and height, so the layout scales with the device's resolution.
 */
#include "ui/dialogs/print_page.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <cstring>

#include "board/position.h"
#include "engine/options.h"
#include "game/game_file.h"
#include "game/listing.h"
#include "game/review.h"
#include "game/review_record.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/error_report.h"
#include "platform/language_module.h"
#include "platform/print_dialog.h"
#include "ui/common/board_diagram.h"
#include "ui/common/ui_resources.h"

namespace {

constexpr int LINES_PER_PAGE = 62;
constexpr int CHARACTERS_PER_LINE = 96;

template <std::size_t N>
QString field(const char (&text)[N]) {
    // strnlen stops at the array's end, so a text that fills its field without a terminating zero
    // is still read within bounds.
    return QString::fromUtf8(text, qsizetype(strnlen(text, N)));
}

// The lines below the header, from line 3 on.
QStringList gameLines() {
    QStringList lines;
    if (game.title[0] != '\0')
        lines << field(game.title);
    lines << field(game.date).trimmed();
    lines << QString::fromStdString(conditionsLine());
    if (!game.two_players)
        lines << loadText(game.computer_colour == WHITE ? TEXT_COMPUTER_WHITE : TEXT_COMPUTER_BLACK);
    if (game.handicap != 0)
        lines << QString::asprintf(loadFormat(TEXT_HANDICAP, "d").toUtf8().constData(), game.handicap);
    // White's count is passed first, so the format text must expect that order.
    lines << QString::asprintf(loadFormat(TEXT_SCORE_LINE, "dd").toUtf8().constData(),
                               countDiscs(game.position, WHITE), countDiscs(game.position, BLACK));
    return lines;
}

// With the listing's review option: each mistake of the review with its
// loss and the best move, as the listing shows them.
QStringList mistakeLines() {
    QStringList lines;
    if (!options.listing_review)
        return lines;
    // Reviewed moves numbered beyond the game's current move count are left out.
    for (const ReviewedMove& row : reviewRowsOfRecord())
        if (isMistake(row) && row.number <= game.move_count)
            lines << QStringLiteral("%1. %2 %3%4  %5 %6, %7 %8")
                         .arg(row.number)
                         .arg(loadText(row.colour == WHITE ? TEXT_COLOUR_WHITE : TEXT_COLOUR_BLACK))
                         .arg(QString::fromStdString(squareName(row.move)))
                         .arg(isBlunder(row) ? QStringLiteral("??") : QStringLiteral("?"))
                         .arg(loadText(TEXT_LISTING_LOSS))
                         .arg(row.loss)
                         .arg(loadText(TEXT_LISTING_BEST))
                         .arg(QString::fromStdString(squareName(row.best_move)));
    return lines;
}

}  // namespace

void paintGamePage(QPainter& p, int w, int h) {
    QFont font = uiResources.font;
    font.setWeight(QFont::Bold);
    // The font is a 62nd of the page height: 6200 pixels give a size of 100. The floor of 1 is
    // there because QFont takes no pixel size of zero.
    font.setPixelSize(std::max(1, h / LINES_PER_PAGE));
    p.setFont(font);
    p.setPen(Qt::black);
    const QFontMetrics metrics(font, p.device());
    const int L = metrics.lineSpacing();
    const int A = metrics.averageCharWidth();

    const QString header = QStringLiteral("Marzel V %1.%2     %3")
                               .arg(game.version_major)
                               .arg(game.version_minor)
                               .arg(QString::fromLatin1(AUTHOR_CREDIT));
    // Centred on an assumed width of 96 average characters: a 40-character header starts 28
    // characters in, and one longer than 96 starts at the left edge.
    p.drawText(QPoint(std::max(0, (CHARACTERS_PER_LINE - int(header.size())) / 2) * A, L), header);
    int n = 3;
    for (const QString& line : gameLines())
        p.drawText(QPoint(0, n++ * L), line);
    const int side = w / 3;
    // After the loop n is one past the last text line: six lines leave it at 9, and the board
    // starts 11 rows of h / 62 down.
    const int top = (h / LINES_PER_PAGE) * (n + 2);
    drawBoardDiagram(p, QRectF(w / 3, top, side, side));
    int y = top + side + 2 * L;
    for (const QString& line : mistakeLines()) {
        // There is no second page: mistakes that would fall below this limit are dropped.
        if (y > h - L)
            break;
        p.drawText(QPoint(w / 3, y), line);
        y += L;
    }
}

void printGame(QWidget* owner) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Marzel"));
    if (!choosePrinter(printer, owner))
        return;
    QPainter p;
    if (!p.begin(&printer)) {  // the job could not start: say so rather than print nothing
        reportError(ERROR_FILE, false);
        return;
    }
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    paintGamePage(p, page.width(), page.height());
    p.end();
}
