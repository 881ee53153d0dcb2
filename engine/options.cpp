/*
 * Holds the current settings and reaches a flag in any Options object by its index, through the
 * option table.
 */
#include "engine/options.h"

#include "engine/option_table.h"

#include <algorithm>
#include <thread>

std::int32_t machineThreads()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<std::int32_t>(std::min(cores, 16u));
}

// The default for threads calls machineThreads, so this object is initialised at run time; other
// globals' initialisers must not rely on it.
Options options;

// Null for an index outside 0 to 18, so callers must check before writing.
std::int32_t* optionFlag(Options& o, int index)
{
    const OptionRow* row = optionFlagRow(index);
    return row ? &(o.*(row->field)) : nullptr;
}
