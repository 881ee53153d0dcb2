// The rows of the command table, one group per menu. A row with nothing to
// run shows greyed whatever its enabled rule says.
#pragma once

#include <span>

#include "ui/commands/command_table.h"

std::span<const CommandRow> gameCommands();      // 0..11
std::span<const CommandRow> levelCommands();     // 100..106, 200
std::span<const CommandRow> boardOptionCommands();  // 210..216
std::span<const CommandRow> editCommands();      // 300..307
std::span<const CommandRow> databaseCommands();  // 400..403
std::span<const CommandRow> windowCommands();    // 500..504
std::span<const CommandRow> helpCommands();      // 600..605
// The database window's own menu PARTIES: 700..709 and its symmetries 303..305.
std::span<const CommandRow> partiesCommands();

bool atTournamentLevel();
