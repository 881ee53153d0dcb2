// The board view: squares drawn at once from the disc film, the flip
// animation driven by timer 3, and the paint that ends a film.
#include <QCoreApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include "engine/options.h"
#include "game/session.h"
#include "platform/window_messages.h"
#include "play_fixture.h"
#include "resources/image_table.h"
#include "ui/common/ui_resources.h"
#include "ui/main/board_view.h"
#include "squares.h"
#include "ui/main_window.h"

namespace {

QImage squareImage(Square s) {
    const QImage& surface = boardSurface();
    const qreal ratio = surface.devicePixelRatio();
    const QRect r = squareRect(s);
    return surface.copy(QRect(r.topLeft() * ratio, r.size() * ratio)).convertToFormat(QImage::Format_RGB32);
}

// The film frame square s shows, or -1 (an empty square, or anything else).
int shownFrame(Square s) {
    const QImage shown = squareImage(s);
    for (int k = 0; k < FILM_FRAME_COUNT; ++k) {
        QImage frame = uiResources.disc_film[std::size_t(k)].toImage().convertToFormat(QImage::Format_RGB32);
        frame.setDevicePixelRatio(1);
        if (frame == shown)
            return k;
    }
    return -1;
}

void tick() {
    sendMessage(windows.main, MSG_TIMER, ANIMATION_TIMER);
}

class BoardViewTest : public PlayTest {
protected:
    // Two players, so that every move is a click and nothing else moves.
    bool startTwoPlayers(bool animate) {
        if (!startGame(0, false, animate))
            return false;
        game.two_players = 1;
        game.computer_colour = 0;
        client()->repaint();
        return true;
    }
};

TEST_F(BoardViewTest, PaintShowsTheStartPositionInFinalFrames) {
    ASSERT_TRUE(startTwoPlayers(false));
    EXPECT_EQ(shownFrame(D4), 0);   // white
    EXPECT_EQ(shownFrame(E5), 0);
    EXPECT_EQ(shownFrame(E4), FILM_FRAME_COUNT - 1);  // black
    EXPECT_EQ(shownFrame(D5), FILM_FRAME_COUNT - 1);
    const QImage empty = squareImage(A1);
    EXPECT_EQ(QColor(empty.pixel(16, 16)), uiResources.light_grey);
    EXPECT_EQ(QColor(empty.pixel(0, 0)), uiResources.light_grey);
}

TEST_F(BoardViewTest, WithoutAnimateTurnedDiscsChangeAtOnce) {
    ASSERT_TRUE(startTwoPlayers(false));
    click(F5);
    EXPECT_EQ(shownFrame(F5), FILM_FRAME_COUNT - 1);
    EXPECT_EQ(shownFrame(E5), FILM_FRAME_COUNT - 1);
    EXPECT_FALSE(windowTimerActive(windows.main, ANIMATION_TIMER));
}

// F5 turns E5 to black: frames 1..14; then D6 by white turns D5: 13..0.
TEST_F(BoardViewTest, FlipShowsTheFramesInOrderAndASecondMoveEndsTheFilmFirst) {
    ASSERT_TRUE(startTwoPlayers(true));
    click(F5);
    EXPECT_EQ(shownFrame(F5), FILM_FRAME_COUNT - 1);  // the new disc in its final colour
    EXPECT_EQ(shownFrame(E5), 1);
    EXPECT_TRUE(windowTimerActive(windows.main, ANIMATION_TIMER));
    tick();
    EXPECT_EQ(shownFrame(E5), 2);
    tick();
    EXPECT_EQ(shownFrame(E5), 3);

    click(D6);
    EXPECT_EQ(shownFrame(E5), FILM_FRAME_COUNT - 1);
    EXPECT_EQ(animationCounters[E5], 0);
    EXPECT_EQ(shownFrame(D5), 13);
    for (int frame = 12; frame >= 0; --frame) {
        tick();
        EXPECT_EQ(shownFrame(D5), frame);
    }
    EXPECT_FALSE(windowTimerActive(windows.main, ANIMATION_TIMER));
}

TEST_F(BoardViewTest, AnimationTimerRunsAt66Milliseconds) {
    ASSERT_TRUE(startTwoPlayers(true));
    click(F5);
    const auto* timer = windows.main->findChild<QTimer*>(QStringLiteral("window-timer-3"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), ANIMATION_PERIOD_MS);
}

TEST_F(BoardViewTest, PaintingTheWindowEndsTheFilm) {
    ASSERT_TRUE(startTwoPlayers(true));
    click(F5);
    ASSERT_EQ(shownFrame(E5), 1);
    invalidateBoard();
    client()->repaint();
    EXPECT_EQ(shownFrame(E5), FILM_FRAME_COUNT - 1);
    EXPECT_FALSE(windowTimerActive(windows.main, ANIMATION_TIMER));
}

TEST_F(BoardViewTest, EmptySquareIsFilledOnlyWhenItIsNotLightGrey) {
    ASSERT_TRUE(startTwoPlayers(false));
    game.position[D4] = EMPTY;
    drawSquare(D4);
    EXPECT_EQ(squareImage(D4), squareImage(A1));
    drawSquare(0);   // border cells draw nothing
    drawSquare(9);
    EXPECT_EQ(shownFrame(E4), FILM_FRAME_COUNT - 1);
}

}  // namespace
