// The message panel (class F_PANNEAU) below the board.
#pragma once

#include <QString>
#include <QWidget>

#include "ui/timers.h"

inline constexpr int PANEL_TEXT_SIZE = 80;

class F_PANNEAU final : public QWidget {
public:
    explicit F_PANNEAU(QWidget* parent);
    ~F_PANNEAU() override;
    bool FENETRE_PANNEAU(QEvent* event);

    bool showing() const { return showing_; }
    QString text() const { return showing_ ? QString::fromUtf8(buffer_) : QString(); }

protected:
    bool event(QEvent* event) override;

private:
    void paint();

    bool showing_ = false;
    char buffer_[PANEL_TEXT_SIZE] = {};
};

// The panel's one message; only showPanelText sends it.
inline constexpr int MSG_PANEL_TEXT = 1285;

// Shows `text` in the panel for three seconds.
void showPanelText(const QString& text);
