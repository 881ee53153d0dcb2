// A loaded, sorted one-year collection and an opening tree over it.
#pragma once

#include <string>
#include <vector>

#include "database/follow_game.h"
#include "wthor_fixture.h"

struct Game {
    std::string line;
    int real, theoretical;
    int length = 60;
    int black = 1, white = 2;
};

// A loaded, sorted collection of one year and a tree over it.
struct Fixture {
    TempDir dir;
    SelectionState state;
    OpeningTree tree;

    explicit Fixture(const std::vector<Game>& games, int moves_kept = 20)
    {
        std::vector<WthorGameRecord> records;
        for (const Game& g : games)
            records.push_back(gameRecord(1, g.black, g.white, g.real, g.theoretical,
                                         extendLine(g.line, g.length)));
        writeFixture(dir.path, {{1997, records}});
        EXPECT_EQ(openCollection(dir.path, state), 0);
        EXPECT_EQ(loadSelectedYears(dir.path, state, moves_kept), 0);
        tree.data = &state;
    }

    // Follows the line as the game on the board, colours from the rules.
    int follow(const std::string& line, int first = BLACK)
    {
        std::vector<PlayedMove> moves;
        Position position = INITIAL_POSITION;
        int colour = first;
        for (Square square : squares(line)) {
            if (!isLegalMove(position, square, colour))
                colour = opponent(colour);
            playMove(position, square, colour);
            moves.push_back({square, colour});
            colour = opponent(colour);
        }
        return followGame(tree, first, moves);
    }

    OpeningNode& root() { return *tree.root; }
};

inline OpeningNode* childWith(OpeningNode& node, const std::string& square)
{
    for (const auto& child : node.children)
        if (squareName(child->square) == square)
            return child.get();
    return nullptr;
}
