// The program's own images and cursors (resources/), loaded at the scale
// of the screen: the 2x copy on high-density screens, so that they stay sharp.
#pragma once

#include <QCursor>
#include <QPixmap>
#include <vector>

// Makes the compiled-in images available; idempotent.
void registerOwnImages();

// The image NAME, at its logical size; null when the program has none.
QPixmap loadOwnImage(const char* name);

// The cursor NAME with its hot spot; the arrow when the program has none.
QCursor loadOwnCursor(const char* name);

// `strip` cut into `count` frames of `width` logical pixels.
std::vector<QPixmap> splitStrip(const QPixmap& strip, int width, int count);
