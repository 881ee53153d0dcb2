// The options menu's board items: what the board shows besides the discs,
// its look and the sounds.
#include <QWidget>

#include "engine/options.h"
#include "lang/ids.h"
#include "resources/board_art.h"
#include "ui/main/board_view.h"
#include "ui/commands/command_groups.h"
#include "ui/common/ui_resources.h"
#include "ui/main/panel.h"

namespace {

// The member pointer is a template argument, so each flag gets a plain function of its own; the
// row's checked field is a bare function pointer and could not carry the choice otherwise.
template <std::int32_t Options::*FLAG>
bool isSet() {
    return options.*FLAG != 0;
}

template <std::int32_t Options::*FLAG>
void toggleMark(QWidget*) {
    // Flags are stored as integers: 0 becomes 1, and any other value becomes 0, so a 5 goes to 0
    // and then to 1.
    options.*FLAG = !(options.*FLAG);
    refreshBoardMarks();
}

// Needs no board refresh, unlike toggleMark; runRow sets the menu tick again afterwards.
void toggleSound(QWidget*) {
    options.sound = !options.sound;
}

// Both look rows compare the same field, so at most one of them is ever ticked.
template <int LOOK>
bool hasLook() {
    return options.board_look == LOOK;
}

template <int LOOK>
void chooseLook(QWidget*) {
    options.board_look = LOOK;
    invalidateBoard();
    // The panel pointer may be null, so it is tested before the repaint.
    if (windows.panel)
        windows.panel->update();
}

// clang-format off
const CommandRow ROWS[] = {
    // id                  run                                   enabled  checked                             while pondering
    {CMD_SHOW_LEGAL_MOVES, toggleMark<&Options::show_legal_moves>, nullptr, isSet<&Options::show_legal_moves>, false},
    {CMD_SHOW_LAST_MOVE,   toggleMark<&Options::show_last_move>,   nullptr, isSet<&Options::show_last_move>, false},
    {CMD_SHOW_HINT,        toggleMark<&Options::show_hint>,        nullptr, isSet<&Options::show_hint>, false},
    {CMD_SHOW_VALUES,      toggleMark<&Options::show_values>,      nullptr, isSet<&Options::show_values>, false},
    {CMD_LOOK_CLASSIC,     chooseLook<LOOK_CLASSIC>,               nullptr, hasLook<LOOK_CLASSIC>, false},
    {CMD_LOOK_WOOD,        chooseLook<LOOK_WOOD>,                  nullptr, hasLook<LOOK_WOOD>, false},
    {CMD_SOUND,            toggleSound,                            nullptr, isSet<&Options::sound>, false},
};
// clang-format on

}  // namespace

std::span<const CommandRow> boardOptionCommands() {
    return ROWS;
}
