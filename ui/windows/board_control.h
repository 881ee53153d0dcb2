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

// Its messages, for the typed functions the set-up tools will send them by.
inline constexpr int MSG_CONTROL_SET_POSITION = 1286;
inline constexpr int MSG_CONTROL_TRANSFORM = 1287;
inline constexpr int MSG_CONTROL_GET_SELECTION = 1288;
