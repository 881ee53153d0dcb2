/*
 * Repeats the final root pass one ply deeper at a time; each pass's measured ticks feed the check
 * that decides whether the next one starts.
 */
#include "engine/midgame_deepening.h"

#include <algorithm>

#include "board/evaluation.h"
#include "engine/engine_hooks.h"
#include "engine/midgame_search.h"
#include "engine/report.h"
#include "engine/time_allocation.h"

void deepenFinalPass(int moveNumber, int depth, std::uint32_t lastPassMs)
{
    const int deepest = std::min(MAX_MOBILITY_DEPTH, 60 - moveNumber);
    while (depth < deepest && deeperPassFits(engineReport.me, lastPassMs)) {
        const std::uint32_t start = tickNow();
        rootPass(moveNumber, ++depth, 2);
        lastPassMs = tickNow() - start;
    }
}
