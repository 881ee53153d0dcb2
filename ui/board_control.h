// The small read-only board of dialogs and windows, class C_PLATEAU.
#pragma once

#include <QWidget>

class C_PLATEAU final : public QWidget {
public:
    explicit C_PLATEAU(QWidget* parent);
    bool CONTROLE_PLATEAU(QEvent* event);

protected:
    bool event(QEvent* event) override;
};
