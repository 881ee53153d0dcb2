// The game's sounds when Sound is on: a disc put down, a pass, the end of
// the game. Silent on the headless platforms the tests run on.
#pragma once

#include "resources/sound_table.h"

void playGameSound(GameSound sound);
