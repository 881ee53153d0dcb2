/*
 * Passes a command id on to the window, message or dialog that carries it out, and keeps no state
 * of its own.
 */
#include "ui/commands.h"

#include <QWidget>

#include "lang/ids.h"
#include "platform/window_messages.h"
#include "ui/database/database_window.h"
#include "ui/database/library_content_dialog.h"
#include "ui/database/library_directory_dialog.h"
#include "ui/messages.h"
#include "ui/ui_resources.h"

void executeCommand(QWidget* window, int command) {
    switch (command) {
    case CMD_QUIT:
        window->close();
        break;
    case CMD_TAKE_BACK:
        sendMessage(window, MSG_TAKE_BACK);
        break;
    case CMD_LIBRARY_DIRECTORY:
        // The directory dialog is opened only while there is no database window.
        if (!windows.database)
            EDITER_REP_BIBLIO(window);
        break;
    case CMD_LIBRARY_CONTENT:
        CONTENU_BIBLIO(window);
        break;
    case CMD_DATABASE:
        openDatabaseWindow();
        break;
    default:
        break;
    }
}
