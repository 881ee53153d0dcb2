// The clock window (class F_PENDULE): the two players' times on two dials,
// the current move's time in digits and, at the tournament level, against
// its allotment. Its timer brings the move's seconds up to date every two
// seconds and warns when the side to move runs out of time.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

class QMenu;

inline constexpr const char* CLOCK_CLASS = "F_PENDULE";

class F_PENDULE final : public QWidget {
public:
    explicit F_PENDULE(QWidget* parent);
    ~F_PENDULE() override;
    bool FENETRE_PENDULE(QEvent* event);

protected:
    bool event(QEvent* event) override;

private:
    void tick();
    void command(int id);

    QPixmap face_;  // PENDULE
    QMenu* menu_ = nullptr;  // first pop-up of MENU_QUOI
};

// Its default place in the main window's client coordinates (T: toolbar height).
QRect clockPlacement(int clientWidth, int T);
// refreshViews: the face is drawn again.
void refreshClock(QWidget* window, bool full);

// The turn of colour starts / a move has been played: the move clock starts
// from 0 / stops, and the open clock shows it.
void startClockForTurn(int colour);
void stopClockForMove();
