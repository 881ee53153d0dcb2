// Instruction sets of the machine the program runs on. The build targets
// plain x86-64; a few kernels are also compiled for newer sets and chosen
// when the program starts or at their first call.
#pragma once

#if defined(__x86_64__)

// A function compiled twice, for plain x86-64 and for x86-64-v3 (AVX2, BMI1
// and BMI2, LZCNT, POPCNT); the dynamic loader binds the one the CPU runs.
// Clang (the fuzz build) takes target_clones only on a function's first
// declaration, and these are declared in headers without it: there they are
// compiled once, for plain x86-64.
#if defined(__clang__)
#define ALSO_FOR_X86_64_V3
#else
#define ALSO_FOR_X86_64_V3 [[gnu::target_clones("arch=x86-64-v3", "default")]]
#endif
#define WITH_POPCOUNT [[gnu::target("popcnt")]]
// For the helpers of such a function: the clones' inliner weighs two call
// sites where there was one and would leave them out of line.
#define ALWAYS_INLINE [[gnu::always_inline]] inline

inline bool cpuHasPopcount()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("popcnt") != 0;
    }();
    return has;
}

#else

#define ALSO_FOR_X86_64_V3
#define WITH_POPCOUNT
#define ALWAYS_INLINE inline

inline bool cpuHasPopcount() { return false; }

#endif
