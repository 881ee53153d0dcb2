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
// Population count, leading and trailing zero counts and the bit
// manipulation sets (BMI1, BMI2).
#define WITH_BIT_INSTRUCTIONS [[gnu::target("popcnt,lzcnt,bmi,bmi2")]]
// For the helpers of such a function: the clones' inliner weighs two call
// sites where there was one and would leave them out of line.
#define ALWAYS_INLINE [[gnu::always_inline]] inline

#if defined(__clang__)
#include <cpuid.h>
// Clang 14 knows no "lzcnt" feature name: CPUID leaf 0x80000001, ECX bit 5.
inline bool cpuHasLzcnt()
{
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    return __get_cpuid(0x80000001, &eax, &ebx, &ecx, &edx) && (ecx & (1u << 5)) != 0;
}
#else
inline bool cpuHasLzcnt() { return __builtin_cpu_supports("lzcnt"); }
#endif

inline bool cpuHasBitInstructions()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("popcnt") && cpuHasLzcnt() && __builtin_cpu_supports("bmi") &&
               __builtin_cpu_supports("bmi2");
    }();
    return has;
}

#else

#define ALSO_FOR_X86_64_V3
#define ALWAYS_INLINE inline

#define WITH_BIT_INSTRUCTIONS

inline bool cpuHasBitInstructions() { return false; }

#endif
