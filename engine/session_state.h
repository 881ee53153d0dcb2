// The one game in memory as data: position, record of up to 60 placed discs
// with the engine's analysis of each, clocks, title and per-game settings.
// The engine reads it and never writes it; the session's operations
// (game/session.h) change it.
#pragma once

#include <cstdint>
#include <string>

#include "board/position.h"
#include "engine/report.h"

inline constexpr int RECORD_SIZE = 60;
inline constexpr int MAX_RECORDED_FLIPS = 32;

// One placed disc. Passes are never recorded. All zero when unused.
struct MoveRecord {
    std::int32_t search_depth;
    std::int32_t colour;
    std::int32_t square;
    std::int32_t discs;
    std::int32_t frontier;
    std::int32_t candidate_count;
    std::int32_t played_index;
    std::int32_t time_used;  // tenths of a second
    std::int32_t flip_count;
    std::uint8_t flips[MAX_RECORDED_FLIPS];
    CandidateMove* candidates;  // owned; null exactly when candidate_count is 0
};

using GameRecord = MoveRecord[RECORD_SIZE];

// Input record for replaying a game: 80 bytes of title, 60 squares (0 ends).
struct MoveListRecord {
    char title[80];
    std::uint8_t moves[60];
};
static_assert(sizeof(MoveListRecord) == 140);

struct GameSession {
    Position position = INITIAL_POSITION;
    std::int32_t side_to_move = BLACK;
    std::int32_t move_count = 0;
    std::uint32_t turn_start = 0;  // millisecond tick when the current turn began
    std::int32_t first_to_move = BLACK;
    std::int32_t computer_colour = WHITE;  // 0 in a two-player game
    std::int32_t in_progress = 0;
    std::int32_t game_over = 0;
    std::int32_t two_players = 0;
    std::int32_t saved = 0;
    std::int32_t version_major = 3;
    std::int32_t version_minor = 5;
    char title[80] = {};
    char date[28] = {};
    std::int32_t clock[3] = {};  // tenths used: [WHITE], [BLACK]
    std::int32_t time_allowed = 0;
    std::int32_t hint_square = 0;
    std::int32_t opening = 0;
    std::int32_t handicap = 0;
    std::string rev_path = "partie.rev";  // kept whole, whatever its length
    std::string lst_path = "partie.lst";
    MoveRecord* record = nullptr;  // the GameRecord: 60 entries once allocated
};

extern GameSession game;
