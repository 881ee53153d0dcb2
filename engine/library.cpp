#include "engine/library.h"

// No library reader yet: nothing to say.
int libraryMove(int) { return -1; }
