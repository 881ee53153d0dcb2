/*
 * Builds the edge knowledge only if it is not loaded yet, and frees it together with the library
 * section and the arena.
 */
#include "engine/engine_init.h"

#include "board/edge_knowledge.h"
#include "engine/library.h"
#include "engine/tree_arena.h"

int buildBoardTables() { return edgeKnowledgeLoaded ? 0 : loadEdgeKnowledge(); }

int ensureEngineBuffers() { return initialiseArena(); }

void releaseEngine()
{
    releaseLibrarySection();
    releaseArena();
    releaseEdgeKnowledge();
}
