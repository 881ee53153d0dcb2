// The graph window (class F_GRAPHE): the game's course move by move.
#pragma once

#include <QRect>
#include <QWidget>

inline constexpr const char* GRAPH_CLASS = "F_GRAPHE";

class F_GRAPHE final : public QWidget {
public:
    explicit F_GRAPHE(QWidget* parent);
    bool FENETRE_GRAPHE(QEvent* event);

protected:
    bool event(QEvent* event) override;
};

QRect graphPlacement(int clientWidth, int T);
void refreshGraph(QWidget* window, bool full);
