// The positions a WTHOR collection's games reach in their first plies, each
// with the number of games that reach it, counted up to the symmetries of
// the board so that a line and its images are one line.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "board/position.h"

struct PositionKey {
    std::uint64_t black = 0;
    std::uint64_t white = 0;
    bool operator==(const PositionKey&) const = default;
};

struct PositionKeyHash {
    std::size_t operator()(const PositionKey& k) const { return k.black * 0x9E3779B97F4A7C15ULL ^ k.white; }
};

struct PlayedLines {
    int plies = 0;  // positions after at most this many moves are counted
    long long games = 0;
    std::unordered_map<PositionKey, int, PositionKeyHash> counts;
};

// The smallest of the position's eight images, so that images share a key.
PositionKey canonicalKey(const Position& position);

// Counts the games of every year file in the directory, each up to `plies`
// moves or its first pass (the library stores no position after a pass).
// A damaged year file gives the games before the damage. False when no game
// could be read.
bool loadPlayedLines(const std::string& directory, int plies, PlayedLines& lines);

// How many of the games reach the position (0 beyond the counted plies).
int timesPlayed(const PlayedLines& lines, const Position& position);
