// The program's own images: every one at its fixed size and twice that,
// the light grey of the board's squares, the flip film, cursor hot spots.
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <span>

#include <gtest/gtest.h>

#include "resources/image_table.h"
#include "ui/common/own_images.h"

namespace {

struct Sized {
    const char* name;
    int width;
    int height;
    bool has_2x;
};

QImage image(const QString& name) {
    return QImage(QStringLiteral(":/images/") + name + QStringLiteral(".png"));
}

// Pixels of the film frame's middle row that are not the squares' grey:
// the width of the disc as the viewer sees it.
int visibleWidth(const QImage& film, int frame) {
    int count = 0;
    for (int x = 0; x < FILM_FRAME_SIZE; ++x) {
        const QColor c = film.pixelColor(frame * FILM_FRAME_SIZE + x, FILM_FRAME_SIZE / 2 - 2);
        if (std::abs(c.red() - 192) + std::abs(c.green() - 192) + std::abs(c.blue() - 192) > 24)
            ++count;
    }
    return count;
}

}  // namespace

TEST(OwnImages, EveryImageHasItsSizeAndADoubleSizeCopy) {
    registerOwnImages();
    std::vector<Sized> all = {
        {"OTHELLIER", 356, 356, true},  {"FILM_PION", 480, 32, true}, {TOOLBAR_STRIP, 264, 26, true},
        {"PENDULE", 196, 98, true},     {"STATUS", 226, 24, true},    {"OTHCONTROLE", 242, 211, true},
        {"OTHIMPRIM", 240, 240, false}, {"I_APPLI", 32, 32, true},    {"I_PETIT", 16, 16, true},
        {"I_BIBLIO", 32, 32, true},
    };
    for (const auto& buttons : {std::span<const ToolButtonImage>(TOOL_BUTTONS),
                                std::span<const ToolButtonImage>(DIALOG_BUTTONS)})
        for (const ToolButtonImage& b : buttons) {
            all.push_back({b.raised, b.width, b.height, true});
            all.push_back({b.pressed, b.width, b.height, true});
        }
    for (const CursorImage& c : CURSORS)
        all.push_back({c.name, CURSOR_SIZE, CURSOR_SIZE, true});
    for (const Sized& s : all) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(image(s.name).size(), QSize(s.width, s.height));
        if (s.has_2x)
            EXPECT_EQ(image(QString::fromLatin1(s.name) + "@2x").size(), QSize(2 * s.width, 2 * s.height));
    }
    EXPECT_EQ(image("OTHIMPRIM").depth(), 1);
    EXPECT_TRUE(loadOwnImage("NO_SUCH_IMAGE").isNull());
}

TEST(OwnImages, BoardSquaresAreLightGreyAtBothScales) {
    registerOwnImages();
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const QImage board = image(scale == 1 ? "OTHELLIER" : "OTHELLIER@2x");
        for (int row = 1; row <= 8; ++row)
            for (int col = 1; col <= 8; ++col)
                for (int y : {0, 16, 31})
                    for (int x : {0, 16, 31})
                        ASSERT_EQ(board.pixelColor(scale * (36 * col + x), scale * (36 * row + y)),
                                  QColor(192, 192, 192))
                            << row << col;
    }
}

TEST(OwnImages, FilmTurnsAWhiteDiscIntoABlackOne) {
    registerOwnImages();
    const QImage film = image("FILM_PION");
    // Below and right of the centre, away from the highlight.
    auto centre = [&](int frame) { return film.pixelColor(frame * 32 + 18, 19).lightness(); };
    EXPECT_GT(centre(0), 220);   // white face
    EXPECT_LT(centre(14), 70);   // black face
    // The disc narrows to its edge half-way and widens again (a pixel of
    // shadow may come and go as it lands).
    std::vector<int> widths;
    for (int k = 0; k < FILM_FRAME_COUNT; ++k)
        widths.push_back(visibleWidth(film, k));
    const auto narrowest = std::min_element(widths.begin(), widths.end()) - widths.begin();
    EXPECT_GE(narrowest, 6);
    EXPECT_LE(narrowest, 8);
    for (int k = 1; k <= narrowest; ++k)
        EXPECT_LE(widths[k], widths[k - 1] + 1) << k;
    for (int k = int(narrowest) + 1; k < FILM_FRAME_COUNT; ++k)
        EXPECT_GE(widths[k] + 1, widths[k - 1]) << k;
    EXPECT_LT(widths[7], widths[0] / 2);
    for (int k = 0; k < FILM_FRAME_COUNT; ++k)  // every frame sits on the squares' grey
        EXPECT_EQ(film.pixelColor(k * 32, 0), QColor(192, 192, 192)) << k;
}

TEST(OwnImages, CursorsKeepTheirHotSpotsAndStripsSplitAtEveryScale) {
    registerOwnImages();
    EXPECT_EQ(loadOwnCursor("JOUEUR_B").hotSpot(), QPoint(16, 16));
    EXPECT_EQ(loadOwnCursor("FLECHE_N").hotSpot(), QPoint(1, 1));
    EXPECT_EQ(loadOwnCursor("NO_SUCH_CURSOR").shape(), Qt::ArrowCursor);

    QPixmap strip = QPixmap::fromImage(image("FILM_PION@2x"));
    strip.setDevicePixelRatio(2.0);
    const std::vector<QPixmap> frames = splitStrip(strip, FILM_FRAME_SIZE, FILM_FRAME_COUNT);
    ASSERT_EQ(frames.size(), size_t(FILM_FRAME_COUNT));
    EXPECT_EQ(frames[14].size(), QSize(64, 64));
    EXPECT_EQ(frames[14].deviceIndependentSize(), QSizeF(32, 32));
}
