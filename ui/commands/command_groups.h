// The rows of the command table, one group per menu, and the conditions the
// groups share.
#pragma once

#include <span>

#include "ui/commands/command_table.h"

std::span<const CommandRow> gameCommands();      // 0..11
std::span<const CommandRow> levelCommands();     // 100..106, 200
std::span<const CommandRow> editCommands();      // 300..307
std::span<const CommandRow> databaseCommands();  // 400..403
std::span<const CommandRow> windowCommands();    // 500..504
std::span<const CommandRow> helpCommands();      // 600..605

// The enabled rule of a command whose dialog or window is still to come:
// it is shown greyed.
inline bool notYetBuilt() {
    return false;
}
bool atTournamentLevel();
