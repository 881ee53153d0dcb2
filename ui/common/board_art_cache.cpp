/*
 * Draws the board picture and the film frames for a pitch, pixel ratio and look, and keeps the
 * last four sets drawn. Both are painted in logical units on surfaces sized in device pixels, then
 * tagged with the ratio.
 */
#include "ui/common/board_art_cache.h"

#include <QPainter>
#include <cmath>
#include <deque>

#include "resources/board_art.h"
#include "resources/image_table.h"

namespace {

constexpr std::size_t KEPT = 4;

struct Entry {
    int pitch;
    qreal ratio;
    int look;
    BoardArt art;
};

std::deque<Entry> cache;

// Rounds to the nearest pixel: 61 units at ratio 1.5 are 91.5, so 92 pixels.
int devicePixels(int logical, qreal ratio) {
    return int(std::lround(logical * ratio));
}

QImage boardPicture(int pitch, qreal ratio, const BoardLook& look) {
    const int size = devicePixels(boardPictureSize(pitch), ratio);
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(look.frame);
    QPainter p(&image);
    p.scale(ratio, ratio);
    drawBoardArt(p, pitch, look);
    p.end();
    // Set only after painting, as the painter would otherwise apply the ratio on top of p.scale.
    image.setDevicePixelRatio(ratio);
    return image;
}

std::vector<QPixmap> film(int pitch, qreal ratio, const BoardLook& look) {
    const int side = boardSquareSide(pitch);
    std::vector<QPixmap> frames;
    for (int k = 0; k < FILM_FRAME_COUNT; ++k) {
        QPixmap frame(devicePixels(side, ratio), devicePixels(side, ratio));
        frame.fill(look.square);
        QPainter p(&frame);
        p.scale(ratio, ratio);
        drawFilmFrame(p, side, k, look);
        p.end();
        frame.setDevicePixelRatio(ratio);
        frames.push_back(frame);
    }
    return frames;
}

}  // namespace

// The reference points into the cache and holds until its entry is dropped, which later calls with
// new combinations bring about. The oldest drawn goes first; a hit does not renew an entry's age.
const BoardArt& boardArtFor(int pitch, qreal ratio, int look) {
    for (const Entry& e : cache)
        if (e.pitch == pitch && e.ratio == ratio && e.look == look)
            return e.art;
    if (cache.size() >= KEPT)
        cache.pop_front();
    const BoardLook& colours = boardLook(look);
    cache.push_back({pitch, ratio, look, {boardPicture(pitch, ratio, colours), film(pitch, ratio, colours)}});
    return cache.back().art;
}
