// Names and fixed sizes of the program's own images, cursors and icons.
// The generator draws them; the program loads them by these names from the
// resource folder ":/images/" (each also exists as NAME@2x.png).
#pragma once

// The sizes of the icon theme the desktop icons are drawn at.
inline constexpr int DESKTOP_ICON_SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256};

struct CursorImage {
    const char* name;
    int hot_x;  // hot spot, in the 32 x 32 logical cursor
    int hot_y;
};

inline constexpr int CURSOR_SIZE = 32;

inline constexpr CursorImage CURSORS[] = {
    {"FLECHE_B", 1, 1},       {"FLECHE_N", 1, 1},        // not a legal move here
    {"JOUEUR_B", 16, 16},     {"JOUEUR_N", 16, 16},      // a legal move
    {"CONSEIL_B", 16, 16},    {"CONSEIL_N", 16, 16},     // the suggested move
    {"PION_B", 16, 16},       {"PION_N", 16, 16},        // set-up: put a disc
    {"COUP_B", 16, 16},       {"COUP_N", 16, 16},        // set-up: play a move
    {"CTRL_VALIDE", 16, 16},  {"CTRL_CONSEIL", 16, 16},  // board control
};
inline constexpr int OWN_CURSOR_IMAGE_COUNT = sizeof(CURSORS) / sizeof(CURSORS[0]);

struct ToolButtonImage {
    const char* raised;
    const char* pressed;
    int width;
    int height;
};

// The nine set-up tool buttons in control order 1700..1708.
inline constexpr ToolButtonImage TOOL_BUTTONS[] = {
    {"OUTIL_PBR", "OUTIL_PBE", 42, 42},  // place white discs
    {"OUTIL_PNR", "OUTIL_PNE", 42, 42},  // place black discs
    {"OUTIL_CBR", "OUTIL_CBE", 42, 42},  // play white moves
    {"OUTIL_CNR", "OUTIL_CNE", 42, 42},  // play black moves
    {"OUTIL_ARR", "OUTIL_ARE", 42, 24},  // one move back
    {"OUTIL_AVR", "OUTIL_AVE", 42, 24},  // one move forward
    {"OUTIL_DBR", "OUTIL_DBE", 42, 24},  // to the start
    {"OUTIL_FIR", "OUTIL_FIE", 42, 24},  // to the end
    {"OUTIL_LYR", "OUTIL_LYE", 88, 40},  // engine analysis
};
inline constexpr int TOOL_BUTTON_COUNT = sizeof(TOOL_BUTTONS) / sizeof(TOOL_BUTTONS[0]);

// Picture buttons of the dialogs, raised and pressed, drawn stretched over
// their buttons.
inline constexpr ToolButtonImage DIALOG_BUTTONS[] = {
    {"BOUT_OR", "BOUT_OE", 64, 56},    // new game: the computer starts
    {"BOUT_HR", "BOUT_HE", 64, 56},    // new game: the human starts
    {"BOUT_CDR", "BOUT_CDE", 28, 22},  // game entry: a move number, free or used
};
inline constexpr int DIALOG_BUTTON_COUNT = sizeof(DIALOG_BUTTONS) / sizeof(DIALOG_BUTTONS[0]);
inline constexpr int BUTTON_COMPUTER_STARTS = 0;
inline constexpr int BUTTON_HUMAN_STARTS = 1;
inline constexpr int BUTTON_MOVE_NUMBER = 2;

// The toolbar strip (bitmap id 1): ten 24 x 26 button images side by side.
inline constexpr const char* TOOLBAR_STRIP = "BARRE_1";
inline constexpr int TOOLBAR_IMAGE_WIDTH = 24;
inline constexpr int TOOLBAR_IMAGE_HEIGHT = 26;
inline constexpr int TOOLBAR_IMAGE_COUNT = 11;

// The opening tree's image strip: cell 2 x (depth - 1) + (mover - 1) shows
// move number `depth` played by `mover` (WHITE 1, BLACK 2), depths 1..60.
inline constexpr const char* TREE_STRIP = "I_ARBRE";
inline constexpr int TREE_IMAGE_SIZE = 20;
inline constexpr int TREE_IMAGE_COUNT = 120;

inline constexpr int FILM_FRAME_SIZE = 32;
inline constexpr int FILM_FRAME_COUNT = 15;
