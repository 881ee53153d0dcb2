// The filter dialog LIRE_OPTIONS_PARTIES (template 21): which years,
// tournaments, players and opening kind, and how many moves to keep; OK
// loads and sorts the games.
#pragma once

#include <functional>

class QWidget;

inline constexpr int ID_FILTER_YEARS = 2100;
inline constexpr int ID_FILTER_TOURNAMENTS = 2101;
inline constexpr int ID_FILTER_BLACK = 2102;
inline constexpr int ID_FILTER_WHITE = 2103;
inline constexpr int ID_FILTER_OPENING = 2104;
inline constexpr int ID_FILTER_LENGTH = 2105;   // a spin box: the edit 2105 and its spin 2106 in one
inline constexpr int ID_FILTER_YEAR_READ = 2107;
inline constexpr int ID_FILTER_GAME_COUNT = 2108;

// Runs the dialog over the opened collection (database). 1 when games were
// loaded, 2 when cancelled. `replacing` runs on OK before the games held so
// far are freed (the window drops its tree there).
int LIRE_OPTIONS_PARTIES(QWidget* owner, const std::function<void()>& replacing = {});
