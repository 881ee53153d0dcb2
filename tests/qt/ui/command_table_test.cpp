// The command table against the menus of both language modules.
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>
#include <gtest/gtest.h>
#include <set>

#include "lang/ids.h"
#include "platform/language_module.h"
#include "ui/commands/command_table.h"

namespace {

// Compares the ids stored in the main menu's entries, read from each language module in turn, with
// the rows of the command table, and checks the table itself for repeated ids. Separators and
// entries that open a submenu are passed over.
std::vector<int> commandsOfMenu(const char* menu) {
    QWidget owner;
    std::vector<int> ids;
    for (QMenu* popup : loadMenu(menu, &owner, {}))
        for (QAction* action : popup->actions())
            if (!action->isSeparator() && !action->menu())
                ids.push_back(action->data().toInt());
    return ids;
}

}  // namespace

TEST(CommandTable, EveryCommandOfTheMainMenuInBothLanguagesHasARow) {
    for (const char* module : {"/Marzel_E.rcc", "/Marzel_F.rcc"}) {
        ASSERT_TRUE(loadLanguageModule(QCoreApplication::applicationDirPath() + QLatin1String(module)));
        const std::vector<int> ids = commandsOfMenu(MENU_PRINCIPAL);
        // An empty list would let the loop below succeed without checking a single command.
        EXPECT_FALSE(ids.empty()) << module;
        for (int id : ids)
            EXPECT_NE(findCommand(id), nullptr) << module << ": command " << id << " has no row";
        unloadLanguageModule();
    }
}

TEST(CommandTable, EachIdHasOneRowAndThe105RowIsNoCommand) {
    std::set<int> seen;
    // Inserting an id already in the set returns false in second, which exposes a repeated row.
    for (const CommandRow& row : commandTable())
        EXPECT_TRUE(seen.insert(row.id).second) << "command " << row.id << " has two rows";
    // The row can be found, yet its run is null, so finding a row does not mean there is something
    // to call.
    const CommandRow* tournament = findCommand(CMD_LEVEL_5);
    ASSERT_NE(tournament, nullptr);
    EXPECT_EQ(tournament->run, nullptr);
}
