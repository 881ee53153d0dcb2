// The status bar (class F_STATUS) along the bottom of the main window.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "ui/common/timers.h"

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
    // The title's field at the current width; its text is written 2 pixels
    // in from each side and 1 from the top and the bottom.
    QRect titleField() const;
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

// The bar's messages; only the functions below send them.
inline constexpr int MSG_STATUS_COUNTS = 1281;
inline constexpr int MSG_STATUS_THINKING = 1282;
inline constexpr int MSG_STATUS_SIDE = 1283;
inline constexpr int MSG_STATUS_TITLE = 1284;

// The move number, the disc counts and the last move are drawn again.
void statusShowCounts();
// The thinking lamp on or off.
void statusShowThinking(bool on);
// The side lamp: colour's disc, blinking while that side plays by clicking;
// blink false puts the lamp out.
void statusShowSide(int colour, bool blink);
// The game's title is drawn again.
void statusShowTitle();
// The title's field shows `text` (the progress of a long task) instead of
// the title until it is given an empty text.
void statusShowProgress(const QString& text);
QString& progressText();
