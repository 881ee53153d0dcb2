/*
 * Decides which marks a square carries and paints them. marksOf reads the game, the options, the
 * engine's report and the line kept here, and returns a SquareMarks value; drawMarks turns such a
 * value into graphics without looking at the game again. Because the value can be compared, a
 * caller can keep what it drew and repaint a square when marksOf returns something else.
 * setBoardLine and clearBoardLine change the line but draw nothing.
 */
#include "ui/main/board_marks.h"

#include <QFont>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <array>

#include "board/rules.h"
#include "engine/options.h"
#include "engine/report.h"
#include "game/session.h"
#include "resources/board_art.h"

namespace {

constexpr int LINE_LIMIT = 60;
std::array<Square, LINE_LIMIT> line{};
int lineLength = 0;

bool humanToMove() {
    return !game.game_over && (game.two_players || game.side_to_move != game.computer_colour);
}

// The analysis is for the position on the board when it was made for the
// side now to move at this move number (after a take back an older report
// may name the same side).
bool reportIsLive() {
    return engineReport.valid && engineReport.candidate_count > 0 && engineReport.me == game.side_to_move &&
           engineReport.move_number == game.move_count;
}

// The report's candidate on s, and whether it is the best one shown.
const CandidateMove* candidateOn(Square s, bool& best) {
    best = false;
    if (!options.show_values || !reportIsLive())
        return nullptr;
    const int n = std::min<int>(engineReport.candidate_count, MAX_CANDIDATES);
    // Stays true over skipped entries, so the best move is the first one in the report's order
    // that has a value. With order 2, 0, 1 and no value for candidate 2, candidate 0 is the best.
    bool first = true;
    for (int i = 0; i < n; ++i) {
        const int index = engineReport.order[i];
        // The order may name a candidate beyond the n looked at here, or one not valued yet;
        // neither may be shown.
        if (index < 0 || index >= n || engineReport.candidates[index].value == NO_VALUE)
            continue;
        const CandidateMove& c = engineReport.candidates[index];
        if (c.square == s) {
            best = first;
            return &c;
        }
        first = false;
    }
    return nullptr;
}

// Counts from 1 so that 0 can mean "not in the line". A square listed twice shows its first
// number.
int lineNumber(Square s) {
    for (int i = 0; i < lineLength; ++i)
        if (line[std::size_t(i)] == s)
            return i + 1;
    return 0;
}

void emptyMarks(Square s, SquareMarks& m) {
    // A shown line hides every other mark on its empty squares, so that its numbers are not mixed
    // with values.
    if (const int number = lineNumber(s)) {
        m.bits = MARK_LINE;
        m.text = QString::number(number);
        return;
    }
    bool best = false;
    // The legality test comes first, so a candidate that cannot be played on the present position
    // shows no value. A value takes the place of the legal-move dot, while the hint ring below can
    // join either.
    if (const CandidateMove* c = isLegalMove(game.position, s, game.side_to_move) ? candidateOn(s, best) : nullptr) {
        m.bits |= MARK_VALUE | (best ? MARK_BEST : 0);
        m.text = squareValueText(c->kind, c->value);
    } else if (options.show_legal_moves && humanToMove() && isLegalMove(game.position, s, game.side_to_move)) {
        m.bits |= MARK_LEGAL;
    }
    if (options.hints && options.show_hint && s == game.hint_square && !game.game_over)
        m.bits |= MARK_HINT;
}

QFont markFont(const QRect& square, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // A square of 32 gives 32 * 3 / 10 = 9 pixels; the floor of 8 takes effect below a side of 27.
    font.setPixelSize(std::max(8, square.height() * 3 / 10));
    font.setWeight(bold ? QFont::Black : QFont::DemiBold);
    return font;
}

void drawText(QPainter& p, const QRect& square, const QString& text, const QColor& colour, bool bold) {
    p.setFont(markFont(square, bold));
    p.setPen(colour);
    p.drawText(square, Qt::AlignCenter | Qt::TextSingleLine, text);
}

}  // namespace

SquareMarks marksOf(Square s) {
    SquareMarks m;
    if (!isPlayableSquare(s))
        return m;
    const int content = game.position[std::size_t(s)];
    if (content == EMPTY) {
        // The record's last entry is the newest move, hence the test for at least one move before
        // indexing move_count - 1.
        emptyMarks(s, m);
    } else if ((content == WHITE || content == BLACK) && options.show_last_move && game.move_count > 0 &&
               game.record != nullptr && game.record[game.move_count - 1].square == s) {
        m.bits = MARK_LAST;
    }
    return m;
}

void drawMarks(QPainter& p, const QRect& square, const SquareMarks& m, const BoardLook& look) {
    if (m.bits == 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(square).center();
    const double side = square.width();
    p.setPen(Qt::NoPen);
    // The two filled dots rely on the NoPen set above, so they must come before the ring and the
    // frame, which set a pen and would give the dots an outline.
    if (m.bits & MARK_LEGAL) {
        p.setBrush(look.legal_dot);
        p.drawEllipse(centre, side * 0.11, side * 0.11);
    }
    if (m.bits & MARK_LAST) {
        p.setBrush(look.last_move);
        p.drawEllipse(centre, side * 0.10, side * 0.10);
    }
    if (m.bits & MARK_HINT) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(look.hint_ring, std::max(1.5, side * 0.07)));
        p.drawEllipse(centre, side * 0.36, side * 0.36);
    }
    if (m.bits & MARK_BEST) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(look.best_value, std::max(1.0, side * 0.04)));
        p.drawRect(QRectF(square).adjusted(side * 0.06, side * 0.06, -side * 0.06, -side * 0.06));
    }
    if (m.bits & MARK_VALUE)
        drawText(p, square, m.text, (m.bits & MARK_BEST) ? look.best_value : look.value_text, m.bits & MARK_BEST);
    if (m.bits & MARK_LINE) {
        p.setPen(QPen(look.value_text, std::max(1.0, side * 0.03)));
        p.setBrush(QColor(255, 255, 255, 110));
        p.drawEllipse(centre, side * 0.40, side * 0.40);
        drawText(p, square, m.text, look.value_text, true);
    }
    p.restore();
}

QString squareValueText(std::int32_t kind, std::int32_t value) {
    switch (kind) {
    case KIND_WIN: return QStringLiteral("+++");
    case KIND_DRAW: return QStringLiteral("===");
    case KIND_LOSS: return QStringLiteral("---");
    case KIND_LIBRARY: return QStringLiteral("lib");
    // The sign is always written: 6 becomes "+6" and 0 becomes "+0".
    default: return QString::asprintf("%+d", value);
    }
}

void setBoardLine(const Square* moves, int count) {
    lineLength = 0;
    // Unplayable entries are dropped without using up a number, so the moves on either side of one
    // still count 1, 2. The squares are copied, and the caller's array may go afterwards.
    for (int i = 0; i < count && lineLength < LINE_LIMIT; ++i)
        if (isPlayableSquare(moves[i]))
            line[std::size_t(lineLength++)] = moves[i];
}

void clearBoardLine() {
    lineLength = 0;
}
