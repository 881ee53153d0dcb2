// Saves a picture of the whole screen of the X display as a PNG file; used
// by scripts/screenshot to show the running program.
//   usage: marzel-screenshot OUTPUT.png
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: marzel-screenshot OUTPUT.png\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || !screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "marzel-screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
