// The numbered messages of the program's windows.
#pragma once

// Main window F_MARZEL: the turn cycle, posted to itself (take back is sent).
inline constexpr int MSG_TURN_TWO_PLAYERS = 1280;
inline constexpr int MSG_TURN_COMPUTER = 1281;
inline constexpr int MSG_TURN_HUMAN = 1282;
inline constexpr int MSG_TAKE_BACK = 1283;

// Status bar F_STATUS.
inline constexpr int MSG_STATUS_COUNTS = 1281;
inline constexpr int MSG_STATUS_THINKING = 1282;
inline constexpr int MSG_STATUS_SIDE = 1283;
inline constexpr int MSG_STATUS_TITLE = 1284;

// Panel F_PANNEAU.
inline constexpr int MSG_PANEL_TEXT = 1285;

// Board control C_PLATEAU: ui/windows/board_control.h.

// Analysis window F_ANALYSE.
inline constexpr int MSG_ANALYSIS_REFRESH = 1280;

// A menu or toolbar command to a window; first parameter: the command id.
inline constexpr int MSG_COMMAND = 0x0111;

// A child control tells its parent something; first parameter: its id,
// second: its own notification record.
inline constexpr int MSG_NOTIFY = 0x004E;
