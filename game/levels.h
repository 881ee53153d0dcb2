// The level table: each level sets its row of engine settings and options.
#pragma once

// Applies the row of options.level; any other level changes nothing.
void applyLevel();
