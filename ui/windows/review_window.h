// The review list (class F_REVUE): every reviewed move of the game with its
// value, the best move and its value and the loss, mistakes and blunders
// marked. A click steps the board to the position before that move, a
// double click shows the best line from there on the board for a moment.
#pragma once

#include <QRect>
#include <QWidget>

class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

inline constexpr const char* REVIEW_CLASS = "F_REVUE";

// The window's one message; only reviewRefresh sends it.
inline constexpr int MSG_REVIEW_REFRESH = 1290;
// Its own commands (MSG_COMMAND), so that a click during a background search
// is held and runs after it: step to move n (1-based), show its line.
inline constexpr int REVIEW_STEP_FIRST = 1000;
inline constexpr int REVIEW_LINE_FIRST = 1100;
// How long a double click shows the best line.
inline constexpr int REVIEW_LINE_MS = 2500;

class F_REVUE final : public QWidget {
public:
    explicit F_REVUE(QWidget* parent);
    bool FENETRE_REVUE(QEvent* event);

    QTreeWidget* list() const { return list_; }

protected:
    bool event(QEvent* event) override;

private:
    void refresh();
    void command(int id);
    void clicked(QTreeWidgetItem* item, int base);

    QTreeWidget* list_;
    QMenu* menu_ = nullptr;  // first pop-up of MENU_QUOI
};

// Shows the review kept in the game's record again; nothing while the window is closed.
void reviewRefresh();

QRect reviewPlacement(int clientWidth, int T);
void refreshReview(QWidget* window, bool full);
