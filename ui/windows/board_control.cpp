#include "ui/windows/board_control.h"

C_PLATEAU::C_PLATEAU(QWidget* parent) : QWidget(parent) {}

bool C_PLATEAU::event(QEvent* event) {
    return CONTROLE_PLATEAU(event) || QWidget::event(event);
}

bool C_PLATEAU::CONTROLE_PLATEAU(QEvent*) {
    return false;
}
