/*
 * Matches a key press against the shortcuts of the main menu, searched depth first through its
 * submenus, and triggers the item found. The result tells whether the key belongs to the menu, not
 * whether a command ran: a greyed item still yields true.
 */
#include "ui/commands/main_shortcuts.h"
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include "ui/commands/command_table.h"
#include "ui/common/ui_resources.h"

namespace {

QAction* itemWithShortcut(const QList<QAction*>& items, const QKeySequence& key) {
    for (QAction* item : items) {
        // An item with a submenu is only descended into; a shortcut of its own is not compared.
        if (QMenu* popup = item->menu()) {
            if (QAction* found = itemWithShortcut(popup->actions(), key))
                return found;
        } else if (!item->shortcut().isEmpty() && item->shortcut().matches(key) == QKeySequence::ExactMatch) {
            return item;
        }
    }
    return nullptr;
}

}  // namespace

bool runMainShortcut(QEvent* event) {
    if (event->type() != QEvent::KeyPress || uiResources.main_menu == nullptr)
        return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    // The keypad's Enter or digits are the same keys as the main keyboard's.
    const QKeySequence key(QKeyCombination(press->modifiers() & ~Qt::KeypadModifier, Qt::Key(press->key())));
    QAction* item = itemWithShortcut(uiResources.main_menu->actions(), key);
    if (item == nullptr)
        return false;
    updateCommandStates();  // greyed as the menu would show it now
    if (item->isEnabled())
        item->trigger();
    return true;
}
