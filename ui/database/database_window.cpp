/*
 * Shows the opening tree over the loaded games as a tree view, a statistics list and a small
 * board. User actions, menu commands and posted messages change database.tree first, and the views
 * are then brought into line with it. Messages and window events arrive at FENETRE_PARTIES; the
 * main board's game comes in through follow() and a database game goes out to it through
 * takeGame(). openDatabaseWindow loads the games and runs the filter dialog before the window is
 * made, and closing the window frees them. Rows, the small board and messages carry node handles,
 * looked up again at each use because nodes come and go as the tree opens and closes.
 */
#include "ui/database/database_window.h"

#include <QAction>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTreeWidget>
#include <cstring>
#include <vector>

#include "board/rules.h"
#include "database/follow_game.h"
#include "database/game_path.h"
#include "database/node_text.h"
#include "database/taken_game.h"
#include "engine/options.h"
#include "game/session.h"
#include "game/session_hooks.h"
#include "lang/ids.h"
#include "platform/error_report.h"
#include "platform/language_module.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "platform/window_class.h"
#include "platform/window_messages.h"
#include "resources/image_table.h"
#include "ui/commands/command_table.h"
#include "ui/commands/main_shortcuts.h"
#include "ui/common/own_images.h"
#include "ui/common/place_mark.h"
#include "ui/common/stored_rect.h"
#include "ui/common/ui_resources.h"
#include "ui/database/database_state.h"
#include "ui/database/filter_dialog.h"
#include "ui/database/game_list_dialog.h"
#include "ui/database/opening_tree_view.h"
#include "ui/database/statistics_list.h"
#include "ui/commands/command_groups.h"
#include "ui/main/board_layout.h"
#include "ui/turn/search_input.h"
#include "ui/turn/turn_cycle.h"
#include "ui/windows/board_control.h"
#include "ui/windows/tool_window.h"

namespace {

// True only while closeDatabaseWindow runs close(). The Close handler then leaves the stored
// VALUE_DATABASE at 1, so that reopenDatabaseWindow brings the window back at the next start.
bool closing_for_shutdown = false;

void reportTreeError() {
    if (database.tree.error == 0)
        return;
    const int code = database.tree.error;
    // Cleared before the report, so that a call made before reportError returns finds 0 and one
    // failure is reported once.
    database.tree.error = 0;
    reportError(code, false);
}

// The colour to move after the node: the opponent of its mover, or the
// mover again when the opponent has to pass.
int nextToMove(const OpeningNode& node) {
    const int other = opponent(node.mover);
    return mustPass(node.position, other) ? node.mover : other;
}

// A statistics row carries its node's handle in UserRole. A null row, such as a click below the
// last one, gives null, which the callers accept.
OpeningNode* nodeOfRow(const QTreeWidgetItem* row) {
    return row ? findNode(database.tree, row->data(0, Qt::UserRole).toULongLong()) : nullptr;
}

// Whether the window at `r` lies on the main window's screen clear of the
// board and of the tool windows.
bool clearPlace(const QRect& r, const QList<QRect>& tools) {
    // The frame is what must stay clear, so it is added before the tests. The main window and its
    // client area must exist here; placement() checks that before it asks for the default place.
    const QRect frame = r.marginsAdded(toolFrameMargins());
    const QRect board(mainClient()->mapToGlobal(boardLayout.origin), QSize(boardLayout.size, boardLayout.size));
    if (!windows.main->screen()->availableGeometry().contains(frame) || frame.intersects(board))
        return false;
    for (const QRect& tool : tools)
        if (frame.intersects(tool))
            return false;
    return true;
}

// Beside the main window, level with its client area, so that it covers
// neither the menu bar nor the board; when that place is taken by the tool
// windows or off the screen, right of the tool windows, below them or left
// of everything, the first of these that is clear.
QRect defaultPlace() {
    const QRect main = windows.main->frameGeometry();
    // right() is the last pixel inside the frame: a main window ending at 799 puts this one at
    // 808, with pixels 800 to 807 free between them.
    const QRect beside(QPoint(main.right() + 9, mainClient()->mapToGlobal(QPoint(0, 0)).y()),
                       QSize(DATABASE_WIDTH, DATABASE_HEIGHT));
    const QList<QRect> tools = toolWindowFrames();
    const QMargins frame = toolFrameMargins();
    // Stays null without tool windows. Uniting a null rectangle with another gives the other, so
    // the leftmost edge below is then simply the main window's.
    QRect toolsArea;
    for (const QRect& tool : tools)
        toolsArea |= tool;
    std::vector<QRect> candidates{beside};
    if (!tools.isEmpty()) {
        // translated() takes a distance, so beside.left() is subtracted to reach an absolute
        // place: tools ending at 1000 and a left frame of 4 put the left edge at 1000 + 9 + 4 =
        // 1013.
        candidates.push_back(beside.translated(toolsArea.right() + 9 + frame.left() - beside.left(), 0));
        candidates.push_back(
            QRect(QPoint(toolsArea.left() + frame.left(), toolsArea.bottom() + 9 + frame.top()), beside.size()));
    }
    const int left = (main | toolsArea).left() - 9 - frame.right() - DATABASE_WIDTH;
    candidates.push_back(beside.translated(left - beside.left(), 0));
    for (const QRect& place : candidates)
        if (clearPlace(place, tools))
            return place;
    // No candidate is clear. This one may lie partly off the screen, so both users of
    // defaultPlace() pass the result through keptOnAScreen().
    return beside;
}

// `rect` (at least the minimum size) on a screen; `fallback` when none shows it.
QRect keptOnAScreen(const StoreRect& rect, const QRect& fallback) {
    return clampStoredRect(rect, availableScreenAreas(), QSize(DATABASE_WIDTH, DATABASE_HEIGHT), fallback);
}

// The default place, or the stored rectangle (at least the minimum size)
// unless the window was stored at its default place. Either is kept on a
// screen. `atDefault` tells which it is.
QRect placement(bool& atDefault) {
    const QRect r = windows.main ? defaultPlace() : QRect(0, 0, DATABASE_WIDTH, DATABASE_HEIGHT);
    StoreRect stored;
    // The order counts: readRectangle must fill `stored` before its area is tested. A missing or
    // empty rectangle, or the default mark, leads to the default place.
    atDefault = !readRectangle(SettingsRoot::USER, KEY_POSITION, VALUE_FB_RECT, stored) ||
                !storedRectHasArea(stored) || readPlaceMark(VALUE_FB_DEFAULT) == PlaceMark::DEFAULT_PLACE;
    // The default place overwrites whatever was read, so one clamp below serves both cases.
    if (atDefault)
        stored = storeRectOf(r.topLeft(), r.size());
    return keptOnAScreen(stored, r);
}

// The moves on the main board with their colours.
std::vector<PlayedMove> playedMoves() {
    std::vector<PlayedMove> moves;
    // Bounded by RECORD_SIZE as well as by move_count, so the array is not read past its end.
    // Without a record the list is empty.
    for (int i = 0; game.record && i < game.move_count && i < RECORD_SIZE; ++i)
        moves.push_back({Square(game.record[i].square), int(game.record[i].colour)});
    return moves;
}

}  // namespace

// Sets up the widgets and their signals but fills nothing: the tree's contents come with the
// MSG_DATABASE_FOLLOW that openDatabaseWindow posts after showing the window. board_ stays null
// when its window cannot be made, so each use of it tests for that.
F_PARTIES::F_PARTIES(QWidget* parent)
    : QWidget(parent),
      menu_(new QMenuBar(this)),
      client_(new QWidget(this)),
      tree_(new QTreeWidget(client_)),
      statistics_(new QTreeWidget(client_)),
      board_(createWindow("C_PLATEAU", client_)),
      images_(treeImages()) {
    // A menu choice is sent to this window as MSG_COMMAND and so takes the same path through
    // FENETRE_PARTIES as a command from elsewhere. Check marks and enabled states are set each
    // time a popup is about to show.
    for (QMenu* popup : loadMenu(MENU_PARTIES, menu_, [this](int id) { sendMessage(this, MSG_COMMAND, id); })) {
        menu_->addMenu(popup);
        connect(popup, &QMenu::aboutToShow, this, [popup] { updateMenuStates(popup, partiesCommands()); });
    }
    client_->setObjectName(QStringLiteral("client"));
    client_->installEventFilter(this);
    tree_->setObjectName(QStringLiteral("c%1").arg(ID_DATABASE_TREE));
    tree_->setHeaderHidden(true);
    tree_->setIconSize(QSize(TREE_IMAGE_SIZE, TREE_IMAGE_SIZE));
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    statistics_->setObjectName(QStringLiteral("c%1").arg(ID_DATABASE_STATISTICS));
    statistics_->setContextMenuPolicy(Qt::CustomContextMenu);
    setUpStatisticsList(statistics_);
    if (board_) {
        board_->setObjectName(QStringLiteral("c%1").arg(ID_DATABASE_BOARD));
        board_->setProperty("childId", ID_DATABASE_BOARD);
    }
    setFocusProxy(tree_);
    connectTree();
    connectStatistics();
    // The tree takes over the saved options before it is first shown; setRealScores and
    // setSingleGameText later change option and tree together. The mapping of `format` to a text
    // kind must match the one in setSingleGameText.
    database.tree.real = options.real != 0;
    database.tree.format = options.format ? TEXT_PLAYERS : TEXT_REMAINING_MOVES;
}

// FENETRE_PARTIES sees each event first, and what it answers with false goes on to QWidget. That
// is why Resize returns false although it has been acted on.
bool F_PARTIES::event(QEvent* event) {
    return FENETRE_PARTIES(event) || QWidget::event(event);
}

bool F_PARTIES::eventFilter(QObject* watched, QEvent* event) {
    // Window messages sent to client_, the small board's parent, are handled as if sent to this
    // window. Other events of client_ pass through untouched.
    if (watched == client_ && event->type() == windowMessageType() && FENETRE_PARTIES(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool F_PARTIES::FENETRE_PARTIES(QEvent* event) {
    if (event->type() == windowMessageType()) {
        auto* m = static_cast<WindowMessage*>(event);
        switch (m->message) {
        case MSG_DATABASE_FOLLOW:
            follow();
            return true;
        case MSG_DATABASE_SELECT_GAME:
            selectGame(int(m->first), NodeHandle(m->second));
            return true;
        case MSG_NOTIFY:
            // The second parameter is the address of the sender's notification, so it must stay
            // valid until this returns. The answer goes back in `result`.
            m->result = boardNotification(*reinterpret_cast<const ControlNotification*>(m->second));
            return true;
        case MSG_COMMAND:
            // The command number is the low 16 bits: 0x102C5 gives 0x2C5, which is 709.
            command(int(m->first & 0xFFFF));
            return true;
        default:
            return false;
        }
    }
    switch (event->type()) {
    case QEvent::Resize:
        layOut();
        return false;
    case QEvent::KeyPress:  // what its lists and menu leave
        return runMainShortcut(event);
    case QEvent::Close:
        if (turn.busy || database.loading) {  // the filter dialog reads years into the window's state
            // ignore() keeps the window open, and returning true keeps the event from QWidget,
            // whose own handling would accept the close.
            event->ignore();
            return true;
        }
        if (!closing_for_shutdown)
            writeInteger(SettingsRoot::USER, KEY_OPTIONS, VALUE_DATABASE, 0);
        freeDatabase();
        return toolWindowClosing(this, event);  // FbRect, and the window is forgotten
    default:
        return false;
    }
}

void F_PARTIES::layOut() {
    // Children are placed by hand without a Qt layout, so each resize has to come here. client_ is
    // sized before the others because they are measured from it.
    const int menu_height = menu_->sizeHint().height();
    menu_->setGeometry(0, 0, width(), menu_height);
    client_->setGeometry(0, menu_height, width(), height() - menu_height);
    const int w = client_->width(), h = client_->height();
    tree_->setGeometry(0, 0, w - DATABASE_SIDE_WIDTH, h);
    statistics_->setGeometry(w - DATABASE_SIDE_WIDTH, 0, DATABASE_SIDE_WIDTH, h - DATABASE_BOARD_HEIGHT);
    if (board_)
        board_->setGeometry(w - DATABASE_SIDE_WIDTH, h - DATABASE_BOARD_HEIGHT, DATABASE_SIDE_WIDTH,
                            DATABASE_BOARD_HEIGHT);
}

void F_PARTIES::connectTree() {
    connect(tree_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { opened(item); });
    connect(tree_, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { closed(item); });
    // Can fire for keyboard moves and changes made in code as well as for clicks, and with null
    // when the view is emptied, hence the test. Only the selection changes, so the tree view needs
    // no syncing.
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        OpeningNode* node = itemNode(database.tree, current);
        if (!node)
            return;
        selectNode(database.tree, node);
        showOnBoard(node);
        showStatistics();
    });
    connect(tree_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { rightClickOnTree(at); });
}

void F_PARTIES::connectStatistics() {
    connect(statistics_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // Column n passes n - 1, so a click on column 3 passes 2; column 0 does nothing.
        if (column > 0)
            fillStatisticsList(statistics_, database.tree, images_, column - 1);
    });
    // A single click only shows the position on the small board. The tree's selection stays, so
    // board and tree may stand at different nodes until a double click selects the row.
    connect(statistics_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* row) { showOnBoard(nodeOfRow(row)); });
    connect(statistics_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* row) {
        OpeningNode* node = nodeOfRow(row);
        if (!node)
            return;
        if (node->can_have_children)
            expandNode(database.tree, *node);  // an open node is rebuilt
        reportTreeError();
        selectInTree(node);
    });
    connect(statistics_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (const OpeningNode* node = nodeOfRow(statistics_->itemAt(at)))
            LISTER_PARTIES(this, node->handle);
    });
}

void F_PARTIES::showTree() {
    syncTreeView(tree_, database.tree, images_);
}

void F_PARTIES::showOnBoard(const OpeningNode* node) {
    if (!board_ || !node)
        return;
    // The handle travels with the position as the control's selection. boardNotification and
    // takeGame find the shown node again through it.
    setControlPosition(board_, node->position, nextToMove(*node), std::intptr_t(node->handle));
}

void F_PARTIES::showStatistics() {
    fillStatisticsList(statistics_, database.tree, images_);
}

// The selection is set first, because the views are then filled from the tree.
void F_PARTIES::selectInTree(OpeningNode* node) {
    selectNode(database.tree, node);
    showTree();
    showOnBoard(node);
    showStatistics();
}

// The item was opened by the user: its children are made (sorted by the
// current key); when none can be, it closes again.
void F_PARTIES::opened(QTreeWidgetItem* item) {
    OpeningNode* node = itemNode(database.tree, item);
    if (!node)
        return;
    // expandNode would rebuild the children of an open node, so the test leaves existing ones
    // alone.
    if (!node->expanded)
        expandNode(database.tree, *node);
    reportTreeError();
    showTree();
    // Board and statistics go by the selected node, which need not be the one just opened.
    showOnBoard(database.tree.selected);
    showStatistics();
}

// Closing an item deletes its children; a selection inside it moves to it.
void F_PARTIES::closed(QTreeWidgetItem* item) {
    OpeningNode* node = itemNode(database.tree, item);
    if (!node)
        return;
    collapseNode(database.tree, *node);
    showTree();
    // The selection is read after the collapse, since a selected child may have been deleted and
    // its parent selected in its place.
    showOnBoard(database.tree.selected);
    showStatistics();
}

// A single-game node switches between its moves and its players; a node
// of several games lists them.
void F_PARTIES::rightClickOnTree(const QPoint& at) {
    OpeningNode* node = itemNode(database.tree, tree_->itemAt(at));
    if (!node)
        return;
    // `first` and `last` bound the node's games, both included: equal values mean a single game.
    if (node->first != node->last) {
        LISTER_PARTIES(this, node->handle);
        return;
    }
    node->text_kind = node->text_kind == TEXT_REMAINING_MOVES ? TEXT_PLAYERS : TEXT_REMAINING_MOVES;
    // The text is kept in the node, so it is made anew for the new kind before the view is synced.
    node->text = nodeText(database.selection, *node, node->text_kind);
    showTree();
}

// Only a hover can answer 1, when the node's games continue with that square. Clicks change the
// tree and answer 0, as does a handle whose node is no longer found.
std::intptr_t F_PARTIES::boardNotification(const ControlNotification& note) {
    OpeningNode* node = findNode(database.tree, NodeHandle(note.selection));
    if (!node)
        return 0;
    switch (note.code) {
    case CONTROL_HOVER:
        return continuesWith(database.tree, *node, note.square) ? 1 : 0;
    case CONTROL_CLICK:
    case CONTROL_DOUBLE_CLICK:
        // Children are made on first need, so that the clicked square can be looked up among them;
        // those already there are kept.
        if (node->children.empty() && node->can_have_children)
            expandNode(database.tree, *node);
        reportTreeError();
        if (note.code == CONTROL_CLICK)
            if (OpeningNode* child = childWithSquare(*node, note.square)) {
                selectInTree(child);
                return 0;
            }
        // Reached by a double click, or by a click on a square without a child. The node may just
        // have been given children, so the views are brought up to date although the selection
        // stays.
        showTree();
        showStatistics();
        return 0;
    default:
        return 0;
    }
}

void F_PARTIES::follow() {
    if (!database.loaded || database.loading)
        return;
    // The whole line from the start is passed each time, not only the last move, so the result
    // does not depend on having followed the moves before. The selection this leaves is what the
    // views show next.
    followGame(database.tree, game.first_to_move, lineFromStart(playedMoves(), game.position));
    reportTreeError();
    showTree();
    showOnBoard(database.tree.selected);
    showStatistics();
}

void F_PARTIES::selectGame(int offset, NodeHandle handle) {
    // The request was posted, so the node may be gone by now; the handle is looked up and an
    // unknown one ignored.
    OpeningNode* node = findNode(database.tree, handle);
    if (!node)
        return;
    OpeningNode* reached = openGamePath(database.tree, *node, offset);
    reportTreeError();
    if (reached)
        selectInTree(reached);
}

// Command 709: the game of the node the small board shows goes to the main
// board, and the turn cycle carries on from there.
void F_PARTIES::takeGame() {
    // Goes by the node on the small board, which after a single click in the statistics can differ
    // from the tree's selection.
    const OpeningNode* node = board_ ? findNode(database.tree, NodeHandle(controlSelection(board_))) : nullptr;
    if (!node)
        return;
    const TakenGame taken = takenGame(database.tree, *node);
    MoveListRecord list{};
    // At most one byte less than the array is copied, and `list` starts zeroed, so a title that is
    // too long is cut and still ends with a zero.
    std::memcpy(list.title, taken.title.data(), std::min(taken.title.size(), sizeof list.title - 1));
    for (std::size_t i = 0; i < taken.moves.size() && i < sizeof list.moves; ++i)
        list.moves[i] = std::uint8_t(taken.moves[i]);
    // On failure the function stops before the main window is raised, the views are refreshed or a
    // turn is posted.
    if (const int code = loadMoveList(list); code != 0) {
        reportError(code, false);
        return;
    }
    if (windows.main) {
        windows.main->raise();
        windows.main->activateWindow();
    }
    sessionHooks.refreshViews(true);
    if (!game.game_over)
        postTurnMessage(game.two_players ? MSG_TURN_TWO_PLAYERS : MSG_TURN_HUMAN);
}

void F_PARTIES::chooseGamesAgain() {
    // The function given to the dialog empties the tree and both lists together, so that no row is
    // left with the handle of a removed node. Only answer 1 leads to a new follow.
    const int answer = LIRE_OPTIONS_PARTIES(this, [this] {
        clearTree(database.tree);
        showTree();
        statistics_->clear();
    });
    if (answer == 1)
        postMessage(this, MSG_DATABASE_FOLLOW);
}

void F_PARTIES::setRealScores(bool real) {
    options.real = real;
    database.tree.real = real;
    showStatistics();
}

void F_PARTIES::setSingleGameText(int format) {
    options.format = format;
    setFormat(database.tree, format ? TEXT_PLAYERS : TEXT_REMAINING_MOVES);
    showTree();
}

void F_PARTIES::sortBy(int key) {
    sortTree(database.tree, key);
    showTree();
    showStatistics();
}

// The tree and the small board turn; the game on the main board does not.
void F_PARTIES::turnTree(Symmetry kind) {
    reorientTree(database.tree, kind);
    // The board is turned in place instead of being set from the selection, because it may be
    // showing another node.
    if (board_)
        transformControl(board_, kind);
    showTree();
    showStatistics();
}

// A command from the window's menu, by its row.
void F_PARTIES::command(int id) {
    dispatchCommand(partiesCommands(), this, id);
}

void openDatabaseWindow() {
    if (windows.database) {
        followDatabaseGame();
        windows.database->raise();
        windows.database->activateWindow();
        return;
    }
    if (!windows.main)
        return;
    if (!database.loaded) {
        if (openDatabase() != 0) {
            // Missing files: the report says where their folder is chosen.
            messageBox(windows.main,
                       loadText(errorText(ERROR_DATABASE)) + QStringLiteral("\n\n") +
                           loadText(TEXT_DATABASE_FOLDER_HINT),
                       loadText(TEXT_ERROR_CAPTION), MB_OK | MB_ICONEXCLAMATION, std::uint16_t(moduleLocale()));
            return;
        }
        // Any answer but 1 gives the games up again and stores 0, so the next start does not bring
        // the dialog back.
        if (LIRE_OPTIONS_PARTIES(windows.main) != 1) {
            freeDatabase();
            writeInteger(SettingsRoot::USER, KEY_OPTIONS, VALUE_DATABASE, 0);
            return;
        }
    }
    QWidget* w = createWindow("F_PARTIES", windows.main);
    if (!w) {
        freeDatabase();
        return;
    }
    // Qt::Window makes this a top-level window although it has a parent; the main window remains
    // its owner.
    w->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                      Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Closing deletes the widget, so windows.database must not outlive it; toolWindowClosing
    // clears it in the Close handler.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(loadText(TEXT_TITLE_DATABASE));
    w->setWindowIcon(QIcon(loadOwnImage("I_BIBLIO")));
    w->setMinimumSize(DATABASE_WIDTH, DATABASE_HEIGHT);
    bool atDefault = false;
    w->setGeometry(placement(atDefault));
    // Marked after the geometry is set, in the same order as in placeDatabaseAgain, which asks
    // stillAtDefaultPlace before it moves the window.
    if (atDefault)
        markDefaultPlace(w);
    windows.database = static_cast<F_PARTIES*>(w);
    writeInteger(SettingsRoot::USER, KEY_OPTIONS, VALUE_DATABASE, 1);
    w->show();
    // Posted, so the first filling of the tree runs from the event loop after the window has been
    // shown.
    postMessage(w, MSG_DATABASE_FOLLOW);
}

void placeDatabaseAgain() {
    QWidget* w = windows.database;
    // A window that has left its default place stays where it is.
    if (w == nullptr || !stillAtDefaultPlace(w))
        return;
    const QRect r = defaultPlace();
    w->setGeometry(keptOnAScreen(storeRectOf(r.topLeft(), r.size()), r));
    markDefaultPlace(w);
}

void followDatabaseGame() {
    postMessage(windows.database, MSG_DATABASE_FOLLOW);
}

void selectDatabaseGame(QWidget* target, int offset, NodeHandle node) {
    postMessage(target, MSG_DATABASE_SELECT_GAME, offset, std::intptr_t(node));
}

void closeDatabaseWindow() {
    if (!windows.database)
        return;
    // close() delivers its event before it returns, so the flag covers the whole Close handler and
    // is reset even when the close was refused.
    closing_for_shutdown = true;
    windows.database->close();
    closing_for_shutdown = false;
}

void refreshDatabase(QWidget* window, bool) {
    // With Sync off the tree keeps its place while the game goes on; turning Sync on or opening
    // the window again makes it follow.
    if (options.sync)
        postMessage(window, MSG_DATABASE_FOLLOW);
}

void reopenDatabaseWindow() {
    // A missing value leaves 0, and only a stored 1 opens the window.
    std::int32_t open = 0;
    if (readInteger(SettingsRoot::USER, KEY_OPTIONS, VALUE_DATABASE, open) && open == 1)
        openDatabaseWindow();
}
