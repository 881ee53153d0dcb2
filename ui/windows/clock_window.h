// The clock window (class F_PENDULE): the two players' times.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

inline constexpr const char* CLOCK_CLASS = "F_PENDULE";

class F_PENDULE final : public QWidget {
public:
    explicit F_PENDULE(QWidget* parent);
    bool FENETRE_PENDULE(QEvent* event);

protected:
    bool event(QEvent* event) override;

private:
    QPixmap face_;  // PENDULE
};

// Its default place in the main window's client coordinates (T: toolbar height).
QRect clockPlacement(int clientWidth, int T);
// refreshViews: the face is drawn again.
void refreshClock(QWidget* window, bool full);
