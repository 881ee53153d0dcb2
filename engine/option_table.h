// One row per option: the field, the companion's name, the range a value
// must lie in, the name it is kept under between runs, its place among the
// game file's option flags and the option dialog control that edits it. The
// game file, the settings binding, the companion and the option dialogs all
// read these rows.
#pragma once

#include <cstdint>
#include <span>

#include "engine/options.h"

struct OptionRow {
    const char* name;                 // the companion's name
    std::int32_t Options::*field;
    std::int32_t lowest;
    std::int32_t highest;
    const char* stored_name;          // settings value name; null when not kept between runs
    int file_flag;                    // index among the game file's option flags; -1 when not one
    int dialog;                       // template of the option dialog that edits it; 0 when none
    int control;                      // its control in that dialog
};

// Every option; those kept between runs come in the order they are read and written.
std::span<const OptionRow> optionTable();

// The row of the game file's option flag `index` (0..18), or null.
const OptionRow* optionFlagRow(int index);
