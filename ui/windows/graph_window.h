// The graph window (class F_GRAPHE): one bar per move of the game so far,
// for the quantity chosen from its own right-click menu.
#pragma once

#include <QRect>
#include <QWidget>

class QMenu;

inline constexpr const char* GRAPH_CLASS = "F_GRAPHE";

class F_GRAPHE final : public QWidget {
public:
    explicit F_GRAPHE(QWidget* parent);
    bool FENETRE_GRAPHE(QEvent* event);

    int mode() const { return mode_; }
    QMenu* menu() const { return menu_; }
    // The graph menu's commands: 900 + mode, and 9 for context help.
    void command(int id);

protected:
    bool event(QEvent* event) override;

private:
    void markMode();

    int mode_ = 0;  // not stored: every new window starts with the values
    QMenu* menu_ = nullptr;  // first pop-up of MENU_GRAPHE
};

QRect graphPlacement(int clientWidth, int T);
void refreshGraph(QWidget* window, bool full);
