/*
 * Loads images and cursors by name from the compiled-in resources, preferring the double-size copy
 * when the application's pixel ratio is above 1, and cuts strips into frames. A loaded pixmap
 * carries its ratio, which splitStrip reads to turn logical widths into device pixels.
 */
#include "ui/common/own_images.h"

#include <QGuiApplication>
#include <QString>
#include <cmath>
#include <cstring>

#include "resources/image_table.h"

namespace {

bool highDensity() {
    return qApp != nullptr && qApp->devicePixelRatio() > 1.0;
}

}  // namespace

void registerOwnImages() {
    Q_INIT_RESOURCE(images);
}

QPixmap loadOwnImage(const char* name) {
    const QString base = QStringLiteral(":/images/") + QString::fromLatin1(name);
    QPixmap pixmap;
    if (highDensity() && pixmap.load(base + QStringLiteral("@2x.png"))) {
        pixmap.setDevicePixelRatio(2.0);
        return pixmap;
    }
    // Also reached on a dense screen when there is no 2x copy; the image then keeps ratio 1.
    pixmap.load(base + QStringLiteral(".png"));
    return pixmap;
}

QCursor loadOwnCursor(const char* name) {
    for (const CursorImage& c : CURSORS) {
        if (std::strcmp(c.name, name) != 0)
            continue;
        QPixmap pixmap = loadOwnImage(name);
        if (pixmap.isNull())
            break;
        // The hot spot is given in the cursor's logical pixels.
        return QCursor(pixmap, c.hot_x, c.hot_y);
    }
    // Reached for a name absent from CURSORS and for one whose image does not load.
    return QCursor(Qt::ArrowCursor);
}

std::vector<QPixmap> splitStrip(const QPixmap& strip, int width, int count) {
    std::vector<QPixmap> frames;
    const double ratio = strip.devicePixelRatio();
    // A width of 16 in a 2x strip gives 32 device pixels, so frame 1 starts at 32.
    const int w = int(std::lround(width * ratio));
    const int h = strip.height();
    for (int i = 0; i < count; ++i) {
        QPixmap frame = strip.copy(i * w, 0, w, h);
        frame.setDevicePixelRatio(ratio);
        frames.push_back(frame);
    }
    return frames;
}
