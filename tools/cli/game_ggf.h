// The game file and GGF records: the moves from the game's start position
// with their times, the players taken from the title and back.
#pragma once

#include <string>

#include "tools/cli/ggf.h"

namespace cli {

// The loaded game (GameSession) as a record: its start position is found
// by taking the played moves back from the current position, and the moves
// must replay from it. The reason when they do not, else "".
std::string recordOfGame(GgfGame& record);
// Sets up the game (newGame has run) from a record read by parseGgf.
void gameOfRecord(const GgfGame& record);

// The title "Black - White" from the players, and back ("Title" alone is
// Black's name with White's empty).
std::string titleOfPlayers(const std::string& black, const std::string& white);
void playersOfTitle(const std::string& title, std::string& black, std::string& white);

// Dates: the game's ctime text and the GGF's "YYYY-MM-DD HH:MM:SS" (any
// separators); "" when the text is not one.
std::string ggfDateOfCtime(const std::string& text);
std::string ctimeOfGgfDate(const std::string& text);

}  // namespace cli
