#include <gtest/gtest.h>

#include "database/game_list.h"
#include "database/game_path.h"
#include "database/taken_game.h"
#include "tree_fixture.h"

namespace {

// The board control keeps a handle; every way the tree loses nodes (closing
// an item, re-opening it, a new root, clearing) leaves the handle finding
// nothing, so hovering or taking the game afterwards has nothing to touch.
TEST(NodeHandles, ANodeRemovedFromTheTreeIsNotFoundAgain)
{
    Fixture f({{"f5d6c3", 40, 40}, {"f5d6c5", 30, 30}, {"f5f6e6", 30, 30}});
    f.follow("f5d6c3");
    const NodeHandle c3 = f.tree.selected->handle;
    const NodeHandle d6 = f.tree.selected->parent->handle;
    const NodeHandle root = f.root().handle;
    EXPECT_EQ(findNode(f.tree, c3), f.tree.selected);
    EXPECT_EQ(findNode(f.tree, 0), nullptr);

    // Close -> hover -> take, as the window does them with the board's handle.
    collapseNode(f.tree, f.root());
    for (NodeHandle shown : {c3, d6}) {
        const OpeningNode* node = findNode(f.tree, shown);
        EXPECT_EQ(node, nullptr);
        if (node) {
            continuesWith(f.tree, *node, squareFromName("C3"));
            takenGame(f.tree, *node);
        }
    }
    EXPECT_EQ(findNode(f.tree, c3), nullptr);
    EXPECT_EQ(findNode(f.tree, d6), nullptr);
    EXPECT_EQ(findNode(f.tree, root), &f.root());
    EXPECT_EQ(f.tree.live.size(), 1u);

    ASSERT_TRUE(expandNode(f.tree, f.root()));  // the same moves come back under new handles
    for (const auto& child : f.root().children)
        EXPECT_GT(child->handle, c3);
    const NodeHandle child = f.root().children[0]->handle;
    ASSERT_TRUE(expandNode(f.tree, f.root()));  // opening an open node rebuilds
    EXPECT_EQ(findNode(f.tree, child), nullptr);

    f.follow("f5d6c3");
    const NodeHandle again = f.tree.selected->handle;
    clearTree(f.tree);
    EXPECT_EQ(findNode(f.tree, again), nullptr);
    EXPECT_TRUE(f.tree.live.empty());
    f.follow("f5", WHITE);  // a new root of the other colour replaces the tree
    const NodeHandle white_root = f.root().handle;
    f.follow("f5d6");
    EXPECT_EQ(findNode(f.tree, white_root), nullptr);
    EXPECT_EQ(findNode(f.tree, f.tree.selected->handle), f.tree.selected);
}

TEST(GamePath, TheSmallBoardContinuesWithTheGamesNextMoves)
{
    Fixture f({{"f5d6c3", 40, 40}, {"f5d6c5", 30, 30}, {"f5f6e6", 30, 30}});
    f.follow("f5d6");
    const OpeningNode& d6 = *f.tree.selected;
    EXPECT_TRUE(continuesWith(f.tree, d6, squareFromName("C3")));
    EXPECT_TRUE(continuesWith(f.tree, d6, squareFromName("C5")));
    EXPECT_FALSE(continuesWith(f.tree, d6, squareFromName("E3")));  // legal, but no game plays it
    EXPECT_FALSE(continuesWith(f.tree, d6, 0));
    // Re-oriented, the same games continue on the mapped squares.
    reorientTree(f.tree, DIAGONAL);
    EXPECT_TRUE(continuesWith(f.tree, d6, squareFromName("E3")));  // C5 seen in the diagonal
    EXPECT_FALSE(continuesWith(f.tree, d6, squareFromName("C5")));
    // A single-game node has no children to go to.
    f.follow("f5f6");
    EXPECT_FALSE(continuesWith(f.tree, *f.tree.selected, squareFromName("E6")));
}

TEST(GamePath, SelectingAGameOpensTheTreeAlongItsMoves)
{
    Fixture f({{"f5d6c3d3", 40, 40}, {"f5d6c3f4", 30, 30}, {"f5d6c5", 30, 30}, {"f5f6", 20, 20}});
    f.follow("");
    OpeningNode& root = f.root();
    // The sorted games: f5d6c3d3, f5d6c3f4, f5d6c5, f5f6 (D6 is 49 < F6 51).
    const OpeningNode* reached = openGamePath(f.tree, root, 1);
    ASSERT_NE(reached, nullptr);
    EXPECT_EQ(reached, f.tree.selected);
    EXPECT_EQ(reached->first, reached->last);  // down to the game's own node
    EXPECT_EQ(reached->depth, 4);
    EXPECT_EQ(squareName(reached->square), "F4");
    EXPECT_EQ(openGamePath(f.tree, root, 4), nullptr);
    EXPECT_EQ(openGamePath(f.tree, root, -1), nullptr);
    // The re-oriented tree follows the game on the displayed squares.
    reorientTree(f.tree, ROTATE_180);
    reached = openGamePath(f.tree, f.root(), 3);
    EXPECT_EQ(reached->depth, 2);
    EXPECT_EQ(reached->square, transformSquare(squareFromName("F6"), ROTATE_180));
}

TEST(GameList, RowsTextsAndSortingByEveryColumn)
{
    // Players of the fixture: 1 Alpha, 2 Bravo, 3 Charlie, 4 Müller.
    Fixture f({{"f5d6c3", 40, 40, 6, 4, 1}, {"f5d6c5", 20, 30, 6, 1, 3}, {"f5d6c3", 33, 30, 5, 2, 4}});
    f.follow("f5d6");
    const OpeningNode& d6 = *f.tree.selected;
    std::vector<int> rows = gameListRows(d6);
    ASSERT_EQ(rows.size(), 3u);
    const std::vector<Square> c3 = extendLine("f5d6c3", 6);
    EXPECT_EQ(gameLineText(f.tree, d6, rows[0], 0, d6.depth), "F5 D6 ");
    // The five-move game sorts before its six-move continuation.
    const std::string after_d6 = squareName(c3[2]) + " " + squareName(c3[3]) + " " + squareName(c3[4]) + " ";
    EXPECT_EQ(gameListText(f.tree, d6, rows[0], LIST_MOVES), after_d6);
    EXPECT_EQ(gameListText(f.tree, d6, rows[1], LIST_MOVES), after_d6 + squareName(c3[5]) + " ");
    const auto column = [&](int c) {
        std::vector<std::string> texts;
        for (int g : rows)
            texts.push_back(gameListText(f.tree, d6, g, c));
        return texts;
    };
    sortGameList(f.state, rows, LIST_BLACK);
    EXPECT_EQ(column(LIST_BLACK), (std::vector<std::string>{"Alpha", "Bravo", "M\xC3\xBCller"}));
    sortGameList(f.state, rows, LIST_WHITE);
    EXPECT_EQ(column(LIST_WHITE), (std::vector<std::string>{"Alpha", "Charlie", "M\xC3\xBCller"}));
    sortGameList(f.state, rows, LIST_SCORE);
    EXPECT_EQ(column(LIST_SCORE), (std::vector<std::string>{"20-44", "33-31", "40-24"}));
    EXPECT_EQ(column(LIST_YEAR), (std::vector<std::string>{"1997", "1997", "1997"}));
    EXPECT_EQ(column(LIST_TOURNAMENT)[0], "Coupe d'Europe");
    sortGameList(f.state, rows, LIST_MOVES);
    EXPECT_EQ(rows, (std::vector<int>{d6.first, d6.first + 1, d6.first + 2}));
}

TEST(GameList, ANodeOf800GamesListsItsFirst500)
{
    std::vector<Game> games(800, Game{"f5d6", 40, 40});
    Fixture f(games);
    f.follow("f5d6");
    const std::vector<int> rows = gameListRows(*f.tree.selected);
    ASSERT_EQ(rows.size(), 500u);
    EXPECT_EQ(rows.front(), f.tree.selected->first);
    EXPECT_EQ(rows.back(), f.tree.selected->first + 499);
}

TEST(TakenGame, ASingleGameWithItsTitleAndALineWithout)
{
    Fixture f({{"f5d6c3d3c4f4", 40, 40, 30, 4, 1}, {"f5d6c3d3c4f4", 30, 30, 30}, {"f5f6", 20, 20}});
    f.follow("f5d6c3d3c4f4");
    const OpeningNode& sixth = *f.tree.selected;
    ASSERT_EQ(sixth.depth, 6);
    ASSERT_EQ(nodeGameCount(sixth), 2);
    const TakenGame line = takenGame(f.tree, sixth);
    EXPECT_EQ(line.moves, squares("f5d6c3d3c4f4"));
    EXPECT_EQ(line.title, "");

    f.follow("f5f6");
    const TakenGame single = takenGame(f.tree, *f.tree.selected);
    EXPECT_EQ(single.moves, extendLine("f5f6", 20));  // all L kept moves
    EXPECT_EQ(single.title, "Alpha - Bravo, 20-44, Coupe d'Europe, 1997");
}

TEST(TakenGame, TitlesAreCutTo78BytesOnACharacterBoundary)
{
    const std::string ascii(100, 'a');
    EXPECT_EQ(cutUtf8(ascii, 78).size(), 78u);
    std::string accented(77, 'a');
    accented += "\xC3\xBC" "b";  // the 78th byte is inside the two-byte character
    EXPECT_EQ(cutUtf8(accented, 78), std::string(77, 'a'));
    EXPECT_EQ(cutUtf8("short", 78), "short");
}

TEST(FollowGame, OnlyAGamePlayedFromTheStartPositionIsFollowed)
{
    Position position = INITIAL_POSITION;
    std::vector<PlayedMove> moves;
    for (const auto& [name, colour] : {std::pair{"F5", BLACK}, {"D6", WHITE}, {"C3", BLACK}}) {
        moves.push_back({squareFromName(name), colour});
        playMove(position, moves.back().square, colour);
    }
    EXPECT_EQ(lineFromStart(moves, position).size(), 3u);
    std::vector<PlayedMove> ended = moves;
    ended.push_back({0, 0});
    ended.push_back({squareFromName("A1"), BLACK});
    EXPECT_EQ(lineFromStart(ended, position).size(), 3u);  // a move of 0 ends the record
    // The same squares recorded over a set-up position are not followed.
    Position setup = position;
    setup[squareFromName("A8")] = WHITE;
    EXPECT_TRUE(lineFromStart(moves, setup).empty());
    // Nor a record whose moves are not legal from the start.
    std::vector<PlayedMove> wrong = {{squareFromName("C4"), WHITE}};
    EXPECT_TRUE(lineFromStart(wrong, setup).empty());
    EXPECT_TRUE(lineFromStart({}, INITIAL_POSITION).empty());
}

}  // namespace
