// The message panel (class F_PANNEAU) below the board.
#pragma once

#include <QString>
#include <QWidget>

#include "ui/common/timers.h"

inline constexpr int PANEL_TEXT_SIZE = 80;

class F_PANNEAU final : public QWidget {
public:
    explicit F_PANNEAU(QWidget* parent);
    ~F_PANNEAU() override;
    bool FENETRE_PANNEAU(QEvent* event);

    // A text shows: a message, or the end-of-game text while the game is over.
    bool showing() const { return showing_ || !over_.isEmpty(); }
    QString text() const { return showing_ ? QString::fromUtf8(buffer_) : over_; }
    void setEndOfGame(const QString& text);

protected:
    bool event(QEvent* event) override;

private:
    void paint();

    bool showing_ = false;  // a three-second message
    char buffer_[PANEL_TEXT_SIZE] = {};
    QString over_;          // shown between messages while the game is over
};

// The panel's one message; only showPanelText sends it.
inline constexpr int MSG_PANEL_TEXT = 1285;

// Shows `text` in the panel for three seconds.
void showPanelText(const QString& text);
// While the game is over the panel keeps `text` (the end-of-game text)
// between messages; an empty text ends that.
void showPanelEndOfGame(const QString& text);
