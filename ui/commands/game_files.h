// Saving and opening game files from the game menu, through the standard
// file dialogs.
#pragma once

class QWidget;

// Save (3): writes silently to the game's file once it has one (from an
// earlier save or open), else asks for a name as saveGameAs does.
void saveGame(QWidget* window);
// Save as (4): asks for a file name, then writes the game there.
void saveGameAs(QWidget* window);
// Open (5): asks for a file and loads it. A file that cannot be read
// leaves the game on the board exactly as it was and says why.
void openGame(QWidget* window);
