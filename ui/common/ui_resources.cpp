#include "ui/common/ui_resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include "lang/ids.h"
#include "platform/language_module.h"
#include "platform/locale_id.h"
#include "engine/options.h"
#include "resources/board_art.h"
#include "resources/image_table.h"
#include "ui/common/board_art_cache.h"
#include "ui/common/own_images.h"
#include "ui/common/window_table.h"

UiResources uiResources;
InterfaceWindows windows;

namespace {

const char* const OWN_CURSORS[OWN_CURSOR_COUNT] = {
    "FLECHE_B", "FLECHE_N", "JOUEUR_B", "JOUEUR_N", "CONSEIL_B", "CONSEIL_N",
};

void makeBrushes() {
    auto& b = uiResources.brushes;
    b[BRUSH_WHITE] = QBrush(QColor(255, 255, 255));
    b[BRUSH_BLACK] = QBrush(QColor(0, 0, 0));
    b[BRUSH_GREY] = QBrush(QColor(128, 128, 128));
    b[BRUSH_LIGHT_GREY] = QBrush(QColor(192, 192, 192));
    b[BRUSH_DARK_GREY] = QBrush(QColor(64, 64, 64));
    b[BRUSH_RED] = QBrush(QColor(255, 0, 0));
    b[BRUSH_GREEN] = QBrush(QColor(0, 255, 0));
    b[BRUSH_DARK_GREEN] = QBrush(QColor(0, 128, 0));
}

void makePens() {
    auto& p = uiResources.pens;
    p[PEN_LIGHT_GREY] = QPen(QColor(171, 171, 171), 0);
    p[PEN_DARK_GREY] = QPen(QColor(85, 85, 85), 0);
    p[PEN_NAVY] = QPen(QColor(0, 0, 128), 0);
    p[PEN_GREEN] = QPen(QColor(0, 128, 0), 1);
    p[PEN_RED] = QPen(QColor(255, 0, 0), 1);
    p[PEN_BLACK] = QPen(QColor(0, 0, 0), 1);
    p[PEN_WHITE] = QPen(QColor(255, 255, 255), 1);
}

// The interface font: a bold sans serif of 16 pixels' line height (Liberation
// Sans has the metrics of the font the layouts were drawn for).
QFont interfaceFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif, QFont::PreferQuality);
    font.setPixelSize(14);
    font.setWeight(QFont::DemiBold);
    return font;
}

void loadCursors() {
    for (int i = 0; i < OWN_CURSOR_COUNT; ++i)
        uiResources.cursors[i] = loadOwnCursor(OWN_CURSORS[i]);
    uiResources.cursors[CURSOR_ARROW] = QCursor(Qt::ArrowCursor);
    uiResources.cursors[CURSOR_HOURGLASS] = QCursor(Qt::WaitCursor);
}

}  // namespace

// Qt sizes a top-level window without the frame and caption that the window
// manager draws around it, and places it by that frame's corner: the frame
// and caption metrics are therefore 0, and sizes computed from them are the
// sizes Qt is given. The menu height is that of a menu bar in this style.
void readMetrics() {
    auto& m = uiResources.metrics;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    m[METRIC_SCREEN_WIDTH] = area.width();
    m[METRIC_SCREEN_HEIGHT] = area.height();
    m[METRIC_CAPTION_HEIGHT] = 0;
    QMenuBar probe;
    probe.addMenu(QStringLiteral("M"));
    m[METRIC_MENU_HEIGHT] = probe.sizeHint().height();
    m[METRIC_DIALOG_FRAME_WIDTH] = 0;
    m[METRIC_DIALOG_FRAME_HEIGHT] = 0;
    m[METRIC_SIZING_FRAME_WIDTH] = 0;
    m[METRIC_SIZING_FRAME_HEIGHT] = 0;
}

bool buildUiResources() {
    registerOwnImages();
    uiResources.instance = QStringLiteral(":/images/");
    uiResources.language_code = loadText(TEXT_MODULE_LANGUAGE);
    uiResources.locale = moduleLocale();
    makeBrushes();
    if (!registerWindowClasses())
        return false;
    readMetrics();
    makePens();
    uiResources.font = interfaceFont();
    uiResources.light_grey = uiResources.brushes[BRUSH_LIGHT_GREY].color();
    loadCursors();
    const BoardArt& art = boardArtFor(BASE_PITCH, qApp->devicePixelRatio(), options.board_look);
    uiResources.board_image = art.board;
    uiResources.disc_film = art.film;
    windows.help_file = loadText(TEXT_HELP_FILE);
    uiResources.help_folder = QCoreApplication::applicationDirPath();
    uiResources.main_help_present = QFileInfo::exists(helpFilePath(QString::fromLatin1(HELP_MAIN)));
    return true;
}

QWidget* mainClient() {
    return windows.main ? windows.main->centralWidget() : nullptr;
}

// A plain help file ("Marzel.html", which the installed program always has)
// is read in the module's language when its copy for that language
// ("Marzel_F.html") is there too.
QString helpFilePath(const QString& name) {
    const QDir folder(uiResources.help_folder);
    if (!uiResources.language_code.isEmpty() && name.endsWith(QLatin1String(".html")) &&
        QFileInfo::exists(folder.filePath(name))) {
        const QString own = name.chopped(5) + QLatin1Char('_') + moduleLetterOf(uiResources.language_code) +
                            QStringLiteral(".html");
        if (QFileInfo::exists(folder.filePath(own)))
            return folder.filePath(own);
    }
    return folder.filePath(name);
}

void releaseUiResources() {
    uiResources.pens = {};
    for (int i = BRUSH_RED; i <= BRUSH_DARK_GREEN; ++i)
        uiResources.brushes[i] = QBrush();
    uiResources.font = QFont();
    uiResources.board_image = QImage();
    uiResources.disc_film.clear();
    for (int i = 0; i < OWN_CURSOR_COUNT; ++i)
        uiResources.cursors[i] = QCursor();
}
