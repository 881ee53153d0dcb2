// The analysis window (class F_ANALYSE): the engine's candidates for the
// position being analysed.
#pragma once

#include <QRect>
#include <QWidget>

inline constexpr const char* ANALYSIS_CLASS = "F_ANALYSE";

// The window's one message; only analysisRefresh sends it.
inline constexpr int MSG_ANALYSIS_REFRESH = 1280;

class F_ANALYSE final : public QWidget {
public:
    explicit F_ANALYSE(QWidget* parent);
    bool FENETRE_ANALYSE(QEvent* event);

protected:
    bool event(QEvent* event) override;
};

// Shows the engine's report again; nothing while the window is closed.
void analysisRefresh();

QRect analysisPlacement(int clientWidth, int T);
void refreshAnalysis(QWidget* window, bool full);
