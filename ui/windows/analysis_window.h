// The analysis window (class F_ANALYSE): the moves the engine examined for
// the position on the board, best first, with its verdict on each and the
// reply it expects, and a status line with the engine's number and the
// search time.
#pragma once

#include <QRect>
#include <cstdint>

struct AnalysisView;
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
    // Shows `view` (the search's progress); the next refresh shows the report.
    void showView(const AnalysisView& view);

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

// A search starts: its progress is timed from now.
void analysisSearchStarts();
// The engine settled a root move (its rootMoveScored hook): the window shows
// the candidates scored so far, at most four times a second, painted at the
// search's next dispatch.
void analysisShowProgress(int scored);

// The shortest time between two pictures of a search's progress.
inline constexpr std::uint32_t PROGRESS_PERIOD_MS = 250;

QRect analysisPlacement(int clientWidth, int T);
void refreshAnalysis(QWidget* window, bool full);
