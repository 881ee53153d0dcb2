// The analysis window (class F_ANALYSE): the moves the engine examined for
// the position on the board, best first, with its verdict on each and the
// reply it expects, and a status line with the engine's number and the
// search time.
#pragma once

#include <QRect>
#include <QWidget>

class QLabel;
class QMenu;
class QStatusBar;
class QTreeWidget;

inline constexpr const char* ANALYSIS_CLASS = "F_ANALYSE";

// The window's one message; only analysisRefresh sends it.
inline constexpr int MSG_ANALYSIS_REFRESH = 1280;

class F_ANALYSE final : public QWidget {
public:
    explicit F_ANALYSE(QWidget* parent);
    bool FENETRE_ANALYSE(QEvent* event);

    QTreeWidget* list() const { return list_; }
    QString statusText(int part) const;

protected:
    bool event(QEvent* event) override;

private:
    void refresh();
    void layOut();
    void command(int id);

    QTreeWidget* list_;         // child 7
    QStatusBar* status_;        // child 8
    QLabel* parts_[2];
    QMenu* menu_ = nullptr;     // first pop-up of MENU_QUOI
};

// Shows the engine's report again; nothing while the window is closed.
void analysisRefresh();

QRect analysisPlacement(int clientWidth, int T);
void refreshAnalysis(QWidget* window, bool full);
