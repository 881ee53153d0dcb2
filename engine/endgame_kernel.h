// The endgame solver's test below the stored tree of the ordering passes, at
// any depth: a null-window search on masks that returns bounds on the final
// difference. From 7 empties up, where it keeps bounds in the endgame table,
// it searches the table's move first, then tries the others by the
// opponent's replies (fewest first, from 9 up with the corners weighed; from
// 12 up by the learnt evaluation when its weights are loaded) and cuts where
// the stable discs already decide; nearer the end it tries the empty squares
// in regions with an odd number of empties first, with solvers of their own
// for the last four, three and two, and settles the last square by counting
// the flips of its move. Its answers are those
// of the list walk of endgame_fast.h, its plain twin; the moves it tries,
// and so its node counts, differ.
#pragma once

// The kernel is built three times: for baseline x86-64, for processors with
// the population count and bit manipulation instructions (popcnt, BMI1 and
// BMI2), and for those with AVX2 as well; the first call chooses the build
// the processor runs.
//
// x to move with n >= 2 empties on searchBoard, which stays untouched:
// true when x reaches its goal against endgameThreshold.
bool endgameKernelTest(int x, int n);
// The same with the given build, or the next one down where the processor
// lacks its instructions (for the tests: the same moves, the same answers
// and node counts).
enum class KernelBuild { Baseline, BitManipulation, Wide };
bool endgameKernelTestBuild(KernelBuild build, int x, int n);

// Far from the end the kernel orders the moves by the learnt evaluation
// while this is set and the weights are loaded; it then also searches
// everything below the root move's child, where the ordering passes' tree
// would order the upper plies, and the exact solver's first test of a
// root move is at the evaluation's estimate of its value. Off, or without
// the weights, every depth is ordered by the replies, the tree is walked
// as deep as it goes and the roots bisect.
extern bool endgameEvaluationOrder;
bool endgameKernelOrdersByEvaluation();
// x's final difference as the learnt evaluation foresees it after a
// search of depth plies on searchBoard, to the nearest even value.
int endgameEvaluationEstimate(int x, int depth);
