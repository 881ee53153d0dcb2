// The engine's tables and buffers, built on first use by newGame and freed
// at exit. Each returns 0 or an error code (4: not enough memory).
#pragma once

int buildBoardTables();       // pattern tries and evaluation tables, once
int ensureEngineBuffers();    // first tree-arena block and work buffers, every new game
void releaseEngine();         // everything the two above made
