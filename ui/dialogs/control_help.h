// Context help on a dialog's controls: when the help file Marzel.html is
// there, F1 on a control, or a right click on it, shows that control's
// topic as a pop-up.
#pragma once

#include <span>

class QDialog;

struct ControlTopic {
    int control;
    int topic;
};

void installControlHelp(QDialog* dialog, std::span<const ControlTopic> topics);
