// Edge discs that can no longer be turned, for the endgame solver's cut-offs.
#pragma once

// colour's stable-edge count on searchBoard, 0..28: the corners it holds plus,
// per edge with an occupied corner, the count of the matching stable-edge row.
int countStableEdgeDiscs(int colour);
