#include "ui/commands.h"

#include <QWidget>

#include "lang/ids.h"

void executeCommand(QWidget* window, int command) {
    switch (command) {
    case CMD_QUIT:
        window->close();
        break;
    default:
        break;
    }
}
