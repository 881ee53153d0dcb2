// The endgame solver's test at 10 empties and below: a null-window search
// on masks that returns bounds on the final difference, keeps them in the
// endgame table from 7 empties up, tries the moves there by the opponent's
// replies (fewest first, the table's move before them) and cuts where the
// stable discs already decide; nearer the end it walks the open squares,
// those in regions with an odd number of empties first. Its answers are
// those of the list walk of endgame_fast.h, its plain twin; the moves it
// tries and so its node counts differ.
#pragma once

// x to move with 2 <= n <= 10 empties, EmptiesList prepared by
// orderEmpties: true when x reaches its goal against endgameThreshold.
bool endgameKernelTest(int x, int n);
