// The floating tool windows owned by the main window: the clock (class
// F_PENDULE), the analysis (F_ANALYSE) and the graph (F_GRAPHE); the game
// database window is in ui/database. Each option Clock, Analysis, Graph is true
// exactly while its window exists; each window stores its rectangle when
// it goes.
#pragma once

#include <QPixmap>
#include <QWidget>

class F_PENDULE final : public QWidget {
public:
    explicit F_PENDULE(QWidget* parent);
    bool FENETRE_PENDULE(QEvent* event);

protected:
    bool event(QEvent* event) override;

private:
    QPixmap face_;  // PENDULE
};

class F_ANALYSE final : public QWidget {
public:
    explicit F_ANALYSE(QWidget* parent);
    bool FENETRE_ANALYSE(QEvent* event);

protected:
    bool event(QEvent* event) override;
};

class F_GRAPHE final : public QWidget {
public:
    explicit F_GRAPHE(QWidget* parent);
    bool FENETRE_GRAPHE(QEvent* event);

protected:
    bool event(QEvent* event) override;
};

// Open: nothing when the window exists. Close: nothing when it does not.
void openClockWindow();
void closeClockWindow();
void openAnalysisWindow();
void closeAnalysisWindow();
void openGraphWindow();
void closeGraphWindow();
void closeSetupToolsWindow();
