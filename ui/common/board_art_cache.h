// The board picture and the flip film at the size the window needs, drawn
// from the board art once per pitch, pixel ratio and look and kept for the
// next time (a window dragged back and forth reuses them).
#pragma once

#include <QImage>
#include <QPixmap>
#include <vector>

struct BoardArt {
    QImage board;               // the board picture, at the ratio's resolution
    std::vector<QPixmap> film;  // 15 frames, one square each
};

const BoardArt& boardArtFor(int pitch, qreal ratio, int look);
