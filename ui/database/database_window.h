// The game database window, class F_PARTIES: the opening tree of the
// selected games (control 4), the statistics list of the selected node (5)
// and the small board (6), with the menu PARTIES. Its procedure
// FENETRE_PARTIES handles its messages, commands and notifications. Its two
// requests (1284, 1285) are posted, as their order in the queue matters.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "board/position.h"
#include "database/opening_node.h"

inline constexpr const char* DATABASE_CLASS = "F_PARTIES";

class QMenuBar;
class QTreeWidget;
class QTreeWidgetItem;

// Follow the game on the main board (posted by the main window and the
// filter command).
inline constexpr int MSG_DATABASE_FOLLOW = 1284;
// Select a game's path: first the offset into the node's games, second the
// node's handle (posted by the game list dialog).
inline constexpr int MSG_DATABASE_SELECT_GAME = 1285;

inline constexpr int ID_DATABASE_TREE = 4;
inline constexpr int ID_DATABASE_STATISTICS = 5;
inline constexpr int ID_DATABASE_BOARD = 6;

inline constexpr int DATABASE_WIDTH = 520;
inline constexpr int DATABASE_HEIGHT = 410;
inline constexpr int DATABASE_SIDE_WIDTH = 250;
inline constexpr int DATABASE_BOARD_HEIGHT = 224;

class F_PARTIES final : public QWidget {
public:
    explicit F_PARTIES(QWidget* parent);
    bool FENETRE_PARTIES(QEvent* event);

    // The menu's commands (their rows are in ui/database/parties_commands.cpp).
    void chooseGamesAgain();  // 700
    void takeGame();          // 709
    void setRealScores(bool real);  // 701, 702
    void setSingleGameText(int format);  // 703, 704
    void sortBy(int key);     // 705..708
    void turnTree(Symmetry kind);  // 303..305

    QTreeWidget* tree() const { return tree_; }
    QTreeWidget* statistics() const { return statistics_; }
    QWidget* board() const { return board_; }
    QWidget* client() const { return client_; }
    QMenuBar* menu() const { return menu_; }

protected:
    bool event(QEvent* event) override;
    // The client area's messages (the small board notifies its parent, the
    // client) go through the window procedure too.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void connectTree();
    void connectStatistics();
    void command(int id);
    std::intptr_t boardNotification(const struct ControlNotification& note);

    // After any change of the model: the tree control, the board and the list.
    void showTree();
    void showOnBoard(const OpeningNode* node);
    void showStatistics();
    void selectInTree(OpeningNode* node);
    void opened(QTreeWidgetItem* item);
    void closed(QTreeWidgetItem* item);
    void rightClickOnTree(const QPoint& at);
    void follow();
    void selectGame(int offset, NodeHandle handle);

    QMenuBar* menu_;
    QWidget* client_;
    QTreeWidget* tree_;
    QTreeWidget* statistics_;
    QWidget* board_;
    std::vector<QPixmap> images_;  // I_ARBRE
};

// Command 402: opens the window (the collection and the filter first), or
// when it is open makes it follow the game and brings it to the top.
void openDatabaseWindow();

// The follow request, when the window is open.
void followDatabaseGame();

// The select-a-game request to the window.
void selectDatabaseGame(QWidget* window, int offset, NodeHandle node);

// At shutdown: closes the window, which opens again at the next start.
void closeDatabaseWindow();

// refreshViews while the window is open: with Sync on it follows the game.
void refreshDatabase(QWidget* window, bool full);

// At start-up: opens the window again when it was open at the last end.
void reopenDatabaseWindow();

// The board or the main window moved: the window goes with them while it
// is at its default place.
void placeDatabaseAgain();
