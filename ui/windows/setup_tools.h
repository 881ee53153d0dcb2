// The set-up tools (SELECTION_OUTILS, template 17), the program's one
// modeless dialog: nine picture buttons and two radio buttons with which the
// user puts discs on the main board or takes them off, plays moves for
// either colour, steps through the recorded game and asks the engine for
// its opinion. What the buttons do to the game is in setup_tools_actions.h.
#pragma once

class QCursor;

// Its row of the window table.
inline constexpr const char* SETUP_TOOLS_CLASS = "SELECTION_OUTILS";

// Controls of template 17.
inline constexpr int TOOL_PLACE_WHITE = 1700;
inline constexpr int TOOL_PLACE_BLACK = 1701;
inline constexpr int TOOL_PLAY_WHITE = 1702;
inline constexpr int TOOL_PLAY_BLACK = 1703;
inline constexpr int TOOL_BACK = 1704;
inline constexpr int TOOL_FORWARD = 1705;
inline constexpr int TOOL_START = 1706;
inline constexpr int TOOL_END = 1707;
inline constexpr int TOOL_ANALYSIS = 1708;
inline constexpr int TOOL_WHITE_TO_MOVE = 1709;
inline constexpr int TOOL_BLACK_TO_MOVE = 1710;

enum SetupToolState : int {
    TOOLS_IDLE = 0,     // the main board plays as usual
    TOOLS_PLACING = 1,  // a click puts a disc of placing_colour, or takes it off
    TOOLS_PLAYING = 2,  // a click plays a move for side_to_move
};

struct SetupTools {
    int state = TOOLS_IDLE;
    int placing_colour = 0;  // WHITE or BLACK in TOOLS_PLACING
};

extern SetupTools setupTools;

// PION_B, PION_N (placing white / black), COUP_B, COUP_N (playing for
// white / black), loaded while the window is open.
enum ToolCursor : int { CURSOR_PION_B, CURSOR_PION_N, CURSOR_COUP_B, CURSOR_COUP_N, TOOL_CURSOR_COUNT };
const QCursor& toolCursor(ToolCursor which);

// Opens the window when it does not exist; SELECTION_OUTILS is its procedure.
void SELECTION_OUTILS();
void closeSetupTools();
void toggleSetupTools();
// The main window changed size: the tools, when still at their default
// place, move with the board.
void placeSetupToolsAgain();

// Back to no editing tool, every button raised (a new game, an opened file).
void raiseAllTools();

// The colour of the checked radio button.
int checkedSide();
// Radio 1709 or 1710 for side_to_move, and the move tools shown as the
// state says; nothing while the window is closed.
void showSideButtons();
