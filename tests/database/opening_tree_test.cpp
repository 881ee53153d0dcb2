/*
 * Checks the opening tree over small collections: the statistics, values and texts of its nodes,
 * how they turn to match a played line, and how they are sorted. A tree test builds a Fixture,
 * which writes a one-year collection to disk and loads it, then calls follow, which plays a line
 * by the rules and leaves the tree's selected node on the last move that matched. Expected numbers
 * come from the scores handed to the fixture. Those are Black's discs, so a node whose mover is
 * White counts 64 minus them. A reference to a node holds only until the tree closes or replaces
 * that node.
 */
#include <gtest/gtest.h>

#include "database/node_order.h"
#include "database/node_text.h"
#include "database/statistics_text.h"
#include "database/tree_value.h"
#include "tree_fixture.h"

namespace {

// Black's real scores are 40 and 24, so White's are 24 and 40. Both sides therefore get the same
// real figures: one win, a sum of 64 and a sum of squares of 1600 + 576 = 2176.
TEST(OpeningTree, TwoGameStatisticsFromBothSides)
{
    Fixture f({{"f5d6c3", 40, 30}, {"f5d6c5", 24, 30}});
    // An empty line matches no move, hence 0, but it still creates the root and selects it.
    ASSERT_EQ(f.follow(""), 0);
    OpeningNode& root = f.root();
    EXPECT_EQ(f.tree.selected, &root);
    EXPECT_EQ(root.mover, BLACK);
    EXPECT_EQ(root.depth, 1);
    EXPECT_EQ(squareName(root.square), "F5");
    ASSERT_TRUE(expandNode(f.tree, root));
    // Both games answer F5 with D6, so the single child covers the root's whole range of games,
    // first to last.
    ASSERT_EQ(root.children.size(), 1u);
    OpeningNode& d6 = *root.children[0];
    EXPECT_EQ(squareName(d6.square), "D6");
    EXPECT_EQ(d6.mover, WHITE);
    EXPECT_EQ(d6.first, root.first);
    EXPECT_EQ(d6.last, root.last);
    for (const OpeningNode* node : {&root, &d6}) {
        EXPECT_EQ(node->wins_real, 1);
        EXPECT_EQ(node->sum_real, 64);
        EXPECT_EQ(node->sumsq_real, 2176);
        const StatisticsRow row = formatStatistics(*node, true);
        EXPECT_EQ(row.games, "2");
        EXPECT_EQ(row.win_rate, "50.0 %");
        EXPECT_EQ(row.mean, "32.0 \xC2\xB1 10.7");
    }
    // Both theoretical scores are 30, below the 32 Black needs, so Black wins none. White has 34
    // in each, which makes D6 a sure win.
    const StatisticsRow theoretical = formatStatistics(root, false);
    EXPECT_EQ(theoretical.win_rate, "0.0 %");
    EXPECT_EQ(theoretical.mean, "30.0 \xC2\xB1 0.0");
    EXPECT_EQ(formatStatistics(d6, false).win_rate, "100.0 %");
}

// A 32-32 score counts for the side that reaches 32 as Black. White needs Black below 32, so the
// two win counts of a line always add up to its games.
TEST(OpeningTree, ADrawIsABlackWin)
{
    Fixture f({{"f5d6", 32, 32}, {"f5d6", 32, 32}});
    f.follow("f5d6");
    const OpeningNode& d6 = *f.tree.selected;
    EXPECT_EQ(d6.mover, WHITE);
    EXPECT_EQ(f.root().wins_real, 2);
    EXPECT_EQ(f.root().wins_theoretical, 2);
    EXPECT_EQ(d6.wins_real, 0);
    EXPECT_EQ(d6.wins_theoretical, 0);
}

// The real and theoretical scores differ on purpose (10 against 40), so a mix-up of the two shows.
// The value is the theoretical disc difference for the node's mover: 2 * 40 - 64 = +16.
TEST(OpeningTree, ASingleGameNodeTakesItsTheoreticalScore)
{
    Fixture f({{"f5d6c3", 10, 40}, {"f5d6c5", 50, 22}});
    f.follow("f5d6c3");
    const OpeningNode& c3 = *f.tree.selected;
    ASSERT_EQ(squareName(c3.square), "C3");
    EXPECT_EQ(c3.mover, BLACK);
    EXPECT_EQ(c3.value, 2 * 40 - 64);
    EXPECT_FALSE(c3.can_have_children);
    EXPECT_EQ(formatStatistics(c3, true).mean, "10");
    EXPECT_EQ(formatStatistics(c3, false).value, "+16");
    // After D6 Black chooses between 40 (C3) and 22 (C5) and keeps 40.
    const OpeningNode& d6 = *f.tree.selected->parent;
    // The sign turns at each level because the mover changes: +16 for Black at C3 is -16 for White
    // at D6 and +16 again at the root.
    EXPECT_EQ(d6.value, -(2 * 40 - 64));
    EXPECT_EQ(f.root().value, 2 * 40 - 64);
}

TEST(OpeningTree, TheValueStopsAtTheKeptMoves)
{
    // Same first 12 moves; with L = 10 nothing beyond move 10 is known.
    Fixture f({{"f5", 0, 40, 12}, {"f5", 0, 30, 12}}, 10);
    // With moves_kept at 10 both games look identical to the tree, so their node at move 10 holds
    // two games it cannot tell apart.
    std::vector<Square> line = extendLine("f5", 10);
    EXPECT_EQ(f.follow(lineText(line)), 10);
    const OpeningNode& tenth = *f.tree.selected;
    EXPECT_EQ(tenth.depth, 10);
    EXPECT_EQ(tenth.mover, WHITE);
    // Black is to move after the tenth move and gets the better of 40 and 30. White's view of that
    // is -(2 * 40 - 64) = -16.
    EXPECT_EQ(tenth.value, -(2 * 40 - 64));
    EXPECT_FALSE(tenth.can_have_children);
    // The node holds two games, yet it cannot be opened: no eleventh move is stored to split them
    // by.
    EXPECT_FALSE(expandNode(f.tree, *f.tree.selected));
    EXPECT_EQ(f.root().value, 2 * 40 - 64);
}

// Here the games end after five moves although 20 are kept. The moves after the fifth are zeros,
// which must not turn into a child.
TEST(OpeningTree, GamesEndingBeforeLCannotBeOpenedBeyondTheirEnd)
{
    Fixture f({{"f5d6c3d3c4", 40, 40, 5}, {"f5d6c3d3c4", 30, 30, 5}});
    EXPECT_EQ(f.follow("f5d6c3d3c4"), 5);
    OpeningNode& c4 = *f.tree.selected;
    EXPECT_EQ(c4.depth, 5);
    // A refused opening must leave the node as it was, neither marked expanded nor given children.
    EXPECT_FALSE(expandNode(f.tree, c4));
    EXPECT_FALSE(c4.expanded);
    EXPECT_TRUE(c4.children.empty());
}

TEST(OpeningTree, AGameStartingD3ReorientsTheRootByTheAntiDiagonal)
{
    // The games are stored with F5 first. The anti-diagonal takes row r, column c to row 9 - c,
    // column 9 - r, so F5 (row 5, column 6) becomes D3 (row 3, column 4), and the tree turns to
    // match the board.
    Fixture f({{"f5d6c3", 40, 40}, {"f5f6e6", 30, 30}});
    EXPECT_EQ(f.follow("d3"), 1);
    OpeningNode& root = f.root();
    EXPECT_EQ(f.tree.selected, &root);
    EXPECT_EQ(root.symmetry, ANTI_DIAGONAL);
    EXPECT_EQ(squareName(root.square), "D3");
    EXPECT_EQ(root.text, "D3");
    // Squares count as 9 * row + column: D3 is 31 and F5 is 51. The disc has to move with the
    // move's name, so 51 is now empty.
    EXPECT_EQ(root.position[31], BLACK);
    EXPECT_EQ(root.position[51], EMPTY);

    // D6 under the anti-diagonal is C5; the tree's children follow.
    EXPECT_EQ(f.follow("d3c5"), 2);
    EXPECT_EQ(squareName(f.tree.selected->square), "C5");
    ASSERT_NE(childWith(root, "C3"), nullptr);  // F6 seen from D3
}

TEST(OpeningTree, WhenSeveralChildrenMatchTheFirstInTreeOrderWins)
{
    // After F5 F6 E6 the position is symmetric in the A1-H8 diagonal,
    // which swaps White's two replies F4 and D6.
    Fixture f({{"f5f6e6f4", 40, 40}, {"f5f6e6f4", 30, 30}, {"f5f6e6f4e3", 20, 20},
               {"f5f6e6d6", 50, 50}, {"f5f6e6d6", 60, 60}});
    // The larger F4 child is tried before D6 and matches through the diagonal, so it is selected
    // although a child stored as D6 exists.
    EXPECT_EQ(f.follow("f5f6e6d6"), 4);
    OpeningNode& chosen = *f.tree.selected;
    OpeningNode& e6 = *chosen.parent;
    ASSERT_EQ(e6.children.size(), 2u);
    EXPECT_EQ(e6.children[0].get(), &chosen);  // three games, first by the default key
    EXPECT_EQ(nodeGameCount(chosen), 3);
    EXPECT_EQ(chosen.symmetry, DIAGONAL);
    EXPECT_EQ(squareName(chosen.square), "D6");
    // The siblings turn together: the child stored as D6 is now shown as F4. Otherwise two
    // children would claim the same square.
    EXPECT_EQ(squareName(e6.children[1]->square), "F4");
    EXPECT_EQ(e6.symmetry, IDENTITY);  // only the matched level turns

    // Identity is tried first: the same reply played as stored turns nothing back.
    Fixture g({{"f5f6e6f4", 40, 40}, {"f5f6e6f4", 30, 30}, {"f5f6e6d6", 50, 50}});
    EXPECT_EQ(g.follow("f5f6e6f4"), 4);
    EXPECT_EQ(g.tree.selected->symmetry, IDENTITY);
    EXPECT_EQ(squareName(g.tree.selected->square), "F4");
}

TEST(OpeningTree, ALineLeavingTheGamesSelectsItsLastMatchedNode)
{
    Fixture f({{"f5d6c3", 40, 40}, {"f5d6c5", 30, 30}});
    // C4 is played in neither game. The return value counts the two matched moves, and the
    // selection stays on D6.
    EXPECT_EQ(f.follow("f5d6c4"), 2);
    EXPECT_EQ(squareName(f.tree.selected->square), "D6");
    // A game started by White: the root is rebuilt, mirrored.
    EXPECT_EQ(f.follow("c5", WHITE), 1);
    EXPECT_EQ(f.root().mover, WHITE);
    // White's C5 is the stored F5 with columns mirrored: column 3 becomes 9 - 3 = 6. The stored
    // games serve a White start too, with the mover's colour taken from the played line.
    EXPECT_EQ(f.root().symmetry, MIRROR_COLUMNS);
    EXPECT_EQ(squareName(f.root().square), "C5");
}

TEST(OpeningTree, CollapseDeletesChildrenAndKeepsTheSelectionInside)
{
    Fixture f({{"f5d6c3", 40, 40}, {"f5d6c5", 30, 30}, {"f5f6e6", 30, 30}});
    f.follow("f5d6c3");
    OpeningNode& root = f.root();
    // The selected C3 node lies two levels below the root and is deleted here, so the selection
    // has to move up to the node being closed.
    collapseNode(f.tree, root);
    EXPECT_EQ(f.tree.selected, &root);
    EXPECT_TRUE(root.children.empty());
    EXPECT_FALSE(root.expanded);
    ASSERT_TRUE(expandNode(f.tree, root));
    EXPECT_EQ(root.children.size(), 2u);
    // The rows are the root and its two new children, D6 and F6. The C3 level does not come back,
    // since expanding opens one level.
    EXPECT_EQ(statisticsRows(f.tree).size(), 3u);
    EXPECT_EQ(statisticsRows(f.tree)[0], &root);
}

TEST(OpeningTree, NodeTextsOfTheThreeKinds)
{
    // Six moves, Müller as Black (4) and Alpha as White (1). After F5 D6 C3 the node holds this
    // one game, and its text can show the three moves left.
    Fixture f({{"f5d6c3", 40, 40, 6, 4, 1}, {"f5d6c5", 30, 30}});
    f.follow("f5d6c3");
    const OpeningNode& c3 = *f.tree.selected;
    const std::vector<Square> moves = extendLine("f5d6c3", 6);
    std::string remaining = "C3";
    for (int i = 3; i < 6; ++i)
        remaining += " " + squareName(moves[i]);
    EXPECT_EQ(c3.text_kind, TEXT_REMAINING_MOVES);
    EXPECT_EQ(c3.text, remaining);
    EXPECT_EQ(nodeText(f.state, c3, TEXT_PLAYERS), "C3: M\xC3\xBCller - Alpha, 40-24, Coupe d'Europe, 1997");
    EXPECT_EQ(nodeText(f.state, c3, TEXT_MOVE_ONLY), "C3");
    EXPECT_EQ(f.root().text, "F5");
    // A new format rewrites the texts of existing nodes. The root holds two games, so it has no
    // players to name and keeps its move.
    setFormat(f.tree, TEXT_PLAYERS);
    EXPECT_EQ(c3.text_kind, TEXT_PLAYERS);
    EXPECT_EQ(c3.text.substr(0, 4), "C3: ");
    EXPECT_EQ(f.root().text_kind, TEXT_MOVE_ONLY);
}

TEST(OpeningTree, ReorientingTheWholeTree)
{
    Fixture f({{"f5d6c3", 40, 40}, {"f5d6c5", 30, 30}});
    f.follow("f5d6c3");
    reorientTree(f.tree, ROTATE_180);
    reorientTree(f.tree, DIAGONAL);
    const OpeningNode& c3 = *f.tree.selected;
    // Symmetries compose. The half turn gives (9 - r, 9 - c) and the diagonal then swaps the two,
    // giving (9 - c, 9 - r), the anti-diagonal.
    EXPECT_EQ(c3.symmetry, ANTI_DIAGONAL);
    EXPECT_EQ(c3.square, transformSquare(30, ANTI_DIAGONAL));
    EXPECT_EQ(f.root().square, transformSquare(51, ANTI_DIAGONAL));
    Position expected = f.root().position;
    // The anti-diagonal is its own inverse, so applying it once more brings the root back to 51
    // and the text back to C3. The nodes are turned in place, which keeps c3 valid.
    reorientTree(f.tree, ANTI_DIAGONAL);
    transformPosition(expected, ANTI_DIAGONAL);
    EXPECT_EQ(f.root().position, expected);
    EXPECT_EQ(f.root().square, 51);
    EXPECT_EQ(c3.text.substr(0, 2), "C3");
}

// The tree keeps the values its nodes' creation found; a node made later
// from them has the value a search of its own games gives.
TEST(OpeningTree, RememberedValuesEqualAFreshSearch)
{
    Fixture f({{"f5d6c3d3c4", 40, 44}, {"f5d6c3d3c4", 30, 20}, {"f5d6c3d3", 12, 50}, {"f5d6c5", 33, 30},
               {"f5f6e6", 30, 18}, {"f5f6e6f4", 36, 40}, {"f5f4", 50, 61}});
    f.follow("");
    // Walks the whole tree with a stack of raw pointers. They stay valid because a node is opened
    // once, right after it is popped, and opening replaces that node's own children and no others.
    std::vector<OpeningNode*> open = {&f.root()};
    while (!open.empty()) {
        OpeningNode* node = open.back();
        open.pop_back();
        // The search runs for the side to move after the node, hence the opponent and the minus
        // sign.
        EXPECT_EQ(node->value, -treeValue(f.state.games, opponent(node->mover), node->position, node->depth,
                                          node->first, node->last, node->symmetry))
            << node->depth << squareName(node->square);
        if (node->can_have_children && expandNode(f.tree, *node))
            for (const auto& child : node->children)
                open.push_back(child.get());
    }
    EXPECT_FALSE(f.tree.values.values.empty());
    clearTree(f.tree);
    // The remembered values belong to the games of this tree, so clearing the tree has to drop
    // them too.
    EXPECT_TRUE(f.tree.values.values.empty());
}

// The result is negative when the first node comes first. The fields are set by hand so that real
// and theoretical figures disagree: by real win rate b leads (512 against 256), by theoretical
// both have 512 and tie.
TEST(NodeOrder, DepthFirstThenTheKeyLargerFirst)
{
    OpeningNode a, b;
    a.depth = b.depth = 3;
    a.first = 0, a.last = 3;  // 4 games
    b.first = 4, b.last = 5;  // 2 games
    a.wins_real = 1, b.wins_real = 1;  // 256 and 512 per 1024
    a.wins_theoretical = 2, b.wins_theoretical = 1;  // 512 each
    a.sum_real = 4 * 30, b.sum_real = 2 * 40;
    a.sum_theoretical = 4 * 33, b.sum_theoretical = 2 * 33;
    a.value = 4, b.value = 4;
    const struct {
        int key;
        bool real;
        int expected;
    } cases[] = {{0, true, -1}, {1, true, 1}, {1, false, 0}, {2, true, 1}, {2, false, 0}, {3, true, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(compareNodes(a, b, c.key, c.real), c.expected) << c.key << c.real;
        // Swapping the arguments must flip the sign, or a sort using this comparison would have no
        // consistent order.
        EXPECT_EQ(compareNodes(b, a, c.key, c.real), -c.expected) << c.key << c.real;
    }
    b.depth = 2;
    // Depth outranks the key: b comes first at depth 2 although it has fewer games.
    EXPECT_EQ(compareNodes(b, a, 0, true), -1);
}

TEST(NodeOrder, OpenedChildrenFollowTheSortKey)
{
    Fixture f({{"f5d6", 60, 60}, {"f5f6", 10, 10}, {"f5f6", 12, 12}, {"f5f4", 40, 40}});
    f.follow("");
    sortTree(f.tree, SORT_BY_GAMES);
    ASSERT_TRUE(expandNode(f.tree, f.root()));
    EXPECT_EQ(squareName(f.root().children[0]->square), "F6");
    // The value is White's here. Black's theoretical 60 after D6 is White's worst, so D6 goes
    // last, after F4 with 40.
    sortTree(f.tree, SORT_BY_VALUE);  // White's value: F6 best for White
    EXPECT_EQ(squareName(f.root().children[0]->square), "F6");
    EXPECT_EQ(squareName(f.root().children[2]->square), "D6");
    f.tree.real = true;
    // White's real means are 53 for F6, 24 for F4 and 4 for D6.
    sortTree(f.tree, SORT_BY_MEAN);
    EXPECT_EQ(squareName(f.root().children[0]->square), "F6");
    EXPECT_EQ(squareName(f.root().children[1]->square), "F4");
}

TEST(StatisticsText, IntegerSquareRootRoundsDown)
{
    // Squares and their neighbours show the rounding: 2176 lies between 46 * 46 = 2116 and 47 * 47
    // = 2209. The largest cases need more than 32 bits.
    const std::pair<std::uint64_t, std::uint64_t> cases[] = {
        {0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {8, 2}, {9, 3}, {128, 11}, {2176, 46},
        {4095, 63}, {4096, 64}, {1ull << 40, 1ull << 20}, {(1ull << 40) - 1, (1ull << 20) - 1}};
    for (const auto& [e, root] : cases)
        EXPECT_EQ(integerSquareRoot(e), root) << e;
}

}  // namespace
