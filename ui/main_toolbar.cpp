#include "ui/main_toolbar.h"

#include <QAction>
#include <QApplication>
#include <QToolBar>

#include "lang/ids.h"
#include "platform/language_module.h"
#include "resources/image_table.h"
#include "ui/commands/command_table.h"
#include "ui/common/own_images.h"
#include "ui/main_window.h"

const ToolbarEntry TOOLBAR_ENTRIES[TOOLBAR_ENTRY_COUNT] = {
    {CMD_NEW_GAME, 0, TEXT_TIP_NEW_GAME},
    {-1, 0, 0},
    {-1, 0, 0},
    {CMD_OPEN, 1, TEXT_TIP_OPEN},
    {CMD_SAVE, 2, TEXT_TIP_SAVE},
    {-1, 0, 0},
    {-1, 0, 0},
    {CMD_SETUP_TOOLS, 3, TEXT_TIP_SETUP_TOOLS},
    {CMD_SYMMETRY_1, 4, TEXT_TIP_SYMMETRY_1},
    {CMD_SYMMETRY_2, 5, TEXT_TIP_SYMMETRY_2},
    {CMD_SYMMETRY_3, 6, TEXT_TIP_SYMMETRY_3},
    {CMD_DATABASE, 7, TEXT_TIP_DATABASE},
    {-1, 0, 0},
    {-1, 0, 0},
    {CMD_COMPUTER_PLAYS, 8, TEXT_TIP_COMPUTER_PLAYS},
    {CMD_TAKE_BACK, 9, TEXT_TIP_TAKE_BACK},
    {-1, 0, 0},
    {-1, 0, 0},
    {CMD_REVIEW, 10, TEXT_TIP_REVIEW},
};

inline constexpr int TOOLTIP_SIZE = 80;

namespace {

// The application's colours, every role set, so that nothing of the green
// window around the toolbar shows through.
QPalette applicationColours() {
    QPalette palette = QApplication::palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            palette.setBrush(g, r, palette.brush(g, r));
        }
    return palette;
}

}  // namespace

int toolbarTooltipText(int command) {
    for (const ToolbarEntry& e : TOOLBAR_ENTRIES)
        if (e.command == command && e.command >= 0)
            return e.tooltip;
    return TEXT_TIP_NEW_GAME;
}

QToolBar* createToolbar(QWidget* client, QWidget* mainWindow) {
    auto* toolbar = new QToolBar(client);
    toolbar->setObjectName(QStringLiteral("c1"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setIconSize(QSize(TOOLBAR_IMAGE_WIDTH, TOOLBAR_IMAGE_HEIGHT));
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The toolbar is a control of its own, not part of the green window:
    // it keeps the application's colours, and its buttons are as tight as
    // their images so that all sixteen entries fit the window's width.
    toolbar->setPalette(applicationColours());
    toolbar->setAutoFillBackground(true);
    toolbar->setContentsMargins(2, 1, 2, 1);
    // A pair of separators makes one plain gap between two groups of buttons.
    toolbar->setStyleSheet(QStringLiteral("QToolBar { background: palette(window); border: none; }"
                                          "QToolBar::separator { width: 4px; background: transparent; }"));
    const std::vector<QPixmap> images =
        splitStrip(loadOwnImage(TOOLBAR_STRIP), TOOLBAR_IMAGE_WIDTH, TOOLBAR_IMAGE_COUNT);
    for (const ToolbarEntry& e : TOOLBAR_ENTRIES) {
        if (e.command < 0) {
            toolbar->addSeparator();
            continue;
        }
        QAction* action = toolbar->addAction(QIcon(images.at(e.image)), QString());
        action->setData(e.command);
        action->setToolTip(loadText(toolbarTooltipText(e.command), TOOLTIP_SIZE));
        const int command = e.command;
        toolbar->widgetForAction(action)->setFixedSize(TOOLBAR_IMAGE_WIDTH + 3, TOOLBAR_IMAGE_HEIGHT + 2);
        QObject::connect(action, &QAction::triggered, mainWindow, [command] { sendCommand(command); });
    }
    toolbar->setGeometry(0, 0, client->width(), toolbar->sizeHint().height());
    toolbar->show();
    return toolbar;
}
