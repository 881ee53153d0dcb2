// The drawing resources, menus and metrics the whole interface shares,
// filled during start-up and released at shutdown, and the program's
// windows.
#pragma once

#include <QBrush>
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/settings_store.h"

class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;
class QMainWindow;
class F_STATUS;
class F_PANNEAU;
class F_PENDULE;
class F_ANALYSE;
class F_GRAPHE;
class F_REVUE;
class F_PARTIES;

enum PenIndex {
    PEN_LIGHT_GREY, PEN_DARK_GREY, PEN_NAVY, PEN_GREEN, PEN_RED, PEN_BLACK, PEN_WHITE, PEN_COUNT
};
enum CursorIndex {
    CURSOR_FLECHE_B, CURSOR_FLECHE_N, CURSOR_JOUEUR_B, CURSOR_JOUEUR_N,
    CURSOR_CONSEIL_B, CURSOR_CONSEIL_N, CURSOR_ARROW, CURSOR_HOURGLASS, CURSOR_COUNT
};
inline constexpr int OWN_CURSOR_COUNT = 6;
enum BrushIndex {
    BRUSH_WHITE, BRUSH_BLACK, BRUSH_GREY, BRUSH_LIGHT_GREY, BRUSH_DARK_GREY,
    BRUSH_RED, BRUSH_GREEN, BRUSH_DARK_GREEN, BRUSH_COUNT
};
inline constexpr int STOCK_BRUSH_COUNT = 5;
enum MetricIndex {
    METRIC_SCREEN_WIDTH, METRIC_SCREEN_HEIGHT, METRIC_CAPTION_HEIGHT, METRIC_MENU_HEIGHT,
    METRIC_DIALOG_FRAME_WIDTH, METRIC_DIALOG_FRAME_HEIGHT,
    METRIC_SIZING_FRAME_WIDTH, METRIC_SIZING_FRAME_HEIGHT, METRIC_COUNT
};
inline constexpr int MAIN_MENU_POPUPS = 7;

struct UiResources {
    QString instance;                 // where the program's own images live
    QString language_module;          // path of the registered Marzel.rcc
    QMenuBar* main_menu = nullptr;    // PRINCIPAL
    std::array<QMenu*, MAIN_MENU_POPUPS> sub_menus{};  // positions 0, 1, 3, 4, 5, 6 (2 is not kept)
    std::array<QPen, PEN_COUNT> pens;
    std::array<QCursor, CURSOR_COUNT> cursors;
    std::array<QBrush, BRUSH_COUNT> brushes;
    std::uint32_t locale = 0;          // the module's language (message boxes, help), else the user's
    QString language_code;             // the module's own language, "en" or "fr"; empty when it names none
    QFont font;
    QColor light_grey;
    QSize minimum_track_size;
    std::array<int, METRIC_COUNT> metrics{};
    bool main_help_present = false;
    QString help_folder;              // where the help files are: the program's own folder
    QImage board_image;               // OTHELLIER at the board's size (an image: the table exists before any pixmap can)
    std::vector<QPixmap> disc_film;   // FILM_PION at the squares' size, 15 frames
    QRect board_rect;                 // (37, T+37)-(323, T+323) in the smallest window, right and bottom excluded
};

extern UiResources uiResources;

// The program's windows (null while closed) and the values that go with them.
struct InterfaceWindows {
    QMainWindow* main = nullptr;      // F_MARZEL
    QToolBar* toolbar = nullptr;
    F_STATUS* status_bar = nullptr;
    F_PANNEAU* panel = nullptr;
    F_PENDULE* clock = nullptr;
    F_ANALYSE* analysis = nullptr;
    F_GRAPHE* graph = nullptr;
    F_REVUE* review = nullptr;
    F_PARTIES* database = nullptr;
    QWidget* setup_tools = nullptr;   // the set-up tools, a modeless dialog
    int toolbar_height = 0;           // T
    StoreRect main_rect;              // FoRect
    QString help_file;                // text 112: the localised help
};

extern InterfaceWindows windows;

// The main window's title, also the caption of its message boxes.
inline constexpr const char* MAIN_WINDOW_TITLE = "Marzel 3.5a";
// The main window's client area (the toolbar, the board, the panel and the
// status bar), or null while there is no main window.
QWidget* mainClient();
// The client area below the toolbar: 360 x 384.
inline constexpr int CLIENT_WIDTH = 360;
inline constexpr int CLIENT_HEIGHT_BELOW_TOOLBAR = 384;

// Help files beside the program, and the localised one named by text 112.
inline constexpr const char* HELP_MAIN = "Marzel.html";
inline constexpr const char* HELP_REVERSI = "reversi.html";
// Where help file `name` is: in `help_folder`.
QString helpFilePath(const QString& name);

// The shared resources, in this order: locale, brushes, window classes,
// metrics, pens, font, light grey, cursors, board image, disc film, help
// file; false when a window class cannot be registered.
bool buildUiResources();
// The metrics again, when the system settings change.
void readMetrics();
// The reverse of buildUiResources, at shutdown.
void releaseUiResources();
