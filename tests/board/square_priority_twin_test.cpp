// computeSquarePriorities against a plain twin: views derived from the geometry, patterns
// matched naively against the table rows.
#include <random>

#include <gtest/gtest.h>

#include "board/evaluation.h"
#include "board/search_board.h"
#include "board/square_priority_calc.h"
#include "eval_fixtures.h"
#include "naive_patterns.h"

namespace {

// The squares around one corner, as seen along one edge. For A1 along row 1, edge is 10 to 17,
// side is 19, 28, 37, x is 20, xAlong is 21 and xAcross is 29.
struct PlainView {
    Square edge[8], side[3], x, xAlong, xAcross;
};

// Corner, step along the edge, step along the other edge; views 0..7 in table order.
PlainView plainView(int v)
{
    struct Geometry {
        Square corner;
        int along, across;
    };
    // Views 0 to 3 take the four edges once around the board, starting at a different corner each
    // time. View i + 4 is the same edge read from its other end.
    const Geometry g[8] = {{10, 1, 9}, {17, 9, -1}, {80, -1, -9}, {73, -9, 1},
                           {17, -1, 9}, {80, -9, -1}, {73, 1, -9}, {10, 9, 1}};
    PlainView view{};
    for (int k = 0; k < 8; ++k)
        view.edge[k] = g[v].corner + k * g[v].along;
    for (int k = 0; k < 3; ++k)
        view.side[k] = g[v].corner + (k + 1) * g[v].across;
    view.x = g[v].corner + g[v].along + g[v].across;
    view.xAlong = view.x + g[v].along;
    view.xAcross = view.x + g[v].across;
    return view;
}

// The number passed is how many values a matching row yields, not how many squares are looked at:
// quad reads 4 squares and gives 3 values, diagonal reads 6 and gives 2, zone reads 9 and gives 5.
struct Tables {
    std::vector<NaiveEntry> quad = priorityEntries(CORNER_QUAD_PATTERNS, 3, false);
    std::vector<NaiveEntry> inner = priorityEntries(INNER_EDGE_PATTERNS, 6, true);
    std::vector<NaiveEntry> full = priorityEntries(FULL_EDGE_PATTERNS, 8, true);
    std::vector<NaiveEntry> diagonal = priorityEntries(DIAGONAL_PATTERNS, 2, true);
    std::vector<NaiveEntry> zone = priorityEntries(CORNER_ZONE_PATTERNS, 5, false);
};

// Reads the contents in the order given, which must be the order of the table's rows. The result
// is empty when no row matches.
std::optional<std::vector<int>> look(const std::vector<NaiveEntry>& t, const Position& b,
                                     const std::vector<Square>& squares, int colour)
{
    std::vector<int> line;
    for (Square s : squares)
        line.push_back(b[s]);
    return naiveLookup(t, line, colour);
}

// Needs a match, since values is dereferenced unchecked. A value of 0 leaves the priority as it
// was.
void write(SquarePriorities& p, const std::optional<std::vector<int>>& values, const std::vector<Square>& at)
{
    for (std::size_t k = 0; k < at.size(); ++k)
        if ((*values)[k] != 0)
            p[at[k]] = static_cast<std::int8_t>((*values)[k]);
}

// Works in passes whose order matters: base table, diagonals, edges, then corners. The corner pass
// tests priorities the earlier ones may have raised.
SquarePriorities plainPriorities(const Tables& t, const Position& b, int a)
{
    SquarePriorities p{};
    for (int i = 8; i < 84; ++i)
        p[i] = (*basePriorities)[i];

    const std::vector<Square> diagonals[2] = {{10, 20, 30, 40, 50, 60, 70, 80}, {17, 25, 33, 41, 49, 57, 65, 73}};
    for (const auto& d : diagonals)
        if (b[d[0]] == EMPTY && b[d[7]] == EMPTY)
            if (auto v = look(t.diagonal, b, {d[1], d[2], d[3], d[4], d[5], d[6]}, a))
                write(p, v, {d[1], d[6]});

    // Set for both views of an edge that is neither empty nor full between its corners; the corner
    // pass skips the rest.
    bool open[8] = {};
    for (int i = 0; i < 4; ++i) {
        const PlainView v = plainView(i);
        const auto e = [&](int k) { return b[v.edge[k]]; };
        bool allEmpty = true, innerFull = true;
        for (int k = 0; k < 8; ++k)
            allEmpty = allEmpty && e(k) == EMPTY;
        for (int k = 1; k < 7; ++k)
            innerFull = innerFull && e(k) != EMPTY;
        if (allEmpty)
            continue;
        // Over views 0 to 3, edge[0] is each corner once. The two outcomes exclude each other, as
        // the corner is either the player's or the opponent's.
        if (e(0) != EMPTY && b[v.x] == EMPTY) {
            bool surrounded = true;
            for (int d : DIRECTIONS)
                surrounded = surrounded && b[v.x + d] != EMPTY;
            if (e(0) == a && e(1) == a && b[v.side[0]] == a && (e(2) == a || b[v.side[1]] == a))
                p[v.x] = 24;
            if (e(0) == opponent(a) && surrounded)
                p[v.x] = 10;
        }
        // Comes after the X-square rule, which therefore still applies beside a full edge.
        if (innerFull)
            continue;
        open[i] = open[i + 4] = true;
        const std::vector<Square> whole(v.edge, v.edge + 8);
        if (e(0) == EMPTY && e(7) == EMPTY) {
            const std::vector<Square> inner(v.edge + 1, v.edge + 7);
            // An edge with both corners empty is matched on its six inner squares only. Otherwise
            // the whole edge is tried, and the four squares from each taken corner serve only when
            // no full row matches.
            if (auto values = look(t.inner, b, inner, a))
                write(p, values, inner);
        } else if (auto values = look(t.full, b, whole, a)) {
            write(p, values, whole);
        } else {
            if (e(0) != EMPTY)
                if (auto q = look(t.quad, b, {v.edge[0], v.edge[1], v.edge[2], v.edge[3]}, a))
                    write(p, q, {v.edge[1], v.edge[2], v.edge[3]});
            // Read backwards from the far corner, so it writes squares 6, 5 and 4 and never
            // collides with the near quad's 1, 2 and 3.
            if (e(7) != EMPTY)
                if (auto q = look(t.quad, b, {v.edge[7], v.edge[6], v.edge[5], v.edge[4]}, a))
                    write(p, q, {v.edge[6], v.edge[5], v.edge[4]});
        }
    }

    for (int i = 0; i < 8; ++i) {
        const PlainView v = plainView(i);
        if (!open[i] || b[v.edge[0]] != EMPTY)
            continue;
        const int x = b[v.x];
        if (b[v.edge[7]] == EMPTY) {
            // Looks at the edge as the opponent would: element 0 is the value of the near corner
            // to them.
            const auto theirs = look(t.full, b, std::vector<Square>(v.edge, v.edge + 8), opponent(a));
            if (theirs && (*theirs)[0] >= 1 && (*theirs)[0] <= 29) {
                for (Square s : v.side)
                    if (p[s] <= 5)
                        p[s] = 6;
                // A priority of 3 becomes 6, and one of 8 becomes 10. The corner's other view can
                // meet the same square again, find 6 there, and make it 10.
                p[v.x] = p[v.x] <= 5 ? 6 : 10;
            }
            // Has to follow the block above, because raising the X-square to 6 is enough to let
            // the zone lookup run.
            if ((x == a || p[v.x] >= 6) && p[v.edge[0]] >= 40 && p[v.edge[7]] >= 40)
                if (auto z = look(t.zone, b,
                                  {v.edge[6], v.edge[5], v.edge[4], v.edge[3], v.edge[2], v.edge[1], v.x,
                                   v.xAcross, v.side[1]},
                                  a))
                    write(p, z, {v.edge[5], v.edge[4], v.edge[3], v.edge[2], v.x});
        }
        // Seen from A1 along row 1: B1 is empty while C1, C2, B3 and A3 are taken. If A2 is taken
        // and B2 empty, B2 gets 10; if it is the other way round, B1 does. This overrides what the
        // zone wrote.
        if (b[v.edge[1]] == EMPTY && b[v.edge[2]] != EMPTY && b[v.xAlong] != EMPTY && b[v.xAcross] != EMPTY &&
            b[v.side[1]] != EMPTY) {
            if (x == EMPTY && b[v.side[0]] != EMPTY)
                p[v.x] = 10;
            if (x != EMPTY && b[v.side[0]] == EMPTY)
                p[v.edge[1]] = 10;
        }
    }
    return p;
}

// Boards that stress the edges: random contents, edge squares and corners often empty.
std::vector<Position> randomBoards(unsigned seed, int count)
{
    std::mt19937 random(seed);
    std::vector<Position> boards;
    for (int n = 0; n < count; ++n) {
        Position b = emptyBoard();
        // Between 15 and 74 percent, drawn per board, so both crowded and sparse edges turn up.
        const int emptyPercent = 15 + static_cast<int>(random() % 60);
        for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
            if (isPlayableSquare(s) && static_cast<int>(random() % 100) >= emptyPercent)
                b[s] = static_cast<std::int8_t>(random() % 2 ? WHITE : BLACK);
        boards.push_back(b);
    }
    return boards;
}

class SquarePriorityTwin : public EvaluationTest {};

}  // namespace

TEST_F(SquarePriorityTwin, AgreesWithThePlainTwin)
{
    const Tables tables;
    std::vector<Position> boards = randomBoards(7, 1500);
    // Positions from real play are added to the random boards, which need not be reachable in a
    // game.
    for (const PlayedPosition& pp : randomPlayPositions(11, 15))
        boards.push_back(pp.position);
    for (int phase = 0; phase < 4; ++phase) {
        setEvaluationPhase(phase, 16 * phase);
        for (const Position& b : boards)
            for (int colour : {WHITE, BLACK}) {
                // The fast version reads this global board, while the twin is handed b; both must
                // see the same position and the phase set above.
                searchBoard = b;
                SquarePriorities fast{};
                computeSquarePriorities(colour, fast);
                const SquarePriorities plain = plainPriorities(tables, b, colour);
                for (int i = 8; i < 84; ++i)
                    ASSERT_EQ(fast[i], plain[i]) << "phase " << phase << " colour " << colour << " at "
                                                 << squareName(i);
            }
    }
}
