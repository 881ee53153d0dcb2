// Engine settings and the game's option flags. They travel with the game
// (game file), the settings store and the option dialogs (engine/option_table.h);
// applyLevel sets several of them, so they live here at the bottom of the layers.
#pragma once

#include <cstdint>

// The levels with rules of their own, and the number of levels.
inline constexpr std::int32_t LEVEL_TOURNAMENT = 5;
inline constexpr std::int32_t LEVEL_STUDY = 6;
inline constexpr std::int32_t LEVEL_MASTER = 7;
inline constexpr std::int32_t LEVEL_COUNT = 8;

// The processor's cores, at most 16 (1 when the system does not say).
std::int32_t machineThreads();

struct Options {
    // Engine settings.
    std::int32_t level = 2;
    std::int32_t exact_depth = 12;
    std::int32_t wld_depth = 14;
    std::int32_t midgame_depth = 4;

    // Option flags, in the order the game file stores them.
    std::int32_t hints = 0;             // "Hints"
    std::int32_t variety = 2;           // 0..3
    std::int32_t takeback_allowed = 1;
    std::int32_t ponder = 1;
    std::int32_t clock = 0;             // "Clock": clock window shown
    std::int32_t analysis = 0;          // "Analysis": analysis window shown
    std::int32_t graph = 0;             // "Graph": graph window shown
    std::int32_t listing_analysis = 0;
    std::int32_t confirm_quit = 1;
    std::int32_t beep = 0;
    std::int32_t draw_is_enough = 0;
    std::int32_t animate = 1;           // "Animate"
    std::int32_t best_move_only = 1;
    std::int32_t use_library = 1;
    std::int32_t analyse_to_end = 0;
    std::int32_t track = 0;             // "Track"
    std::int32_t real = 1;              // "Real"
    std::int32_t sync = 0;              // "Sync"
    std::int32_t format = 0;            // "Format"

    // Not in the game file.
    std::int32_t move_delay = 3;        // "Tempo": seconds the computer waits at least below level 5
    std::int32_t table_size = 32;       // "TableSize": MB of the midgame search's transposition table, 0 none
    std::int32_t confidence = 95;       // "Confidence": % of the selective search's cuts at levels 4-7, 0 full width
    std::int32_t threads = machineThreads();  // "Threads": threads of the endgame solver, 1..16
    // What the board shows besides the discs, how it looks, and the sounds.
    std::int32_t show_legal_moves = 0;  // "LegalMoves": a dot on each move of the side to move
    std::int32_t show_last_move = 0;    // "LastMove": a mark on the disc just played
    std::int32_t show_hint = 1;         // "HintOnBoard": a ring on the hint's square when Hints is on
    std::int32_t show_values = 0;       // "Values": the analysis's value of each move on its square
    std::int32_t board_look = 0;        // "Look": 0 classic green, 1 wood
    std::int32_t sound = 0;             // "Sound"
    std::int32_t move_time = 20;        // "MoveTime": the master level's time per move, tenths of a second
    std::int32_t review = 0;            // "Review": review list shown
    std::int32_t listing_review = 1;    // "ListingReview": the listing shows the review's losses beside mistakes
    std::int32_t strong_analysis = 0;   // "StrongAnalysis": analysis, two-player hints and the review by the master search
};

inline constexpr int OPTION_FLAG_COUNT = 19;

extern Options options;

// The option flags in file order, for readers and writers that walk them.
std::int32_t* optionFlag(Options& o, int index);
