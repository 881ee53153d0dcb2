#include "ui/windows/tool_window.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QTreeWidget>
#include <QVariant>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "engine/options.h"
#include "platform/language_module.h"
#include "platform/settings_store.h"
#include "platform/window_class.h"
#include "ui/common/layer_hooks.h"
#include "ui/common/place_mark.h"
#include "ui/common/stored_rect.h"
#include "ui/main/board_layout.h"
#include "ui/windows/analysis_window.h"
#include "ui/windows/clock_window.h"
#include "ui/windows/graph_window.h"
#include "ui/windows/review_window.h"
#include "ui/common/ui_resources.h"
#include "ui/common/window_table.h"

namespace {

// The smallest a resizable tool window is given from a stored rectangle.
constexpr QSize SMALLEST_TOOL_WINDOW(80, 40);

// Marks the windows hidden by minimising the main window, so that restoring it shows only those
// again.
const char* const HIDDEN_WITH_MAIN = "marzelHiddenWithMain";

void followMainWindow(bool minimised);

// The place a window was given by default; it follows the board while the
// window stays there.
const char* const DEFAULT_PLACE = "marzelDefaultPlace";

QRect screenPlacement(const WindowRow& t);
QRect defaultPlacement(const WindowRow& t);
void followTheBoard();
int onTheToolsSide(int left, int width);



// The tool windows belong to the main window: they go down with it when it
// is minimised and come back when it is restored.
class FollowMainWindow final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && watched == windows.main)
            followMainWindow(windows.main->isMinimized());
        // Returning false lets the main window handle the state change itself as well.
        return false;
    }
};

bool atDefaultPlace(const QWidget* window) {
    const QVariant place = window->property(DEFAULT_PLACE);
    return place.isValid() && window->geometry() == place.toRect();
}

void followTheBoard() {
    if (windows.main == nullptr)
        return;
    for (const WindowRow& t : windowTable()) {
        QWidget* window = t.slot.get ? t.slot.get() : nullptr;
        if (window == nullptr)
            continue;
        if (t.follow_board) {
            t.follow_board();
            continue;
        }
        if (t.placement == nullptr || !atDefaultPlace(window))
            continue;
        const QRect r = defaultPlacement(t);
        window->setGeometry(r);
        window->setProperty(DEFAULT_PLACE, r);
    }
}

void followMainWindow(bool minimised) {
    for (const WindowRow& t : windowTable()) {
        QWidget* window = t.slot.get ? t.slot.get() : nullptr;
        if (window == nullptr || t.dialog)
            continue;
        if (minimised && window->isVisible()) {
            window->setProperty(HIDDEN_WITH_MAIN, true);
            window->hide();
        } else if (!minimised && window->property(HIDDEN_WITH_MAIN).toBool()) {
            window->setProperty(HIDDEN_WITH_MAIN, false);
            window->show();
        }
    }
}

const char* const FOLLOWER_NAME = "marzelToolWindowsFollow";

void followTheMainWindow() {
    // The follower is a named child of the main window: the name shows that it is already
    // installed, and the parent deletes it.
    if (windows.main->findChild<QObject*>(FOLLOWER_NAME, Qt::FindDirectChildrenOnly) != nullptr)
        return;
    auto* follower = new FollowMainWindow(windows.main);
    follower->setObjectName(FOLLOWER_NAME);
    windows.main->installEventFilter(follower);
}

// The row's place beside the board on the screen, without a stored one.
QRect defaultPlacement(const WindowRow& t, QRect& r, const QList<QRect>& screens, const QMargins& frame) {
    const QWidget* client = mainClient();
    r = t.placement(client->width(), windows.toolbar_height);
    r.moveLeft(onTheToolsSide(r.left(), r.width()));
    r.moveTopLeft(client->mapToGlobal(r.topLeft()));
    return clampStoredRect(storeRectOf(r.topLeft(), r.size()), screens, r.size(), r, frame);
}

QRect defaultPlacement(const WindowRow& t) {
    QRect r;
    return defaultPlacement(t, r, availableScreenAreas(), frameMargins(windows.main));
}

QRect screenPlacement(const WindowRow& t) {
    const QList<QRect> screens = availableScreenAreas();
    // A tool window is framed as the main window is.
    const QMargins frame = frameMargins(windows.main);
    QRect r;
    const QRect fresh = defaultPlacement(t, r, screens, frame);
    StoreRect stored;
    if (!readRectangle(SettingsRoot::USER, KEY_POSITION, t.rect_name, stored) ||
        readPlaceMark(t.default_mark) == PlaceMark::DEFAULT_PLACE)
        return fresh;
    if (t.position_only)
        return clampStoredCorner(stored, r.size(), screens, r, frame);
    if (!storedRectHasArea(stored))  // a window of no size could never be seen or found again
        stored = storeRectOf(r.topLeft(), r.size());
    return clampStoredRect(stored, screens, SMALLEST_TOOL_WINDOW, r, frame);
}

// Transient for the main window, so that the window manager keeps it above
// that window (a click on the board would otherwise bury it) and with it.
void ownedByTheMainWindow(QWidget* window) {
    windows.main->winId();
    window->winId();
    if (QWindow* handle = window->windowHandle())
        handle->setTransientParent(windows.main->windowHandle());
}

void open(const WindowRow& t) {
    if (t.slot.get == nullptr || t.placement == nullptr || t.slot.get() != nullptr || windows.main == nullptr)
        return;
    QWidget* window = createWindow(t.class_name, windows.main);
    if (window == nullptr)
        return;
    // A tool window: the window manager keeps it above its owner.
    Qt::WindowFlags flags = Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    window->setWindowFlags(flags);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(loadText(t.title));
    // Open from here on, so that its own place counts in the room beside the board.
    t.slot.set(window);
    const QRect r = screenPlacement(t);
    window->setGeometry(r);
    // At its default place (also when stored there by an earlier run, marked
    // or, in a store without the mark, at the very place) the window follows
    // the board as it grows and shrinks; elsewhere it was placed by the user.
    window->setProperty(DEFAULT_PLACE, r == defaultPlacement(t) ? r : QRect());
    if (!t.resizable)
        window->setFixedSize(r.size());
    if (t.flag)
        options.*(t.flag) = 1;
    layerHooks.boardRoomChanged();
    followTheBoardSoon();
    followTheMainWindow();
    ownedByTheMainWindow(window);
    window->show();
}

void close(const WindowRow& t) {
    if (t.slot.get == nullptr)
        return;
    // The slot is not cleared here: a window may refuse to close, as the clock does at the
    // tournament level, and must then stay registered.
    if (QWidget* window = t.slot.get())
        window->close();
}

// The end of a tool window, from its close box or from the program.
void forget(const WindowRow& t, QWidget* window) {
    const bool keep = window->isMinimized() || (window->isMaximized() && !t.store_when_maximised);
    if (!keep && t.rect_name) {
        const QRect r = window->geometry();
        storePlace(t.rect_name, t.default_mark, storeRectOf(r.topLeft(), r.size()), atDefaultPlace(window));
    }
    t.slot.set(nullptr);
    if (t.flag)
        options.*(t.flag) = 0;
    layerHooks.boardRoomChanged();
    followTheBoardSoon();
}

}  // namespace

void followTheBoardSoon() {
    if (windows.main)
        QMetaObject::invokeMethod(windows.main, [] { followTheBoard(); }, Qt::QueuedConnection);
}

namespace {

bool toolColumnInUse() {
    for (const char* name : {CLOCK_CLASS, ANALYSIS_CLASS, GRAPH_CLASS})
        if (toolWindowOpen(name))
            return true;
    return false;
}

}  // namespace

int toolColumnRoom() {
    if (windows.main == nullptr || !windows.main->isMaximized())
        return 0;
    // 8 pixels from the board, 12 between the column and the list, 8 to the edge.
    int room = toolColumnInUse() ? TOOL_COLUMN_WIDTH + 16 : 0;
    if (toolWindowOpen(REVIEW_CLASS))
        room += REVIEW_LIST_WIDTH + (room > 0 ? 12 : 16);
    return room;
}

int reviewListLeft() {
    return toolColumnLeft() + (toolColumnInUse() ? TOOL_COLUMN_WIDTH + 12 : 0);
}

namespace {

BoardLayout toolsBoard() {
    return layOutBoard(mainClient()->size() - QSize(toolColumnRoom(), 0), windows.toolbar_height);
}

// The left edge of a client rectangle mirrored to the board's left side.
int mirroredLeft(int left, int width) {
    const BoardLayout board = toolsBoard();
    return 2 * board.origin.x() + board.size - left - width;
}

// The windows that take part in the choice of the side: those at their
// default places and the one being opened (not placed yet).
bool placedBySide(const QWidget* window) {
    return !window->property(DEFAULT_PLACE).isValid() || atDefaultPlace(window);
}

// The tools go to the board's left when the windows beside it would run
// past the screen's right edge and have room on the left, or run less past
// its left edge there.
bool toolsGoLeft() {
    const QWidget* client = mainClient();
    int right = -1;
    for (const WindowRow& t : windowTable()) {
        const QWidget* window = t.slot.get && t.placement ? t.slot.get() : nullptr;
        if (window && placedBySide(window))
            right = std::max(right, t.placement(client->width(), windows.toolbar_height).right());
    }
    if (right < 0)
        return false;
    const QRect screen = client->screen()->availableGeometry();
    const QMargins frame = frameMargins(windows.main);
    const int pastRight = client->mapToGlobal(QPoint(right, 0)).x() + frame.right() - screen.right();
    if (pastRight <= 0)
        return false;
    const int leftmost = mirroredLeft(right, 1);
    const int pastLeft = screen.left() - (client->mapToGlobal(QPoint(leftmost, 0)).x() - frame.left());
    return pastLeft < pastRight;
}

int onTheToolsSide(int left, int width) {
    return toolsGoLeft() ? mirroredLeft(left, width) : left;
}

}  // namespace

int toolColumnLeft() {
    const BoardLayout board = toolsBoard();
    return std::max(CLIENT_WIDTH + 8, board.origin.x() + board.size + 8);
}

namespace {

// Whether the set-up tools at `corner` (client coordinates), framed as the
// main window is, would cover a window that places itself (the database
// window, which opens clear of the tools but not the tools clear of it).
bool coversASelfPlacedWindow(const QWidget* client, const QPoint& corner, const QSize& size) {
    const QRect frame = QRect(client->mapToGlobal(corner), size).marginsAdded(frameMargins(windows.main));
    for (const WindowRow& t : windowTable())
        if (const QWidget* window = t.slot.get && !t.placement && !t.dialog ? t.slot.get() : nullptr)
            if (window->isVisible() && window->frameGeometry().intersects(frame))
                return true;
    return false;
}

}  // namespace

QPoint setupToolsCorner(const QSize& size) {
    const QWidget* client = mainClient();
    const BoardLayout board = toolsBoard();
    const int T = windows.toolbar_height;
    std::vector<QPoint> corners;
    if (board.origin.x() >= size.width() + 8)
        corners.emplace_back(board.origin.x() - size.width() - 8, T);
    const QPoint below(onTheToolsSide(toolColumnLeft(), size.width()), T + CLOCK_TOP + 98 + TOOL_CAPTION_ROOM);
    if (client->mapToGlobal(below).y() + size.height() <= client->screen()->availableGeometry().bottom())
        corners.push_back(below);
    const int beside = toolWindowOpen(REVIEW_CLASS) ? reviewListLeft() + REVIEW_LIST_WIDTH + 12
                                                    : toolColumnLeft() + TOOL_COLUMN_WIDTH + 12;
    corners.emplace_back(onTheToolsSide(beside, size.width()), T);
    for (const QPoint& corner : corners)
        if (!coversASelfPlacedWindow(client, corner, size))
            return corner;
    return corners.front();
}

void openToolWindow(const char* className) {
    if (const WindowRow* t = findWindowRow(className))
        open(*t);
}

void closeToolWindow(const char* className) {
    if (const WindowRow* t = findWindowRow(className))
        close(*t);
}

bool toolWindowOpen(const char* className) {
    const WindowRow* t = findWindowRow(className);
    return t && t->slot.get && t->slot.get() != nullptr;
}

void toggleToolWindow(const char* className) {
    if (toolWindowOpen(className))
        closeToolWindow(className);
    else
        openToolWindow(className);
}

QList<QRect> toolWindowFrames() {
    QList<QRect> frames;
    for (const WindowRow& t : windowTable())
        if (const QWidget* window = t.slot.get && (t.placement || t.dialog) ? t.slot.get() : nullptr)
            frames.append(window->frameGeometry());
    return frames;
}

QMargins toolFrameMargins() {
    for (const WindowRow& t : windowTable())
        if (const QWidget* window = t.slot.get && t.placement ? t.slot.get() : nullptr)
            if (window->isVisible())
                return frameMargins(window);
    return frameMargins(windows.main);
}

void markDefaultPlace(QWidget* window) {
    window->setProperty(DEFAULT_PLACE, window->geometry());
}

bool stillAtDefaultPlace(const QWidget* window) {
    return atDefaultPlace(window);
}

void reopenToolWindows() {
    for (const WindowRow& t : windowTable())
        if (t.flag && options.*(t.flag))
            open(t);
}

// Each window that closes clears its flag, so reopenToolWindows will not bring it back afterwards
// unless the flag is set again.
void closeToolWindows() {
    for (const WindowRow& t : windowTable())
        close(t);
}

void refreshToolWindows(bool full) {
    for (const WindowRow& t : windowTable())
        if (t.refresh && t.slot.get && t.slot.get())
            t.refresh(t.slot.get(), full);
}

bool toolWindowClosing(QWidget* window, QEvent* event) {
    if (event->type() == QEvent::Close)
        if (const WindowRow* t = windowRowOf(window))
            forget(*t, window);
    // False lets QWidget go on to accept the close, after which WA_DeleteOnClose deletes the
    // window.
    return false;
}

// The event must be a ContextMenu event, since it is cast unchecked; it counts as handled even
// when there is no menu.
bool popUpToolMenu(QMenu* menu, QEvent* event) {
    if (menu)
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
}

void setUpToolList(QTreeWidget* list, int firstTitle, int columnCount) {
    list->setObjectName(QStringLiteral("c7"));
    list->setRootIsDecorated(false);
    list->setSortingEnabled(false);
    list->setColumnCount(columnCount);
    QStringList titles;
    for (int i = 0; i < columnCount; ++i)
        titles << loadText(firstTitle + i);
    list->setHeaderLabels(titles);
    list->header()->setSectionsClickable(false);
    list->header()->setDefaultAlignment(Qt::AlignCenter);
    list->header()->setMinimumSectionSize(1);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}
