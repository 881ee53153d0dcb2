#include "engine/engine_init.h"

#include "board/edge_knowledge.h"
#include "engine/library.h"
#include "engine/master_weights.h"
#include "engine/tree_arena.h"

// A missing or damaged weights file only keeps the master level unavailable.
int buildBoardTables()
{
    loadMasterWeights();
    return edgeKnowledgeLoaded ? 0 : loadEdgeKnowledge();
}

int ensureEngineBuffers() { return initialiseArena(); }

void releaseEngine()
{
    releaseLibrarySection();
    releaseArena();
    releaseEdgeKnowledge();
}
