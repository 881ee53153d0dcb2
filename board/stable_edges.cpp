/*
 * Adds up one colour's stable edge discs over the four corner views, looking each edge up in the
 * stable-edge tries.
 */
#include "board/stable_edges.h"

#include "board/edge_knowledge.h"
#include "board/line_views.h"

int countStableEdgeDiscs(int colour)
{
    int count = 0;
    for (int v = 0; v < 4; ++v) {
        const CornerView& view = CORNER_VIEWS[v];
        const int corner = *view.edge[0].cell;
        if (corner == EMPTY && *view.edge[7].cell == EMPTY)
            continue;
        const void* leaf =
            lookupLine(rootHalf(stableEdgeTrie, colour), 8, [&](int i) { return *view.edge[i].cell; });
        if (leaf != nullptr)
            count += stableLeaf(leaf);
        // The view's first corner is counted here, even when no row matches.
        count += corner == colour;
    }
    return count;
}
