// The opening line imposed by the new-game dialog.
#pragma once

// 0 with the report filled by the line's move, or -1 when the line has
// nothing to say about this position.
int playBookLine(int moveNumber);
