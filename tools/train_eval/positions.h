// The positions of every complete game of a WTHOR collection, each labelled
// with the final disc difference from its mover's side.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/bitboard.h"

struct LabelledPosition {
    bitboard::Bits mover, opponent;
    float label;            // the training target, in discs for the mover
    std::int8_t result;     // final disc difference for the mover
    std::uint8_t empties;
    bool held_out;          // the game belongs to the held-out set
};

struct CollectionFigures {
    int games = 0, complete = 0, held_out = 0;
};

// Every position before a move of the years first..last found in `folder`;
// one game in `held_out_every` (by its place in the collection) is held out.
// Before `theoretical_from` empties the label is the game's perfect-play
// score (the collection's theoretical score), from then on the real one.
std::vector<LabelledPosition> collectPositions(const std::string& folder, int first, int last, int held_out_every,
                                               int theoretical_from, CollectionFigures& figures);
