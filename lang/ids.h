// Identifiers of the language module: string numbers, menu names, command
// identifiers carried by the menus and the toolbar, and dialog template
// numbers. The program refers to every text, menu and dialog layout by these
// numbers only; the modules in lang/en and lang/fr must define each of them.
#pragma once

// ---------------------------------------------------------------------------
// String numbers.

// Titles of the tool windows.
inline constexpr int TEXT_TITLE_CLOCK = 0;
inline constexpr int TEXT_TITLE_ANALYSIS = 1;
inline constexpr int TEXT_TITLE_GRAPH = 2;
inline constexpr int TEXT_TITLE_DATABASE = 3;
inline constexpr int TEXT_TITLE_REVIEW = 4;

// Error reports: caption 16, body 16 + code.
inline constexpr int TEXT_ERROR_CAPTION = 16;
inline constexpr int ERROR_INTERFACE = 1;
inline constexpr int ERROR_FILE = 2;
inline constexpr int ERROR_PRINTER_STRETCH = 3;
inline constexpr int ERROR_MEMORY = 4;
inline constexpr int ERROR_PLATFORM = 5;
inline constexpr int ERROR_TIMER = 6;
inline constexpr int ERROR_CLIPBOARD = 7;
inline constexpr int ERROR_CHECKSUM = 8;
inline constexpr int ERROR_DATABASE = 9;
inline constexpr int ERROR_CODE_FIRST = ERROR_INTERFACE;
inline constexpr int ERROR_CODE_LAST = ERROR_DATABASE;
constexpr int errorText(int code) { return TEXT_ERROR_CAPTION + code; }

// Toolbar tooltips (32 also answers for any other command).
inline constexpr int TEXT_TIP_NEW_GAME = 32;
inline constexpr int TEXT_TIP_OPEN = 33;
inline constexpr int TEXT_TIP_SAVE = 34;
inline constexpr int TEXT_TIP_SETUP_TOOLS = 35;
inline constexpr int TEXT_TIP_SYMMETRY_1 = 36;
inline constexpr int TEXT_TIP_SYMMETRY_2 = 37;
inline constexpr int TEXT_TIP_SYMMETRY_3 = 38;
inline constexpr int TEXT_TIP_DATABASE = 39;
inline constexpr int TEXT_TIP_COMPUTER_PLAYS = 40;
inline constexpr int TEXT_TIP_TAKE_BACK = 41;
inline constexpr int TEXT_TIP_REVIEW = 30;

// Status bar tooltips, tools 10..15.
inline constexpr int TEXT_TIP_MOVE_NUMBER = 42;
inline constexpr int TEXT_TIP_BLACK_DISCS = 43;
inline constexpr int TEXT_TIP_WHITE_DISCS = 44;
inline constexpr int TEXT_TIP_LAST_MOVE = 45;
inline constexpr int TEXT_TIP_SIDE_LAMP = 46;
inline constexpr int TEXT_TIP_THINKING_LAMP = 47;

// Colour names of the listing (at most 6 characters: "%-6s").
inline constexpr int TEXT_COLOUR_WHITE = 48;
inline constexpr int TEXT_COLOUR_BLACK = 49;

// End of game: caption (also the panel text while the game is over) and
// results. 51..55 take two integers.
inline constexpr int TEXT_GAME_OVER = 50;
inline constexpr int TEXT_RESULT_COMPUTER_WINS = 51;  // (computer, human)
inline constexpr int TEXT_RESULT_HUMAN_WINS = 52;     // (human, computer)
inline constexpr int TEXT_RESULT_WHITE_WINS = 53;     // (white, black)
inline constexpr int TEXT_RESULT_BLACK_WINS = 54;     // (black, white)
inline constexpr int TEXT_RESULT_DRAW = 55;           // (white, black) or (human, computer)

// Move comments in the panel. 59, 60, 64 and 65 take one integer.
inline constexpr int TEXT_COMMENT_DRAWING = 56;
inline constexpr int TEXT_COMMENT_WINNING = 57;
inline constexpr int TEXT_COMMENT_LOSING = 58;
inline constexpr int TEXT_COMMENT_WINS_BY = 59;   // mover's discs
inline constexpr int TEXT_COMMENT_LOSES_BY = 60;  // opponent's discs
inline constexpr int TEXT_COMMENT_DRAW = 61;
inline constexpr int TEXT_COMMENT_BLACK_WINNING = 62;
inline constexpr int TEXT_COMMENT_WHITE_WINNING = 63;
inline constexpr int TEXT_COMMENT_BLACK_DISCS = 64;
inline constexpr int TEXT_COMMENT_WHITE_DISCS = 65;

// Pass announcements.
inline constexpr int TEXT_PASS_CAPTION = 66;
inline constexpr int TEXT_PASS_COMPUTER = 67;
inline constexpr int TEXT_PASS_HUMAN = 68;
inline constexpr int TEXT_PASS_BLACK = 69;
inline constexpr int TEXT_PASS_WHITE = 70;

// Speed test (73 takes one integer), quit question, clock's time warning.
inline constexpr int TEXT_SPEED_CAPTION = 72;
inline constexpr int TEXT_SPEED_RESULT = 73;
inline constexpr int TEXT_CONFIRM_QUIT = 74;
inline constexpr int TEXT_TIME_RUNNING_OUT = 75;

// File dialogs.
inline constexpr int TEXT_LISTING_SAVE_TITLE = 76;
inline constexpr int TEXT_GAME_SAVE_TITLE = 77;
inline constexpr int TEXT_GAME_OPEN_TITLE = 78;
inline constexpr int TEXT_LISTING_FILTER = 79;
inline constexpr int TEXT_GAME_FILTER = 80;

// Database filter: the entry that stands for any player.
inline constexpr int TEXT_ANY_PLAYER = 81;

// Variety names, 82 + variety (0..3).
inline constexpr int TEXT_VARIETY_FIRST = 82;
inline constexpr int VARIETY_COUNT = 4;

// Level names of the score table, 86 + level. Scores are only recorded
// below the study level, so the names cover levels 0..5; 92 is the
// analysis window's status format.
inline constexpr int TEXT_LEVEL_NAME_FIRST = 86;
inline constexpr int LEVEL_NAME_COUNT = 6;

// Analysis window status line: 92 takes one integer, 93 seconds and tenths.
inline constexpr int TEXT_ANALYSIS_STATUS = 92;
inline constexpr int TEXT_ANALYSIS_TIME = 93;

// Game entry check results; 95..97 take one integer.
inline constexpr int TEXT_SHEET_COMPLETE = 94;
inline constexpr int TEXT_SHEET_VALID = 95;
inline constexpr int TEXT_SHEET_MISSING = 96;
inline constexpr int TEXT_SHEET_ILLEGAL = 97;

// Why a game file could not be saved, added to the file warning.
inline constexpr int TEXT_FILE_NO_FOLDER = 98;
inline constexpr int TEXT_FILE_NOT_ALLOWED = 99;
inline constexpr int TEXT_FILE_DISK_FULL = 100;
// Pasted text that holds no playable first move: the game stays.
inline constexpr int TEXT_PASTE_NO_MOVE = 105;
// Added to the missing-database report: where the folder is chosen.
inline constexpr int TEXT_DATABASE_FOLDER_HINT = 106;
// After a language is chosen in the Options menu.
inline constexpr int TEXT_LANGUAGE_NEXT_START = 107;
// The module's own language ("en", "fr"): message-box buttons and Qt's translations follow it.
inline constexpr int TEXT_MODULE_LANGUAGE = 108;
// File name of the localised help.
inline constexpr int TEXT_HELP_FILE = 112;

// Listing and printed page. 116, 120, 121 and 122 take one integer, 125 two;
// the others hold no conversion (a game line is used as a format whole).
inline constexpr int TEXT_LISTING_FILE = 113;
inline constexpr int TEXT_LEVEL_TOURNAMENT = 114;  // also the time warning's caption
inline constexpr int TEXT_LEVEL_STUDY = 115;
inline constexpr int TEXT_LEVEL_N = 116;
inline constexpr int TEXT_AGAINST_COMPUTER = 117;
inline constexpr int TEXT_TWO_PLAYERS = 118;
inline constexpr int TEXT_GAME_FINISHED = 119;
inline constexpr int TEXT_MOVES_PLAYED = 120;
inline constexpr int TEXT_HANDICAP = 121;
inline constexpr int TEXT_STUDY_DEPTH = 122;
inline constexpr int TEXT_COMPUTER_WHITE = 123;
inline constexpr int TEXT_COMPUTER_BLACK = 124;
inline constexpr int TEXT_SCORE_LINE = 125;  // (white, black)
inline constexpr int TEXT_LISTING_HEADINGS = 126;
inline constexpr int TEXT_LISTING_CANDIDATE_HEADINGS = 127;
inline constexpr int TEXT_LISTING_MOVE_LIST = 128;
// The master level's weights could not be read.
inline constexpr int TEXT_MASTER_UNAVAILABLE = 129;

// Library content dialog: column headings 144..147; 148..151 take one integer.
inline constexpr int TEXT_LIBRARY_COLUMN_FIRST = 144;
inline constexpr int LIBRARY_COLUMN_COUNT = 4;
inline constexpr int TEXT_LIBRARY_TOURNAMENTS = 148;
inline constexpr int TEXT_LIBRARY_PLAYERS = 149;
inline constexpr int TEXT_LIBRARY_GAMES = 150;
inline constexpr int TEXT_LIBRARY_OPENINGS = 151;
// The database folder could not be kept in the settings store.
inline constexpr int TEXT_LIBRARY_PATH_NOT_STORED = 152;
// Heads the names of the year files the database left out.
inline constexpr int TEXT_DATABASE_YEARS_SKIPPED = 153;

// Database window statistics headings 160..164, game list headings 176..181.
inline constexpr int TEXT_STATISTICS_COLUMN_FIRST = 160;
inline constexpr int STATISTICS_COLUMN_COUNT = 5;
inline constexpr int TEXT_GAME_LIST_COLUMN_FIRST = 176;
inline constexpr int GAME_LIST_COLUMN_COUNT = 6;

// Analysis window column titles 192..196.
inline constexpr int TEXT_ANALYSIS_COLUMN_FIRST = 192;
// The review list's seven column titles, its progress in the status bar
// (moves valued, moves in all) and the listing's words beside a mistake.
inline constexpr int TEXT_REVIEW_COLUMN_FIRST = 240;
inline constexpr int TEXT_REVIEW_PROGRESS = 247;
inline constexpr int TEXT_LISTING_LOSS = 248;
inline constexpr int TEXT_LISTING_BEST = 249;
inline constexpr int ANALYSIS_COLUMN_COUNT = 5;

// Opening names, 208 + name slot (0..19); slot 0 is "no opening" (and "all"
// in the database filter), 1, 15 and 19 also name the opening kinds.
inline constexpr int TEXT_OPENING_FIRST = 208;
inline constexpr int OPENING_NAME_COUNT = 20;
inline constexpr int TEXT_OPENING_ALL = 208;
inline constexpr int TEXT_OPENING_PERPENDICULAR = 209;
inline constexpr int TEXT_OPENING_DIAGONAL = 223;
inline constexpr int TEXT_OPENING_PARALLEL = 227;

// ---------------------------------------------------------------------------
// Menus, by name.

inline constexpr const char* MENU_PRINCIPAL = "PRINCIPAL";
inline constexpr const char* MENU_QUOI = "MENU_QUOI";
inline constexpr const char* MENU_GRAPHE = "MENU_GRAPHE";
inline constexpr const char* MENU_PARTIES = "PARTIES";

// Pop-up positions of the main menu.
inline constexpr int MENU_POS_GAME = 0;
inline constexpr int MENU_POS_LEVELS = 1;
inline constexpr int MENU_POS_OPTIONS = 2;
inline constexpr int MENU_POS_EDIT = 3;
inline constexpr int MENU_POS_LIBRARY = 4;
inline constexpr int MENU_POS_WINDOWS = 5;
inline constexpr int MENU_POS_HELP = 6;

// ---------------------------------------------------------------------------
// Command identifiers.

// Main menu, position 0.
inline constexpr int CMD_NEW_GAME = 0;  // of the current kind (toolbar)
inline constexpr int CMD_NEW_GAME_COMPUTER = 1;
inline constexpr int CMD_NEW_GAME_TWO_PLAYERS = 2;
inline constexpr int CMD_SAVE = 3;
inline constexpr int CMD_SAVE_AS = 4;
inline constexpr int CMD_OPEN = 5;
inline constexpr int CMD_GAME_ENTRY = 6;
inline constexpr int CMD_TITLE = 7;
inline constexpr int CMD_PRINT = 8;
inline constexpr int CMD_LISTING = 9;
inline constexpr int CMD_SCORES = 10;
inline constexpr int CMD_QUIT = 11;
inline constexpr int CMD_REVIEW = 12;

// Context help in MENU_QUOI and MENU_GRAPHE (same number as CMD_LISTING).
inline constexpr int CMD_CONTEXT_HELP = 9;

// Position 1: level := id - 100. 105 is shown greyed and is no command.
inline constexpr int CMD_LEVEL_0 = 100;
inline constexpr int CMD_LEVEL_1 = 101;
inline constexpr int CMD_LEVEL_2 = 102;
inline constexpr int CMD_LEVEL_3 = 103;
inline constexpr int CMD_LEVEL_4 = 104;
inline constexpr int CMD_LEVEL_5 = 105;
inline constexpr int CMD_LEVEL_6 = 106;
inline constexpr int CMD_LEVEL_7 = 107;

// Position 2.
inline constexpr int CMD_OPTIONS = 200;
// The language module for the next start (Options > Language).
inline constexpr int CMD_LANGUAGE_ENGLISH = 201;
inline constexpr int CMD_LANGUAGE_FRENCH = 202;
inline constexpr int CMD_SHOW_LEGAL_MOVES = 210;
inline constexpr int CMD_SHOW_LAST_MOVE = 211;
inline constexpr int CMD_SHOW_HINT = 212;
inline constexpr int CMD_SHOW_VALUES = 213;
inline constexpr int CMD_LOOK_CLASSIC = 214;
inline constexpr int CMD_LOOK_WOOD = 215;
inline constexpr int CMD_SOUND = 216;

// Position 3.
inline constexpr int CMD_COPY = 300;
inline constexpr int CMD_PASTE = 301;
inline constexpr int CMD_SETUP_TOOLS = 302;
inline constexpr int CMD_SYMMETRY_1 = 303;  // half turn
inline constexpr int CMD_SYMMETRY_2 = 304;  // reflection in A1-H8
inline constexpr int CMD_SYMMETRY_3 = 305;  // reflection in A8-H1
inline constexpr int CMD_TAKE_BACK = 306;
inline constexpr int CMD_COMPUTER_PLAYS = 307;

// Position 4.
inline constexpr int CMD_LIBRARY_DIRECTORY = 400;
inline constexpr int CMD_LIBRARY_CONTENT = 401;
inline constexpr int CMD_DATABASE = 402;
inline constexpr int CMD_SYNC = 403;

// Position 5.
inline constexpr int CMD_CLOCK = 500;
inline constexpr int CMD_ANALYSIS = 501;
inline constexpr int CMD_GRAPH = 502;
inline constexpr int CMD_TRACK = 503;
inline constexpr int CMD_ANIMATE = 504;
inline constexpr int CMD_REVIEW_WINDOW = 505;

// Position 6.
inline constexpr int CMD_HELP_LOCAL = 600;
inline constexpr int CMD_HELP_MARZEL = 601;
inline constexpr int CMD_HELP_REVERSI = 602;
inline constexpr int CMD_HELP_LOCAL_POPUP = 603;
inline constexpr int CMD_ABOUT = 604;
inline constexpr int CMD_SPEED_TEST = 605;

// Database window menu PARTIES (its symmetry pop-up carries 303..305).
inline constexpr int CMD_DB_FILTER = 700;
inline constexpr int CMD_DB_REAL_SCORES = 701;
inline constexpr int CMD_DB_THEORETICAL_SCORES = 702;
inline constexpr int CMD_DB_SHOW_MOVES = 703;
inline constexpr int CMD_DB_SHOW_PLAYERS = 704;
inline constexpr int CMD_DB_SORT_GAMES = 705;
inline constexpr int CMD_DB_SORT_WINS = 706;
inline constexpr int CMD_DB_SORT_MEAN = 707;
inline constexpr int CMD_DB_SORT_VALUE = 708;
inline constexpr int CMD_DB_TAKE_GAME = 709;

// Graph window menu MENU_GRAPHE: mode := id - 900.
inline constexpr int CMD_GRAPH_VALUE = 900;
inline constexpr int CMD_GRAPH_DISCS = 901;
inline constexpr int CMD_GRAPH_MOBILITY = 902;
inline constexpr int CMD_GRAPH_FRONTIER = 903;
inline constexpr int CMD_GRAPH_TIME = 904;

// ---------------------------------------------------------------------------
// Dialog templates, named after the procedures that run them.

inline constexpr int DLG_A_PROPOS = 9;
inline constexpr int DLG_NOUVELLE_PARTIE = 10;
inline constexpr int DLG_EDITER_TITRE = 11;
inline constexpr int DLG_EDITER_SCORES = 12;
inline constexpr int DLG_LIRE_OPTIONS = 13;
inline constexpr int DLG_LIRE_OPT_TOURNOI = 14;
inline constexpr int DLG_LIRE_OPT_ETUDE = 16;
inline constexpr int DLG_SELECTION_OUTILS = 17;
inline constexpr int DLG_LIRE_TRACE = 18;
inline constexpr int DLG_EDITER_REP_BIBLIO = 19;
inline constexpr int DLG_CONTENU_BIBLIO = 20;
inline constexpr int DLG_LIRE_OPTIONS_PARTIES = 21;
inline constexpr int DLG_LISTER_PARTIES = 22;
inline constexpr int DLG_GAME_ENTRY = 23;
inline constexpr int DLG_LIRE_OPT_MAITRE = 24;

// Controls of the about box: the three pieces of the about text.
inline constexpr int ID_ABOUT_LINE_1 = 1000;
inline constexpr int ID_ABOUT_LINE_2 = 1001;
inline constexpr int ID_ABOUT_LINE_3 = 1002;

// OK and Cancel of every dialog.
inline constexpr int ID_OK_BUTTON = 1;
inline constexpr int ID_CANCEL_BUTTON = 2;

// New game (template 10): the two picture buttons, black first, the chosen
// opening's moves, the opening list and the handicap slider (-2..2).
inline constexpr int ID_COMPUTER_STARTS = 1100;
inline constexpr int ID_HUMAN_STARTS = 1101;
inline constexpr int ID_BLACK_FIRST = 1102;
inline constexpr int ID_OPENING_MOVES = 1103;
inline constexpr int ID_OPENING_LIST = 1104;
inline constexpr int ID_HANDICAP = 1105;

// Game title (template 11): file name, date and the title field.
inline constexpr int ID_TITLE_FILE = 1200;
inline constexpr int ID_TITLE_DATE = 1210;
inline constexpr int ID_TITLE_TEXT = 1220;

// Best scores (template 12): row i (0..5) shows its name in 1300 + i, its
// level in 1310 + i, its result in 1320 + i and its date in 1330 + i.
inline constexpr int ID_SCORE_NAME = 1300;
inline constexpr int ID_SCORE_LEVEL = 1310;
inline constexpr int ID_SCORE_RESULT = 1320;
inline constexpr int ID_SCORE_DATE = 1330;
inline constexpr int ID_SCORE_NEW_NAME = 1340;  // the name field of a new entry
inline constexpr int ID_SCORE_PROMPT = 1341;    // asks for the name of a new entry
inline constexpr int ID_SCORE_CLEAR = 1342;

// Game entry (template 23): number button 2300 + n for move n, square
// 2400 + square of the drawn board.
inline constexpr int ID_SHEET_NUMBER = 2300;
inline constexpr int ID_SHEET_NEXT = 2399;
inline constexpr int ID_SHEET_SQUARE = 2400;
inline constexpr int ID_SHEET_CHECK = 2497;
inline constexpr int ID_SHEET_ACCEPT = 2498;
inline constexpr int ID_SHEET_STATUS = 2499;

// ---------------------------------------------------------------------------
// Tables for walking the identifiers (tests, and checks at start-up).

// Every string number the program loads.
inline constexpr int STRING_IDS[] = {
    0, 1, 2, 3,
    16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
    32, 33, 34, 35, 36, 37, 38, 39, 40, 41,
    42, 43, 44, 45, 46, 47, 48, 49,
    50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65,
    66, 67, 68, 69, 70, 72, 73, 74, 75,
    76, 77, 78, 79, 80, 81, 82, 83, 84, 85,
    86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100,
    112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129,
    144, 145, 146, 147, 148, 149, 150, 151, 152, 153,
    160, 161, 162, 163, 164,
    176, 177, 178, 179, 180, 181,
    192, 193, 194, 195, 196,
    208, 209, 210, 211, 212, 213, 214, 215, 216, 217,
    218, 219, 220, 221, 222, 223, 224, 225, 226, 227,
};

// Texts used as printf formats and the arguments their callers pass, one
// letter per conversion in order: 'd' an int. Every other text is written
// as it stands or appended to a buffer that becomes a format, so it must
// hold no conversion at all.
struct FormatText {
    int id;
    const char* arguments;
};
inline constexpr FormatText FORMAT_TEXTS[] = {
    {51, "dd"}, {52, "dd"}, {53, "dd"}, {54, "dd"}, {55, "dd"},
    {59, "d"}, {60, "d"}, {64, "d"}, {65, "d"},
    {73, "d"}, {92, "d"}, {93, "dd"},
    {95, "d"}, {96, "d"}, {97, "d"},
    {116, "d"}, {120, "d"}, {121, "d"}, {122, "d"}, {125, "dd"},
    {148, "d"}, {149, "d"}, {150, "d"}, {151, "d"},
};

inline constexpr int DIALOG_IDS[] = {9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24};
