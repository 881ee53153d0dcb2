// One row per option: the field, the companion's name, the range a value
// must lie in, the name it is kept under between runs, its place among the
// game file's option flags and the option dialog controls that edit it. The
// game file, the settings binding, the companion and the option dialogs all
// read these rows.
#pragma once

#include <cstdint>
#include <span>

#include "engine/options.h"

// A control of an option dialog that edits the option. A dialog that keeps
// the value in a narrower range than the row says gives its own; {0, 0}
// takes the row's.
struct DialogControl {
    int dialog;                       // the dialog's template; 0 when none
    int control;                      // the control's id in it
    std::int32_t lowest = 0;
    std::int32_t highest = 0;
};

struct OptionRow {
    const char* name;                 // the companion's name
    std::int32_t Options::*field;
    std::int32_t lowest;
    std::int32_t highest;
    const char* stored_name;          // settings value name; null when not kept between runs
    int file_flag;                    // index among the game file's option flags; -1 when not one
    DialogControl edited_in[2];       // the dialogs that edit it, unused ones {}
};

// Every option; those kept between runs come in the order they are read and written.
std::span<const OptionRow> optionTable();

// The row of the game file's option flag `index` (0..18), or null.
const OptionRow* optionFlagRow(int index);
