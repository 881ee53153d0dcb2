// The level table: each level sets its row of engine settings and options.
#pragma once

// Applies the row of options.level; any other level changes nothing.
void applyLevel();
// The midgame depth the row of `level` sets; -1 when it keeps the option's.
int levelMidgameDepth(int level);
