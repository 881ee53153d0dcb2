#include "engine/engine_init.h"

int buildBoardTables() { return 0; }

int ensureEngineBuffers() { return 0; }

void releaseEngine() {}
