/*
 * Opens, places, closes and remembers the floating tool windows. One constant entry per window
 * describes it, and the shared open and forget work from that entry. Opening fills the window's
 * slot and sets its option flag; a close event, whether from the user or from the program, reaches
 * forget, which stores the rectangle and clears both again. Qt then deletes the closed window.
 */
#include "ui/tool_windows.h"

#include <QEvent>
#include <QPainter>
#include <cstdint>

#include "engine/options.h"
#include "lang/ids.h"
#include "platform/language_module.h"
#include "platform/settings_store.h"
#include "platform/window_class.h"
#include "ui/main_window.h"
#include "ui/own_images.h"
#include "ui/ui_resources.h"

namespace {

// What the three tool windows have in common: where they are kept, their
// option flag, their stored rectangle, their title and default placement.
struct ToolWindow {
    const char* class_name;
    // Pointers to members let a constant entry reach whichever window and flag value are current
    // when it is used.
    QWidget* InterfaceWindows::*slot;
    std::int32_t Options::*flag;
    const char* rect_name;
    int title;
    bool resizable;
    bool position_only;        // the clock keeps its size, only its corner is stored
    bool store_when_maximised; // false: a maximised window keeps the old rectangle
    QRect (*placement)(int clientWidth, int T);  // default, in main client coordinates
};

int dialogFrameWidth() { return uiResources.metrics[METRIC_DIALOG_FRAME_WIDTH]; }
int dialogFrameHeight() { return uiResources.metrics[METRIC_DIALOG_FRAME_HEIGHT]; }

// Ends 2 units from the client's right edge: with a client width of 640 and a frame width of 3, x
// is 436 and the width 202, which reaches 638.
QRect clockPlacement(int clientWidth, int T) {
    return QRect(clientWidth - 2 * dialogFrameWidth() - 198, T + 262, 2 * dialogFrameWidth() + 196,
                 uiResources.metrics[METRIC_CAPTION_HEIGHT] + dialogFrameHeight() + 98);
}

QRect analysisPlacement(int clientWidth, int T) {
    // QRect's second corner is inclusive, hence the extra -1: a client width of 640 gives columns
    // 426 to 637, a width of 212. The rows run from T + 132 to T + 261, between the graph above
    // and the clock below.
    return QRect(QPoint(clientWidth - 214, T + 132), QPoint(clientWidth - 2 - 1, T + 262 - 1));
}

QRect graphPlacement(int clientWidth, int T) {
    return QRect(QPoint(clientWidth - 214, T + 2), QPoint(clientWidth - 2 - 1, T + 132 - 1));
}

const ToolWindow CLOCK = {"F_PENDULE", &InterfaceWindows::clock, &Options::clock, VALUE_FP_RECT,
                          TEXT_TITLE_CLOCK, false, true, true, clockPlacement};
const ToolWindow ANALYSIS = {"F_ANALYSE", &InterfaceWindows::analysis, &Options::analysis, VALUE_FA_RECT,
                             TEXT_TITLE_ANALYSIS, true, false, false, analysisPlacement};
const ToolWindow GRAPH = {"F_GRAPHE", &InterfaceWindows::graph, &Options::graph, VALUE_FG_RECT,
                          TEXT_TITLE_GRAPH, true, false, true, graphPlacement};

// Finds the entry by comparing slots, so a window whose slot was already cleared gives null. The
// argument must not be null itself, as it would match the first empty slot.
const ToolWindow* toolWindowOf(const QWidget* window) {
    for (const ToolWindow* t : {&CLOCK, &ANALYSIS, &GRAPH})
        if (windows.*(t->slot) == window)
            return t;
    return nullptr;
}

QRect screenPlacement(const ToolWindow& t) {
    const QWidget* client = windows.main->client();
    QRect r = t.placement(client->width(), windows.toolbar_height);
    // The window is top-level, so its geometry is in screen coordinates; the default must be
    // mapped before a stored position, already in that form, replaces it.
    r.moveTopLeft(client->mapToGlobal(r.topLeft()));
    StoreRect stored;
    if (readRectangle(SettingsRoot::USER, KEY_POSITION, t.rect_name, stored)) {
        const QRect whole(stored.left, stored.top, stored.right - stored.left, stored.bottom - stored.top);
        if (t.position_only)
            r.moveTopLeft(whole.topLeft());
        else if (!whole.isEmpty())  // a window of no size could never be seen or found again
            r = whole;
    }
    return r;
}

void open(const ToolWindow& t) {
    // The main window is both the parent and the origin of the default placement, so nothing opens
    // without it.
    if (windows.*(t.slot) != nullptr || windows.main == nullptr)
        return;
    QWidget* window = createWindow(t.class_name, windows.main);
    if (window == nullptr)
        return;
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    // Qt::Window makes this a separate top-level window although it has a parent. Changing the
    // flags hides a widget, so this comes before show.
    window->setWindowFlags(flags);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(loadText(t.title));
    const QRect r = screenPlacement(t);
    window->setGeometry(r);
    // For the clock this fixes the default size, since the stored rectangle supplied its corner
    // alone.
    if (!t.resizable)
        window->setFixedSize(r.size());
    // Registered before show, so that a close event can find the entry from the first moment the
    // window is visible.
    windows.*(t.slot) = window;
    options.*(t.flag) = 1;
    window->show();
}

// The end of a tool window, from its close box or from the program.
void forget(QWidget* window) {
    const ToolWindow* t = toolWindowOf(window);
    if (t == nullptr)
        return;
    // A minimised window leaves the earlier stored rectangle in place.
    const bool keep = window->isMinimized() || (window->isMaximized() && !t->store_when_maximised);
    if (!keep) {
        // Geometry without the frame, the same form that open passes to setGeometry, so the window
        // does not drift by the frame's size at each reopening.
        const QRect r = window->geometry();
        // The stored right and bottom lie one past the last pixel, unlike QRect::right(): left 100
        // and width 300 store 400, and reading back 400 - 100 gives 300.
        writeRectangle(SettingsRoot::USER, KEY_POSITION, t->rect_name,
                       {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
    }
    windows.*(t->slot) = nullptr;
    options.*(t->flag) = 0;
}

void close(QWidget* InterfaceWindows::*slot) {
    // The slot is not cleared here; the close event does that through forget.
    if (QWidget* window = windows.*slot)
        window->close();
}

bool closing(QWidget* window, QEvent* event) {
    if (event->type() == QEvent::Close)
        forget(window);
    // False lets QWidget::event handle the close as well; returning true would end the event here.
    return false;
}

}  // namespace

F_PENDULE::F_PENDULE(QWidget* parent) : QWidget(parent), face_(loadOwnImage("PENDULE")) {}
bool F_PENDULE::event(QEvent* event) { return FENETRE_PENDULE(event) || QWidget::event(event); }
bool F_PENDULE::FENETRE_PENDULE(QEvent* event) {
    if (event->type() == QEvent::Paint) {
        QPainter(this).drawPixmap(0, 0, face_);
        return true;
    }
    return closing(this, event);
}

F_ANALYSE::F_ANALYSE(QWidget* parent) : QWidget(parent) {}
bool F_ANALYSE::event(QEvent* event) { return FENETRE_ANALYSE(event) || QWidget::event(event); }
bool F_ANALYSE::FENETRE_ANALYSE(QEvent* event) { return closing(this, event); }

F_GRAPHE::F_GRAPHE(QWidget* parent) : QWidget(parent) {}
bool F_GRAPHE::event(QEvent* event) { return FENETRE_GRAPHE(event) || QWidget::event(event); }
bool F_GRAPHE::FENETRE_GRAPHE(QEvent* event) { return closing(this, event); }

void openClockWindow() { open(CLOCK); }
void closeClockWindow() { close(&InterfaceWindows::clock); }
void openAnalysisWindow() { open(ANALYSIS); }
void closeAnalysisWindow() { close(&InterfaceWindows::analysis); }
void openGraphWindow() { open(GRAPH); }
void closeGraphWindow() { close(&InterfaceWindows::graph); }
// The setup tools have no entry in the table above, so this merely asks the window to close and
// stores nothing here.
void closeSetupToolsWindow() { close(&InterfaceWindows::setup_tools); }
