/*
 * Holds the shared settings object and turns flag indices into field pointers.
 */
#include "engine/options.h"

#include "engine/option_table.h"

Options options;

std::int32_t* optionFlag(Options& o, int index)
{
    const OptionRow* row = optionFlagRow(index);
    return row ? &(o.*(row->field)) : nullptr;
}
