// The board that grows with the main window: the squares found in what is
// drawn lie where the click mapping says, clicks on them play them at every
// size; the marks of the options menu, the looks and the diagram's colours.
#include <QCoreApplication>
#include <QImage>
#include <QLayout>
#include <QTest>
#include <cmath>
#include <vector>

#include "engine/options.h"
#include "engine/report.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/window_messages.h"
#include "play_fixture.h"
#include "resources/board_art.h"
#include "ui/commands/command_table.h"
#include "ui/common/board_diagram.h"
#include "ui/main_window.h"
#include "ui/turn/board_pointer.h"
#include "ui/main/board_view.h"
#include "ui/main/board_layout.h"
#include "ui/main/board_marks.h"
#include "ui/common/ui_resources.h"
#include "ui/main/panel.h"
#include "squares.h"

namespace {

struct Run {
    int start;
    int length;
};

bool isSquareColour(const QImage& surface, int x, int y) {
    return QColor(surface.pixel(x, y)) == boardLook(options.board_look).square;
}

// Stretches of the empty squares' colour at least `least` pixels long along
// a line of the surface.
std::vector<Run> runs(const QImage& surface, bool horizontal, int at, int least) {
    std::vector<Run> found;
    const int end = horizontal ? surface.width() : surface.height();
    int start = -1;
    for (int i = 0; i <= end; ++i) {
        const bool inside = i < end && (horizontal ? isSquareColour(surface, i, at) : isSquareColour(surface, at, i));
        if (inside && start < 0)
            start = i;
        if (!inside && start >= 0) {
            if (i - start >= least)
                found.push_back({start, i - start});
            start = -1;
        }
    }
    return found;
}

// The squares as drawn on the start position: the first pixel row crossed
// by eight long stretches of the squares' colour is the top of row 1 (every
// square of it empty), and the column through A1 crosses the eight rows
// (column A is empty too).
struct DrawnSquares {
    std::vector<Run> columns;
    std::vector<Run> rows;
};

DrawnSquares findDrawnSquares(const QImage& surface) {
    DrawnSquares d;
    for (int y = 0; y < surface.height() && d.columns.size() != 8; ++y)
        d.columns = runs(surface, true, y, 20);
    if (d.columns.size() == 8)
        d.rows = runs(surface, false, d.columns[0].start + d.columns[0].length / 2, 20);
    return d;
}

QRect drawnRect(const DrawnSquares& d, Square s) {
    const Run& c = d.columns[std::size_t(s % 9 - 1)];
    const Run& r = d.rows[std::size_t(s / 9 - 1)];
    return QRect(c.start, r.start, c.length, r.length);
}

class BoardScalingTest : public PlayTest {
protected:
    bool startTwoPlayers() {
        if (!startGame(0, false, false))
            return false;
        options.show_hint = 0;
        newTwoPlayerGame();
        return true;
    }

    void newTwoPlayerGame() {
        sendCommand(CMD_NEW_GAME_TWO_PLAYERS);
        settle();
        client()->repaint();
    }

    void resizeWindow(QSize size) {
        windows.main->resize(size);
        windows.main->layout()->activate();
        QCoreApplication::processEvents();
        client()->repaint();
    }

    // The square's whole face in the squares' colour: nothing drawn on it.
    static bool plain(Square s) {
        const QImage& surface = boardSurface();
        const QRect r = squareRect(s);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (!isSquareColour(surface, x, y))
                    return false;
        return true;
    }
};

TEST_F(BoardScalingTest, DrawnSquaresAreWhereClicksGoAndClicksPlayThemAtThreeSizes) {
    ASSERT_TRUE(startTwoPlayers());
    const Square tiger[] = {F5, D6, C3, D3, C4};
    const QSize minimum = windows.main->size();
    int lastSide = 0;
    for (QSize size : {minimum, QSize(800, 900), QSize(1500, 1300)}) {
        SCOPED_TRACE(size.width());
        resizeWindow(size);
        ASSERT_EQ(windows.main->size(), size);
        const QRect client = QRect(QPoint(0, 0), PlayTest::client()->size());
        const DrawnSquares drawn = findDrawnSquares(boardSurface());
        ASSERT_EQ(drawn.columns.size(), 8u);
        ASSERT_EQ(drawn.rows.size(), 8u);
        const int side = drawn.columns[0].length;
        EXPECT_GT(side, lastSide);  // the board grew
        lastSide = side;
        for (Square s = A1; s <= H8; ++s) {
            if (!isPlayableSquare(s))
                continue;
            const QRect r = drawnRect(drawn, s);
            ASSERT_EQ(r, squareRect(s)) << s;
            EXPECT_EQ(r.width(), side);
            EXPECT_EQ(r.height(), side);
            for (QPoint p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center()})
                EXPECT_EQ(squareAtPoint(p.x(), p.y()), s) << s;
        }
        // Square and centred: the board's margins left and right differ by a pixel at most.
        const int left = drawn.columns.front().start;
        const int right = client.width() - (drawn.columns.back().start + side);
        EXPECT_LE(std::abs(left - right), 1);
        EXPECT_EQ(drawn.rows.back().start - drawn.rows.front().start,
                  drawn.columns.back().start - drawn.columns.front().start);
        // The status bar spans the client, the panel lies in the board's bottom margin.
        EXPECT_EQ(windows.status_bar->geometry(), QRect(2, client.height() - 26, client.width() - 4, 24));
        EXPECT_GT(windows.panel->geometry().top(), drawn.rows.back().start + side);
        EXPECT_LT(windows.panel->geometry().bottom(), windows.status_bar->geometry().top());

        for (int i = 0; i < int(std::size(tiger)); ++i) {
            const QPoint centre = drawnRect(drawn, tiger[i]).center();
            QTest::mouseClick(PlayTest::client(), Qt::LeftButton, Qt::NoModifier, centre);
            settle();
            ASSERT_EQ(game.move_count, i + 1);
            EXPECT_EQ(game.record[i].square, tiger[i]);
        }
        newTwoPlayerGame();
    }
}

TEST_F(BoardScalingTest, MaximisingGrowsTheBoardAndRestoringShrinksIt) {
    ASSERT_TRUE(startTwoPlayers());
    const QSize minimum = windows.main->size();
    windows.main->showMaximized();
    QCoreApplication::processEvents();
    client()->repaint();
    EXPECT_GT(boardLayout.pitch, 36);
    EXPECT_EQ(findDrawnSquares(boardSurface()).columns.size(), 8u);
    windows.main->showNormal();
    resizeWindow(minimum);
    EXPECT_EQ(boardLayout.pitch, 36);
    EXPECT_EQ(squareRect(A1), QRect(38, windows.toolbar_height + 38, 32, 32));
}

TEST_F(BoardScalingTest, MarksFollowTheOptionsAndLeaveNothingBehind) {
    ASSERT_TRUE(startTwoPlayers());
    resizeWindow(QSize(700, 780));
    // Black's moves at the start: D3, C4, F5, E6.
    options.show_legal_moves = 1;
    refreshBoardMarks();
    for (Square s : {D3, C4, F5, E6})
        EXPECT_EQ(marksOf(s).bits, MARK_LEGAL) << s;
    EXPECT_FALSE(plain(D3));
    EXPECT_TRUE(plain(A1));

    // The analysis's values replace the dots, the best one set off.
    options.show_values = 1;
    engineReport = {};
    engineReport.valid = 1;
    engineReport.me = game.side_to_move;
    engineReport.candidate_count = 4;
    const struct {
        Square square;
        int value;
        int kind;
    } candidates[] = {{D3, 4, KIND_HEURISTIC}, {C4, -2, KIND_HEURISTIC}, {F5, 6, KIND_EXACT}, {E6, 0, KIND_DRAW}};
    for (int i = 0; i < 4; ++i) {
        engineReport.candidates[i].square = candidates[i].square;
        engineReport.candidates[i].value = candidates[i].value;
        engineReport.candidates[i].kind = candidates[i].kind;
    }
    const int order[] = {2, 0, 3, 1};
    std::copy(std::begin(order), std::end(order), engineReport.order);
    refreshBoardMarks();
    EXPECT_EQ(marksOf(F5), (SquareMarks{MARK_VALUE | MARK_BEST, QStringLiteral("+6")}));
    EXPECT_EQ(marksOf(D3), (SquareMarks{MARK_VALUE, QStringLiteral("+4")}));
    EXPECT_EQ(marksOf(C4), (SquareMarks{MARK_VALUE, QStringLiteral("-2")}));
    EXPECT_EQ(marksOf(E6), (SquareMarks{MARK_VALUE, QStringLiteral("===")}));

    // A move: the values were for the other side, the dots move to white's moves.
    QTest::mouseClick(client(), Qt::LeftButton, Qt::NoModifier, squareRect(F5).center());
    settle();
    ASSERT_EQ(game.move_count, 1);
    EXPECT_EQ(marksOf(D3).bits, 0);
    EXPECT_TRUE(plain(D3));
    EXPECT_TRUE(plain(C4));
    for (Square s : {D6, F4, F6})
        EXPECT_EQ(marksOf(s).bits, MARK_LEGAL) << s;

    // The last move and the hint.
    options.show_last_move = 1;
    options.hints = 1;
    options.show_hint = 1;
    game.hint_square = F6;
    refreshBoardMarks();
    EXPECT_EQ(marksOf(F5).bits, MARK_LAST);
    EXPECT_EQ(marksOf(F6).bits, MARK_LEGAL | MARK_HINT);
    options.show_legal_moves = 0;
    options.show_last_move = 0;
    options.show_hint = 0;
    refreshBoardMarks();
    for (Square s : {D6, F4, F6})
        EXPECT_TRUE(plain(s)) << s;

    // A line shown for a moment.
    const Square line[] = {D6, C5};
    showBoardLine(line, 2, 10);
    EXPECT_EQ(marksOf(D6), (SquareMarks{MARK_LINE, QStringLiteral("1")}));
    QTest::qWait(30);
    EXPECT_TRUE(plain(D6));
}

TEST_F(BoardScalingTest, TheLookChangesBoardPanelAndDiagram) {
    ASSERT_TRUE(startTwoPlayers());
    resizeWindow(QSize(640, 700));
    sendCommand(CMD_LOOK_WOOD);
    settle();
    client()->repaint();
    EXPECT_EQ(options.board_look, LOOK_WOOD);
    EXPECT_TRUE(plain(A1));  // in the wood's colour now
    // The empty panel cannot be seen: it shows the board's margin under it.
    const QImage panel = windows.panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(panel, boardSurface().copy(windows.panel->geometry()).convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(diagramSvg().contains(boardLook(LOOK_WOOD).print_ink.name().toLatin1()));
    EXPECT_EQ(diagramImage().pixelColor(2, 2), boardLook(LOOK_WOOD).print_paper);
    sendCommand(CMD_LOOK_CLASSIC);
    settle();
    client()->repaint();
    EXPECT_TRUE(plain(A1));
    EXPECT_EQ(QColor(boardSurface().pixel(squareRect(A1).center())), QColor(192, 192, 192));
    EXPECT_EQ(diagramImage().pixelColor(2, 2), QColor(Qt::white));
}

TEST_F(BoardScalingTest, PointerShapesAndTheirHotSpotsGrowWithTheBoard) {
    ASSERT_TRUE(startTwoPlayers());
    QWidget* board = client();
    auto shapeOver = [board](Square s) {
        QTest::mouseMove(board, squareRect(s).center());
        return board->cursor();
    };
    // The smallest board: the program's own 32 x 32 cursors.
    EXPECT_EQ(shapeOver(F5).pixmap().cacheKey(), uiResources.cursors[CURSOR_JOUEUR_N].pixmap().cacheKey());
    resizeWindow(QSize(1080, 1180));
    const double k = boardLayout.pitch / 36.0;
    ASSERT_GT(k, 2.0);
    const QCursor legal = shapeOver(F5);
    EXPECT_EQ(legal.pixmap().deviceIndependentSize().toSize(), QSize(int(std::lround(32 * k)), int(std::lround(32 * k))));
    EXPECT_EQ(legal.hotSpot(), QPoint(int(std::lround(16 * k)), int(std::lround(16 * k))));
    EXPECT_EQ(shapeOver(A1).hotSpot(), QPoint(int(std::lround(k)), int(std::lround(k))));  // the arrow's tip
    // The pointer put on a square lands in its middle at this size too.
    moveCursorToSquare(G7);
    const QPoint at = board->mapFromGlobal(QCursor::pos());
    EXPECT_EQ(squareAtPoint(at.x(), at.y()), G7);
    EXPECT_LE((at - squareRect(G7).center()).manhattanLength(), 2);
}

}  // namespace
