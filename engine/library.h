// The opening library file.
#pragma once

// 0 with the report filled by a library move, or -1 when the library has
// nothing to say about this position.
int libraryMove(int moveNumber);
