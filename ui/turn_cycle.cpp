#include "ui/turn_cycle.h"

// The turn is taken and nothing moves yet: the game waits on the board.
void runTurnMessage(int) {}
