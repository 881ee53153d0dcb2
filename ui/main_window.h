// The main window, class F_MARZEL: a frame with the menu bar around the
// client area, which holds the toolbar at its top, the board painted below
// it, the panel and the status bar. Every message of the window and of its
// client area goes through the window procedure TRAITER_MESSAGES.
#pragma once

#include <QMainWindow>

class F_MARZEL final : public QMainWindow {
public:
    explicit F_MARZEL(QWidget* parent = nullptr);

    QWidget* client() const { return client_; }

    // The window procedure: true when the event was handled here.
    bool TRAITER_MESSAGES(QObject* target, QEvent* event);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* client_;
};

// Makes the main window: the menu, the window at its computed size, the
// toolbar, the status bar and the panel, the minimum track size and the
// stored rectangle, the board rectangle; then the window is shown. False
// when the window cannot be made.
bool createMainWindow();

// The board laid out in the client area as it is now (board rectangle and
// panel with it).
void layOutBoardIn(const QWidget* client);

// The status bar along the bottom of the client area: (2, height - 26),
// width - 4 wide, 24 high.
void placeStatusBar();
