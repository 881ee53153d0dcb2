// The game database window (class F_PARTIES): the games of the database
// files, their statistics and the opening tree. Its two search messages
// (1284, 1285) are posted, as their order in the queue matters.
#pragma once

#include <QWidget>

inline constexpr const char* DATABASE_CLASS = "F_PARTIES";

class F_PARTIES final : public QWidget {
public:
    explicit F_PARTIES(QWidget* parent);
    bool FENETRE_PARTIES(QEvent* event);

protected:
    bool event(QEvent* event) override;
};
