// The status bar (class F_STATUS) along the bottom of the main window and
// the message panel (class F_PANNEAU) below the board.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>

inline constexpr int STATUS_BLINK_TIMER = 1;
inline constexpr int STATUS_BLINK_PERIOD_MS = 1000;
inline constexpr int PANEL_TIMER = 2;
inline constexpr int PANEL_PERIOD_MS = 3000;
inline constexpr int PANEL_TEXT_SIZE = 80;

// The bar's fields by tool id: 10 move number, 11 black discs, 12 white
// discs, 13 last move, 14 side lamp, 15 thinking lamp.
enum StatusTool : int {
    TOOL_MOVE_NUMBER = 10, TOOL_BLACK_DISCS, TOOL_WHITE_DISCS, TOOL_LAST_MOVE, TOOL_SIDE_LAMP, TOOL_THINKING_LAMP
};

struct StatusToolEntry {
    int id;
    QRect rect;   // the lamps' rectangles follow the bar's width at every paint
    int tooltip;  // text number
};

class F_STATUS final : public QWidget {
public:
    explicit F_STATUS(QWidget* parent);
    ~F_STATUS() override;
    bool FENETRE_STATUS(QEvent* event);

    // The text field 10..13 shows now.
    static QString fieldText(int tool);
    // The rectangle of a field or lamp at the current width.
    QRect toolRect(int tool) const;
    int thinkingLamp() const { return thinking_; }
    int sideColour() const { return side_; }
    int blinkPhase() const { return blink_; }

protected:
    bool event(QEvent* event) override;

private:
    bool message(int number, std::intptr_t first, std::intptr_t second);
    void paint();
    bool tooltip(QEvent* event);

    QPixmap picture_;  // STATUS: left 178 columns at the left end, right 48 at the right end
    std::array<StatusToolEntry, 6> tools_;
    int thinking_ = 0;
    int side_ = 0;
    int blink_ = 0;
};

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

// Shows `text` in the panel for three seconds (MSG_PANEL_TEXT).
void showPanelText(const QString& text);
