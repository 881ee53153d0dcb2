// Instruction sets of the machine the program runs on, for the kernels that
// are compiled for more than one (the build itself targets plain x86-64).
#pragma once

inline bool cpuHasPopcount()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("popcnt") != 0;
    }();
    return has;
}
