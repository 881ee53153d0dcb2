/*
 * Ties each option to its field, range, names and dialog controls in one constant table, so that
 * code can loop over rows instead of naming fields. optionTable hands out the whole table, while
 * optionFlagRow finds a row by flag index through FLAG_ROWS, an array of pointers into the same
 * rows built at compile time. A row holds a pointer to a member, not to a value, so it works on
 * whichever Options object it is applied to.
 */
#include "engine/option_table.h"

#include <array>

#include "lang/ids.h"

namespace {

// Negative because 0 is a real flag index, that of Hints.
constexpr int NO_FLAG = -1;
// A game has at most 60 moves, so no search can usefully look deeper. The dialogs keep narrower
// ranges: exact_depth may be 0 to 60 by its row, but 7 to 24 in its dialogs.
constexpr std::int32_t DEPTH_LIMIT = 60;

// clang-format off
constexpr OptionRow OPTIONS[] = {
    // name                field                        range           stored     flag     dialog, control (, the dialog's own range)
    {"level",            &Options::level,             0, LEVEL_COUNT - 1, "Level",   NO_FLAG, {}},
    {"Hints",            &Options::hints,             0, 1,            "Hints",    0,       {{DLG_LIRE_OPTIONS, 1404}}},
    {"variety",          &Options::variety,           0, 3,            nullptr,    1,       {{DLG_LIRE_OPTIONS, 1406}}},
    {"takeback_allowed", &Options::takeback_allowed,  0, 1,            nullptr,    2,       {{DLG_LIRE_OPT_TOURNOI, 1500}}},
    {"ponder",           &Options::ponder,            0, 1,            nullptr,    3,       {{DLG_LIRE_OPTIONS, 1400}}},
    {"Clock",            &Options::clock,             0, 1,            "Clock",    4,       {}},
    {"Analysis",         &Options::analysis,          0, 1,            "Analysis", 5,       {}},
    {"Graph",            &Options::graph,             0, 1,            "Graph",    6,       {}},
    {"listing_analysis", &Options::listing_analysis,  0, 1,            nullptr,    7,       {{DLG_LIRE_TRACE, 1903}}},
    {"confirm_quit",     &Options::confirm_quit,      0, 1,            nullptr,    8,       {{DLG_LIRE_OPT_TOURNOI, 1501}}},
    {"beep",             &Options::beep,              0, 1,            nullptr,    9,       {{DLG_LIRE_OPT_TOURNOI, 1502}}},
    {"draw_is_enough",   &Options::draw_is_enough,    0, 1,            nullptr,    10,      {{DLG_LIRE_OPT_ETUDE, 1804}}},
    {"Animate",          &Options::animate,           0, 1,            "Animate",  11,      {}},
    {"best_move_only",   &Options::best_move_only,    0, 1,            nullptr,    12,      {{DLG_LIRE_OPT_ETUDE, 1807}}},
    {"use_library",      &Options::use_library,       0, 1,            nullptr,    13,      {{DLG_LIRE_OPTIONS, 1405}}},
    {"analyse_to_end",   &Options::analyse_to_end,    0, 1,            nullptr,    14,      {{DLG_LIRE_OPT_ETUDE, 1808}}},
    {"Track",            &Options::track,             0, 1,            "Track",    15,      {}},
    {"Real",             &Options::real,              0, 1,            "Real",     16,      {}},
    {"Sync",             &Options::sync,              0, 1,            "Sync",     17,      {}},
    {"Format",           &Options::format,            0, 1,            "Format",   18,      {}},
    {"move_delay",       &Options::move_delay,        0, 10,           "Tempo",    NO_FLAG, {{DLG_LIRE_OPTIONS, 1402}}},
    {"table_size",       &Options::table_size,        0, 1024,         "TableSize", NO_FLAG, {}},
    {"confidence",       &Options::confidence,        0, 99,           "Confidence", NO_FLAG, {}},
    {"exact_depth",      &Options::exact_depth,       0, DEPTH_LIMIT,  nullptr,    NO_FLAG, {{DLG_LIRE_OPT_ETUDE, 1805, 7, 24}, {DLG_LIRE_OPT_MAITRE, 2604, 7, 24}}},
    {"wld_depth",        &Options::wld_depth,         0, DEPTH_LIMIT,  nullptr,    NO_FLAG, {{DLG_LIRE_OPT_ETUDE, 1802, 7, 26}, {DLG_LIRE_OPT_MAITRE, 2602, 7, 26}}},
    {"midgame_depth",    &Options::midgame_depth,     0, DEPTH_LIMIT,  nullptr,    NO_FLAG, {{DLG_LIRE_OPT_ETUDE, 1800, 7, 12}}},
    {"threads",          &Options::threads,           1, 16,           "Threads",  NO_FLAG, {}},
    {"show_legal_moves", &Options::show_legal_moves,  0, 1,            "LegalMoves",  NO_FLAG, {}},
    {"show_last_move",   &Options::show_last_move,    0, 1,            "LastMove",    NO_FLAG, {}},
    {"show_hint",        &Options::show_hint,         0, 1,            "HintOnBoard", NO_FLAG, {}},
    {"show_values",      &Options::show_values,       0, 1,            "Values",      NO_FLAG, {}},
    {"board_look",       &Options::board_look,        0, 1,            "Look",        NO_FLAG, {}},
    {"sound",            &Options::sound,             0, 1,            "Sound",       NO_FLAG, {}},
    {"move_time",        &Options::move_time,         1, 600,          "MoveTime", NO_FLAG, {{DLG_LIRE_OPT_MAITRE, 2600}}},
    {"Review",           &Options::review,            0, 1,            "Review",   NO_FLAG, {}},
    {"listing_review",   &Options::listing_review,    0, 1,            "ListingReview", NO_FLAG, {{DLG_LIRE_TRACE, 1904}}},
    {"strong_analysis",  &Options::strong_analysis,   0, 1,            "StrongAnalysis", NO_FLAG, {{DLG_LIRE_OPT_ETUDE, 1809}, {DLG_LIRE_OPT_MAITRE, 2606}}},
};
// clang-format on

// The rows of the game file's flags by their index, checked to cover 0..18 once each.
constexpr std::array<const OptionRow*, OPTION_FLAG_COUNT> flagRows()
{
    // Slots start null, which is how everyFlagHasARow recognises a gap.
    std::array<const OptionRow*, OPTION_FLAG_COUNT> rows{};
    // Rows may stand in any order, since the slot comes from file_flag and not from the row's
    // position. An index above 18 makes at() throw, which is an error during constant evaluation
    // and stops the build.
    for (const OptionRow& row : OPTIONS)
        if (row.file_flag != NO_FLAG)
            rows.at(std::size_t(row.file_flag)) = &row;
    return rows;
}

// The pointers lead into OPTIONS itself, so they stay valid for the whole run and a changed row
// needs no second edit here.
constexpr std::array<const OptionRow*, OPTION_FLAG_COUNT> FLAG_ROWS = flagRows();

constexpr bool everyFlagHasARow()
{
    for (const OptionRow* row : FLAG_ROWS)
        if (row == nullptr)
            return false;
    return true;
}
// With 19 flag rows for 19 slots, two rows sharing an index would leave another slot null and stop
// the build here. A new flag needs both its row and a higher OPTION_FLAG_COUNT.
static_assert(everyFlagHasARow());

}  // namespace

// The span views the static table without copying it, so callers may keep it or pointers to its
// rows.
std::span<const OptionRow> optionTable()
{
    return OPTIONS;
}

const OptionRow* optionFlagRow(int index)
{
    // The range is tested before the cast, as a negative index would turn into a huge unsigned
    // one. Index 1 gives the variety row; -1 and 19 give null.
    return index >= 0 && index < OPTION_FLAG_COUNT ? FLAG_ROWS[std::size_t(index)] : nullptr;
}
