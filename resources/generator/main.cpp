// Draws the program's own images and writes them as PNG files, each at its
// fixed size and at twice that size (NAME@2x.png), together with the Qt
// resource list that compiles them into the program.
//   usage: marzel-images OUTPUT_DIR
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <vector>

#include "images.h"
#include "resources/cursor_art.h"
#include "resources/print_board.h"
#include "resources/image_table.h"

namespace {

// One image to generate: the name serves as file name and resource entry, and width and height are
// in logical pixels, before any scaling.
struct Picture {
    QString name;
    int width;
    int height;
    std::function<void(QPainter&)> draw;
    bool one_bit = false;  // printed diagram: black and white, one copy only
};

// Builds the list in the order in which the images are written and listed: the fixed pictures,
// then the tool buttons, the dialog buttons and the cursors. The size given to an icon's drawing
// function must match the entry's width and height, or the icon would not fill its image.
std::vector<Picture> pictures() {
    std::vector<Picture> list = {
        {"OTHELLIER", 356, 356, drawBoardPicture},
        {"FILM_PION", FILM_FRAME_SIZE * FILM_FRAME_COUNT, FILM_FRAME_SIZE, drawDiscFilm},
        {TOOLBAR_STRIP, TOOLBAR_IMAGE_WIDTH * TOOLBAR_IMAGE_COUNT, TOOLBAR_IMAGE_HEIGHT, drawToolbarStrip},
        {"PENDULE", 196, 98, drawClockFace},
        {"STATUS", 226, 24, drawStatusPicture},
        {"OTHCONTROLE", 242, 211, drawSmallBoard},
        {TREE_STRIP, TREE_IMAGE_SIZE * TREE_IMAGE_COUNT, TREE_IMAGE_SIZE, drawTreeStrip},
        {"OTHIMPRIM", 240, 240, [](QPainter& p) { drawPrintBoard(p); }, true},
        {"I_APPLI", 32, 32, [](QPainter& p) { drawAppIcon(p, 32); }},
        {"I_APPLI_64", 64, 64, [](QPainter& p) { drawAppIcon(p, 64); }},
        {"I_PETIT", 16, 16, [](QPainter& p) { drawAppIcon(p, 16); }},
        {"I_BIBLIO", 32, 32, [](QPainter& p) { drawLibraryIcon(p, 32); }},
    };
    // The lambdas capture the index by value because they run after the loop has ended.
    for (int t = 0; t < TOOL_BUTTON_COUNT; ++t) {
        const ToolButtonImage& b = TOOL_BUTTONS[t];
        list.push_back({b.raised, b.width, b.height, [t](QPainter& p) { drawToolButton(p, t, false); }});
        list.push_back({b.pressed, b.width, b.height, [t](QPainter& p) { drawToolButton(p, t, true); }});
    }
    for (int d = 0; d < DIALOG_BUTTON_COUNT; ++d) {
        const ToolButtonImage& b = DIALOG_BUTTONS[d];
        list.push_back({b.raised, b.width, b.height, [d](QPainter& p) { drawDialogButton(p, d, false); }});
        list.push_back({b.pressed, b.width, b.height, [d](QPainter& p) { drawDialogButton(p, d, true); }});
    }
    for (int c = 0; c < OWN_CURSOR_IMAGE_COUNT; ++c)
        list.push_back({CURSORS[c].name, CURSOR_SIZE, CURSOR_SIZE, [c](QPainter& p) { drawCursor(p, c); }});
    return list;
}

// Draws the picture afresh at the given scale instead of enlarging a finished image, so the 2x
// copy gains real detail: 356 x 356 at scale 2 becomes 712 x 712 while the drawing function still
// works in 356 units.
QImage render(const Picture& pic, int scale) {
    QImage image(pic.width * scale, pic.height * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before anything is drawn.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(scale, scale);
    pic.draw(p);
    // Painting has to be finished before the image is converted or returned.
    p.end();
    // The threshold turns each pixel plainly black or white, with no dither pattern in the
    // smoothed edges.
    if (pic.one_bit)
        return image.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
    return image;
}

bool save(const QImage& image, const QString& path) {
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "marzel-images: cannot write %s\n", qPrintable(path));
    return false;
}

// The desktop's icons of the program: the application icon drawn at each
// size of the icon theme (icons/marzel-N.png) and as a vector picture
// (icons/marzel.svg), for the package and the installer.
bool saveDesktopIcons(const QDir& out) {
    if (!out.mkpath("icons"))
        return false;
    // Image and painter are new for each size, since drawAppIcon leaves its scale on the painter.
    // A failed write stops the loop, and icons already written stay on disk.
    for (int size : DESKTOP_ICON_SIZES) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        drawAppIcon(p, size);
        p.end();
        if (!save(image, out.filePath(QStringLiteral("icons/marzel-%1.png").arg(size))))
            return false;
    }
    QSvgGenerator svg;
    svg.setFileName(out.filePath("icons/marzel.svg"));
    // Size and view box agree, so one painter unit is one SVG unit and the icon drawn at 256 fills
    // the picture.
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle(QStringLiteral("Marzel"));
    QPainter p;
    if (!p.begin(&svg)) {
        std::fprintf(stderr, "marzel-images: cannot write icons/marzel.svg\n");
        return false;
    }
    drawAppIcon(p, 256);
    return p.end();
}

}  // namespace

// Exit codes: 2 for wrong usage, 1 when a directory or file cannot be written, 0 on success.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: marzel-images OUTPUT_DIR\n");
        return 2;
    }
    // Must come before the application object, which chooses its platform plugin while it is
    // constructed; it replaces a value already set in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");  // fonts need a GUI application, not a display
    QGuiApplication app(argc, argv);
    QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath("images")) {
        std::fprintf(stderr, "marzel-images: cannot create %s/images\n", argv[1]);
        return 1;
    }
    // File paths in the list are relative to images.qrc, so the images directory must stay beside
    // it. With this prefix a picture is found as :/images/NAME.png.
    QString qrc = "<RCC>\n  <qresource prefix=\"/\">\n";
    for (const Picture& pic : pictures()) {
        // An entry is added to the list after its file has been saved.
        if (!save(render(pic, 1), out.filePath("images/" + pic.name + ".png")))
            return 1;
        qrc += "    <file>images/" + pic.name + ".png</file>\n";
        if (pic.one_bit)
            continue;
        if (!save(render(pic, 2), out.filePath("images/" + pic.name + "@2x.png")))
            return 1;
        qrc += "    <file>images/" + pic.name + "@2x.png</file>\n";
    }
    qrc += "  </qresource>\n</RCC>\n";
    // These icons go to disk and are not entered in the resource list.
    if (!saveDesktopIcons(out))
        return 1;
    // Written last: if an earlier step fails, a list from a previous run is left as it was.
    QFile file(out.filePath("images.qrc"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(qrc.toUtf8()) < 0) {
        std::fprintf(stderr, "marzel-images: cannot write images.qrc\n");
        return 1;
    }
    return 0;
}
