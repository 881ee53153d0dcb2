// The status bar (class F_STATUS) along the bottom of the main window and
// the message panel (class F_PANNEAU) below the board.
#pragma once

#include <QPixmap>
#include <QWidget>

class F_STATUS final : public QWidget {
public:
    explicit F_STATUS(QWidget* parent);
    bool FENETRE_STATUS(QEvent* event);

protected:
    bool event(QEvent* event) override;

private:
    QPixmap picture_;  // STATUS: left 178 columns at the left end, right 48 at the right end
};

class F_PANNEAU final : public QWidget {
public:
    explicit F_PANNEAU(QWidget* parent);
    bool FENETRE_PANNEAU(QEvent* event);

protected:
    bool event(QEvent* event) override;
};
