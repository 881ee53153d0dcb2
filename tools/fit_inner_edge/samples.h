// Positions from the WTHOR collection with the result they led to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/position.h"

struct Sample {
    Position board;
    int colour;      // to move; it has a legal move
    int moveNumber;  // 60 - empty squares
    int discDiff;    // the final disc difference from the mover's side
};

// Up to `count` positions, each from a different game, at 20..40 empty
// squares chosen at random, games drawn in an order fixed by `seed`. Only
// games whose record replays legally to the end are used. The result is
// the record's theoretical score (perfect play from 24 empty squares on)
// for positions at 24 or more empty squares, the real score below.
std::vector<Sample> samplePositions(const std::string& directory, int count, std::uint32_t seed);
