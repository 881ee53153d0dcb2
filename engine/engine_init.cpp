#include "engine/engine_init.h"

#include "board/edge_knowledge.h"

int buildBoardTables() { return edgeKnowledgeLoaded ? 0 : loadEdgeKnowledge(); }

int ensureEngineBuffers() { return 0; }

void releaseEngine() { releaseEdgeKnowledge(); }
