#include "ui/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QLayout>
#include <QMenuBar>
#include <QToolBar>

#include "engine/options.h"
#include "game/session.h"
#include "game/session_hooks.h"
#include "lang/ids.h"
#include "platform/language_module.h"
#include "platform/message_box.h"
#include "platform/window_class.h"
#include "platform/window_messages.h"
#include "ui/commands/command_table.h"
#include "ui/common/own_images.h"
#include "ui/common/settings.h"
#include "ui/common/setup_tools_hooks.h"
#include "ui/common/stored_rect.h"
#include "ui/common/ui_resources.h"
#include "ui/windows/tool_window.h"
#include "ui/main/board_layout.h"
#include "ui/main/board_view.h"
#include "ui/main/panel.h"
#include "ui/main/status_bar.h"
#include "ui/main_toolbar.h"
#include "ui/turn/board_pointer.h"
#include "ui/shutdown.h"
#include "ui/turn/search_input.h"
#include "ui/turn/turn_cycle.h"

namespace {

constexpr int STATUS_BAR_ID = 3;
constexpr int PANEL_ID = 2;

// Main menu pop-ups kept by position; position 2 (options) is not kept.
constexpr int KEPT_POPUPS[] = {MENU_POS_GAME, MENU_POS_LEVELS, MENU_POS_EDIT, MENU_POS_LIBRARY,
                               MENU_POS_WINDOWS, MENU_POS_HELP};

// The window's place is that of its frame's corner, as move() takes it; its
// size is the one Qt gives it, the frame drawn by the window manager aside.
StoreRect outerRect(const QWidget* window) {
    return storeRectOf(window->frameGeometry().topLeft(), window->size());
}

// The frame is known only once the window manager has framed the shown
// window; the first time it is, the window is fitted again so that the
// frame, caption and border included, is within the screen. Only once: a
// window the user then drags partly off the screen stays where it is put.
void fitFrameOnce(QWidget* window) {
    const char* const FITTED = "marzelFrameFitted";
    if (window->property(FITTED).toBool() || window->isMinimized() || window->isMaximized())
        return;
    const QMargins frame = frameMargins(window);
    if (frame.isNull())
        return;
    window->setProperty(FITTED, true);
    // The place it was given: the frame may not have reached it yet.
    const QRect given(windows.main_rect.left, windows.main_rect.top, window->width(), window->height());
    const QRect r = clampStoredRect(storeRectOf(given.topLeft(), given.size()), availableScreenAreas(),
                                    window->minimumSize(), given, frameBeyondCorner(frame));
    if (r.size() != window->size())
        window->resize(r.size());
    if (r.topLeft() != window->frameGeometry().topLeft())
        window->move(r.topLeft());
}

void storeMainRect(const QWidget* window) {
    // A minimised, maximised or hidden window keeps the last normal rectangle. The visibility test
    // also protects the stored place during createMainWindow, which moves and resizes the window
    // before moveToStoredRect has read it.
    if (window->isMinimized() || window->isMaximized() || !window->isVisible())
        return;
    windows.main_rect = outerRect(window);
}

bool askToQuit(F_MARZEL* window) {
    if (!options.confirm_quit || !game.in_progress)
        return true;
    // MB_DEFBUTTON2 makes No the default button, so a stray Enter does not end the game.
    const int answer = messageBox(window, loadText(TEXT_CONFIRM_QUIT), QString::fromLatin1(MAIN_WINDOW_TITLE),
                                  MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                                  std::uint16_t(uiResources.locale & 0xFFFF));
    // Only an explicit No keeps the window open; another result counts as consent.
    return answer != ID_NO;
}

void closeRequest(F_MARZEL* window, QCloseEvent* event) {
    if (!askToQuit(window)) {
        event->ignore();
        return;
    }
    storeMainRect(window);  // the window manager may have placed the frame since the last move
    // The options are saved with the rectangle just stored, before the window is destroyed.
    saveOptions(windows.main_rect);
    event->accept();
    destroyMainWindow();
}

void clientResized(QWidget* client) {
    layOutBoardIn(client);
    placeStatusBar();
    if (windows.toolbar)
        windows.toolbar->resize(client->width(), windows.toolbar_height);
    invalidateBoard();
}

// The set-up tools may take a command in their editing state.
void command(F_MARZEL* window, WindowMessage* m) {
    if (turn.busy || setupToolsClaim(window, m))
        return;
    dispatchCommand(commandTable(), window, int(m->first & 0xFFFF));
}

bool windowMessage(F_MARZEL* window, WindowMessage* m) {
    switch (m->message) {
    case MSG_TURN_TWO_PLAYERS:
    case MSG_TURN_COMPUTER:
    case MSG_TURN_HUMAN:
        runTurnMessage(m->message);
        // The turn has just changed what can be done, so the states are brought up to date after
        // it.
        updateCommandStates();
        return true;
    case MSG_TAKE_BACK:
        if (options.takeback_allowed)
            takeBack();
        return true;
    case MSG_COMMAND:
        command(window, m);
        return true;
    case MSG_TIMER:
        // Other timers stay unhandled and go on to QMainWindow.
        if (m->first != ANIMATION_TIMER)
            return false;
        animationTick();
        return true;
    default:
        return false;
    }
}

// During the computer's own search the pointer is the hourglass
// and clicks do nothing.
bool swallowedWhileBusy(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
        showHourglass();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu:
        return true;
    // Paint, resize and key events are not swallowed, so clientEvent still handles them during the
    // search.
    default:
        return false;
    }
}

bool clientEvent(QWidget* client, QEvent* event) {
    if (turn.busy && swallowedWhileBusy(event))
        return true;
    switch (event->type()) {
    case QEvent::Paint:
        paintClient(client, static_cast<QPaintEvent*>(event));
        return true;
    case QEvent::Resize:
        clientResized(client);
        return false;
    case QEvent::MouseMove:
        if (!setupToolsClaim(client, event))
            boardCursorAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    case QEvent::MouseButtonPress: {
        auto* press = static_cast<QMouseEvent*>(event);
        // The button is tested first, so the set-up tools are offered left presses only.
        if (press->button() != Qt::LeftButton || setupToolsClaim(client, event))
            return false;
        const QPoint at = press->position().toPoint();
        clickBoard(at.x(), at.y());
        return true;
    }
    case QEvent::KeyPress:
        return boardKey(static_cast<QKeyEvent*>(event)->key());
    default:
        return false;
    }
}

}  // namespace

F_MARZEL::F_MARZEL(QWidget* parent) : QMainWindow(parent), client_(new QWidget(this)) {
    setWindowTitle(QString::fromLatin1(MAIN_WINDOW_TITLE));
    client_->setObjectName(QStringLiteral("client"));
    // Without tracking, Qt reports moves only while a button is down, and boardCursorAt could not
    // follow the pointer.
    client_->setMouseTracking(true);
    client_->setFocusPolicy(Qt::StrongFocus);
    client_->installEventFilter(this);
    setCentralWidget(client_);
}

bool F_MARZEL::event(QEvent* event) {
    return TRAITER_MESSAGES(this, event) || QMainWindow::event(event);
}

bool F_MARZEL::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && TRAITER_MESSAGES(client_, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

bool F_MARZEL::TRAITER_MESSAGES(QObject* target, QEvent* event) {
    if (target == client_)
        return clientEvent(client_, event);
    if (event->type() == windowMessageType())
        return windowMessage(this, static_cast<WindowMessage*>(event));
    switch (event->type()) {
    case QEvent::Close:
        if (turn.busy)
            event->ignore();
        else
            closeRequest(this, static_cast<QCloseEvent*>(event));
        return true;
    case QEvent::KeyPress:
        return boardKey(static_cast<QKeyEvent*>(event)->key());
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        fitFrameOnce(this);
        storeMainRect(this);
        // The windows at their default places go with the board: also when
        // the window manager, framing the window, shifts it under the tool
        // windows that opened with it at start-up.
        if (event->type() == QEvent::Move)
            followTheBoardSoon();
        return false;
    case QEvent::ThemeChange:
    case QEvent::ApplicationFontChange:
        readMetrics();
        sessionHooks.refreshViews(true);
        return false;
    default:
        return false;
    }
}

void layOutBoardIn(const QWidget* client) {
    boardLayout = layOutBoard(client->size() - QSize(toolColumnRoom(), 0), windows.toolbar_height);
    followTheBoardSoon();
    uiResources.board_rect = clickableRect(boardLayout);
    if (windows.panel)
        windows.panel->setGeometry(panelRect(boardLayout));
}

void placeStatusBar() {
    if (windows.status_bar == nullptr || windows.main == nullptr)
        return;
    const QWidget* client = mainClient();
    windows.status_bar->setGeometry(2, client->height() - 26, client->width() - 4, 24);
}

namespace {

QMenuBar* loadMainMenu() {
    auto* bar = new QMenuBar;
    for (QMenu* popup : loadMenu(MENU_PRINCIPAL, bar, sendCommand))
        bar->addMenu(popup);
    // The menu bar does not wrap onto a second line: when the titles of this
    // language do not fit the narrow window, their items are drawn tighter.
    if (bar->sizeHint().width() > CLIENT_WIDTH)
        bar->setStyleSheet(QStringLiteral("QMenuBar { spacing: 0px; }"
                                          "QMenuBar::item { padding: 3px 4px; background: transparent; }"
                                          "QMenuBar::item:selected { background: palette(highlight);"
                                          " color: palette(highlighted-text); }"));
    return bar;
}

void keepSubMenus(QMenuBar* bar) {
    const QList<QAction*> popups = bar->actions();
    // A position beyond the last pop-up is set to null instead of reading past the list.
    for (int position : KEPT_POPUPS)
        uiResources.sub_menus[position] = position < popups.size() ? popups[position]->menu() : nullptr;
}

// Each pop-up shows the state of its commands as they are when it opens;
// the paste shortcut follows the clipboard as it changes.
void followCommandStates(QMenuBar* bar, QWidget* window) {
    for (QAction* action : bar->actions())
        if (QMenu* popup = action->menu())
            QObject::connect(popup, &QMenu::aboutToShow, popup, [popup] { updateMenuStates(popup); });
    // The window is the context of this connection, so the connection ends when the window is
    // destroyed.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        QObject::connect(clipboard, &QClipboard::dataChanged, window, updateCommandStates);
}

QIcon applicationIcon() {
    QIcon icon;
    // With several sizes in one icon, Qt picks the one that suits each use.
    for (const char* name : {"I_PETIT", "I_APPLI", "I_APPLI_64"})
        icon.addPixmap(loadOwnImage(name));
    return icon;
}

void createChildWindows(QWidget* client, int T) {
    windows.status_bar = static_cast<F_STATUS*>(createWindow("F_STATUS", client));
    windows.panel = static_cast<F_PANNEAU*>(createWindow("F_PANNEAU", client));
    if (windows.status_bar) {
        windows.status_bar->setProperty("childId", STATUS_BAR_ID);
        placeStatusBar();
        windows.status_bar->show();
    }
    if (windows.panel) {
        windows.panel->setProperty("childId", PANEL_ID);
        windows.panel->setGeometry(panelRect(layOutBoard(client->size(), T)));
        windows.panel->show();
    }
}

// The stored rectangle, widened and heightened to at least the minimum and
// kept on the screens; with none stored, the minimum at the screen origin.
QRect storedPlace(const QSize& minimum) {
    return clampStoredRect(windows.main_rect, availableScreenAreas(), minimum, QRect(QPoint(0, 0), minimum));
}

void moveToStoredRect(QWidget* window, const QSize& minimum) {
    const QRect r = storedPlace(minimum);
    window->resize(r.size());
    window->move(r.topLeft());
    // The window is still hidden at start-up, so storeMainRect would not record the adjusted
    // place; it is stored here.
    windows.main_rect = storeRectOf(r.topLeft(), r.size());
}

}  // namespace

bool createMainWindow() {
    QMenuBar* menu = loadMainMenu();
    const auto& m = uiResources.metrics;
    QSize outer(2 * m[METRIC_SIZING_FRAME_WIDTH] + CLIENT_WIDTH,
                2 * m[METRIC_SIZING_FRAME_HEIGHT] + m[METRIC_CAPTION_HEIGHT] + m[METRIC_MENU_HEIGHT] +
                    CLIENT_HEIGHT_BELOW_TOOLBAR);
    auto* window = static_cast<F_MARZEL*>(createWindow("F_MARZEL", nullptr));
    if (window == nullptr) {
        delete menu;
        return false;
    }
    windows.main = window;
    window->setMenuBar(menu);
    QApplication::setWindowIcon(applicationIcon());  // every window of the program
    window->move(storedPlace(outer).topLeft());
    window->resize(outer);
    uiResources.main_menu = menu;
    keepSubMenus(menu);
    followCommandStates(menu, window);

    QWidget* client = window->client();
    window->layout()->activate();
    windows.toolbar = createToolbar(client, window);
    windows.toolbar_height = windows.toolbar->height();
    const int T = windows.toolbar_height;
    createChildWindows(client, T);

    // The menu bar may take more room than its metric said: make the client
    // area at least T + 384 high.
    window->layout()->activate();
    const int shortfall = T + CLIENT_HEIGHT_BELOW_TOOLBAR - client->height();
    if (shortfall > 0)
        outer.setHeight(outer.height() + shortfall);
    uiResources.minimum_track_size = outer;
    window->setMinimumSize(outer);
    moveToStoredRect(window, outer);

    layOutBoardIn(client);
    resetBoardView();
    updateCommandStates();
    window->show();
    client->setFocus();
    return true;
}
