#include "ui/commands.h"

#include <QWidget>

#include "lang/ids.h"
#include "platform/window_messages.h"
#include "ui/messages.h"

void executeCommand(QWidget* window, int command) {
    switch (command) {
    case CMD_QUIT:
        window->close();
        break;
    case CMD_TAKE_BACK:
        sendMessage(window, MSG_TAKE_BACK);
        break;
    default:
        break;
    }
}
