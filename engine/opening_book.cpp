#include "engine/opening_book.h"

// No opening lines yet: nothing to say.
int playBookLine(int) { return -1; }
