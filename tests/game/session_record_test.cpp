/*
 * Plays short lines of moves into the global game and checks that undo, redo, take-back, replay
 * and the board symmetries keep the record and the position in step. The tests share game,
 * engineReport and searchBoard with the code under test and set fields directly where moves alone
 * would not reach a situation. Pasted text goes through parsePastedMoves into a MoveListRecord,
 * which loadMoveList replays onto the board. calls() collects redraws and notifications, so it is
 * cleared just before the step whose calls are compared.
 */
#include <algorithm>
#include <cstring>
#include <tuple>

#include "board/search_board.h"
#include "session_fixture.h"

namespace {

TEST_F(SessionTest, UndoAndRedoRestoreTheBoardByteForByte)
{
    // seen[i] holds the board after i moves, so the index matches move_count: the first undo goes
    // from 5 moves to 4 and must give seen[4], the last must give seen[0].
    std::vector<Position> seen{game.position};
    for (const char* move : {"F5", "D6", "C3", "D3", "C4"}) {
        playLine(move);
        seen.push_back(game.position);
    }
    for (int i = 5; i > 0; --i) {
        undoOne(false);
        EXPECT_EQ(game.position, seen[i - 1]) << i;
        EXPECT_EQ(game.move_count, i - 1);
    }
    EXPECT_EQ(game.record[4].square, sq("C4"));  // the redo tail stays
    for (int i = 1; i <= 5; ++i) {
        redoOne(false);
        EXPECT_EQ(game.position, seen[i]) << i;
    }
    redoOne(false);  // nothing recorded beyond
    EXPECT_EQ(game.move_count, 5);
    EXPECT_EQ(game.game_over, 0);
}

TEST_F(SessionTest, UndoRedrawsTheSquaresItChanges)
{
    playLine("F5");
    // Drops whatever playing F5 logged, as the comparison below is exact. F5 turns one disc, E5,
    // so the played square and then that disc are expected.
    calls().clear();
    undoOne(true);
    EXPECT_EQ(calls(), (std::vector<std::string>{"redraw F5", "redraw E5"}));
    calls().clear();
    redoOne(true);
    EXPECT_EQ(calls(), (std::vector<std::string>{"redraw F5", "redraw E5"}));
}

TEST_F(SessionTest, TakeBackTurnUndoesTheRepliesAndTheOwnMove)
{
    game.computer_colour = WHITE;
    playLine("F5D6C3D3");
    engineReport.candidate_count = 5;
    takeBackTurn();
    EXPECT_EQ(game.move_count, 2);
    EXPECT_EQ(game.side_to_move, BLACK);
    EXPECT_EQ(engineReport.candidate_count, 0);
}

TEST_F(SessionTest, TakeBackTurnSkipsEveryReplyAfterAPass)
{
    // play() does not check legality: two white moves in a row stand for a
    // black pass between them.
    play(BLACK, sq("F5"));
    play(WHITE, sq("F6"));
    play(WHITE, sq("F4"));
    // With Black to move, F4 and F6 both count as replies. Taking back has to go past the two of
    // them to Black's F5, hence a count of 0.
    game.side_to_move = BLACK;
    takeBackTurn();
    EXPECT_EQ(game.move_count, 0);
    EXPECT_EQ(game.position, INITIAL_POSITION);
}

TEST_F(SessionTest, TakeBackTurnWithOnlyOpponentMovesDoesNothing)
{
    game.computer_colour = BLACK;
    playLine("F5");
    // F5 is the computer's move, and White has none to take back. The count of 3 must survive,
    // which shows that the call gives up before it drops the analysis.
    engineReport.candidate_count = 3;
    ASSERT_EQ(game.side_to_move, WHITE);
    takeBackTurn();
    EXPECT_EQ(game.move_count, 1);
    EXPECT_EQ(engineReport.candidate_count, 3);

    game.move_count = 0;
    game.position = INITIAL_POSITION;
    takeBackTurn();  // empty record
    EXPECT_EQ(game.move_count, 0);
}

TEST_F(SessionTest, TakeBackOneGivesTheTurnToTheMover)
{
    game.two_players = 1;
    playLine("F5D6");
    engineReport.candidate_count = 2;
    takeBackOne();
    EXPECT_EQ(game.move_count, 1);
    EXPECT_EQ(game.side_to_move, WHITE);
    EXPECT_EQ(engineReport.candidate_count, 0);
}

MoveListRecord moveList(const char* title, std::vector<std::uint8_t> moves)
{
    // Zeroing matters twice: strncpy leaves the last title byte alone, so the title stays
    // terminated, and unused moves stay 0. The moves passed in must fit list.moves, since
    // std::copy does not check.
    MoveListRecord list{};
    std::strncpy(list.title, title, sizeof list.title - 1);
    std::copy(moves.begin(), moves.end(), list.moves);
    return list;
}

TEST_F(SessionTest, ReplayStopsAtTheFirstIllegalSquareAndKeepsTheTitle)
{
    // A1 turns no disc after these four moves, so it is illegal. C4 follows to show that the
    // replay stops there instead of skipping the bad square.
    const auto list = moveList("Club final", {static_cast<std::uint8_t>(sq("F5")), static_cast<std::uint8_t>(sq("D6")),
                                              static_cast<std::uint8_t>(sq("C3")), static_cast<std::uint8_t>(sq("D3")),
                                              static_cast<std::uint8_t>(sq("A1")), static_cast<std::uint8_t>(sq("C4"))});
    ASSERT_EQ(loadMoveList(list), 0);
    EXPECT_EQ(game.move_count, 4);
    EXPECT_EQ(moveListText(), "F5D6C3D3");
    EXPECT_STREQ(game.title, "Club final");
    EXPECT_EQ(game.side_to_move, BLACK);
    EXPECT_EQ(game.in_progress, 1);
    EXPECT_EQ(game.game_over, 0);
    EXPECT_EQ(game.record[3].discs, countDiscs(game.position, WHITE));
    EXPECT_EQ(game.record[3].played_index, -1);
    EXPECT_EQ(game.record[3].candidates, nullptr);
    EXPECT_TRUE(std::ranges::none_of(calls(), [](const std::string& s) { return s.starts_with("redraw"); }));
}

TEST_F(SessionTest, ReplayStopsAtSquaresOffTheBoard)
{
    for (std::uint8_t bad : {std::uint8_t{9}, std::uint8_t{81}, std::uint8_t{92}, std::uint8_t{255}}) {
        ASSERT_EQ(loadMoveList(moveList("", {static_cast<std::uint8_t>(sq("F5")), bad})), 0);
        EXPECT_EQ(game.move_count, 1) << int(bad);
    }
}

TEST_F(SessionTest, ReplayTitleIsCutAtSeventyNineCharacters)
{
    MoveListRecord list{};
    // Loading has to limit the copy by length, as there is no terminator to find. The title is
    // taken although the moves are all 0.
    std::memset(list.title, 'x', sizeof list.title);  // no terminator
    ASSERT_EQ(loadMoveList(list), 0);
    EXPECT_EQ(std::strlen(game.title), 79u);
    EXPECT_EQ(game.move_count, 0);
}

// A whole game of first legal moves, passes included, as a move list.
MoveListRecord firstMoveGame()
{
    MoveListRecord list{};
    Position p = INITIAL_POSITION;
    int side = BLACK;
    // Counts stored moves, not turns: a pass takes no slot, so n advances where a square is
    // written. The board starts with 60 empty squares, which bounds the list.
    for (int n = 0; n < 60;) {
        if (mustPass(p, side)) {
            side = opponent(side);
            if (mustPass(p, side))
                break;
        }
        const Square s = firstLegalMove(p, FIRST_SQUARE, side);
        playMove(p, s, side);
        list.moves[n++] = static_cast<std::uint8_t>(s);
        side = opponent(side);
    }
    return list;
}

TEST_F(SessionTest, ReplayOfAWholeGameEndsIt)
{
    const MoveListRecord list = firstMoveGame();
    ASSERT_EQ(loadMoveList(list), 0);
    // The first 0 marks the end of a game that finished early; with all 60 slots filled, find
    // returns the end pointer and the length is 60.
    const int length = static_cast<int>(std::find(list.moves, list.moves + 60, 0) - list.moves);
    EXPECT_EQ(game.move_count, length);
    EXPECT_EQ(game.game_over, 1);
    EXPECT_EQ(game.in_progress, 0);
    for (int i = game.move_count; i > 0; --i)
        undoOne(false);
    EXPECT_EQ(game.position, INITIAL_POSITION);
}

struct PasteCase {
    const char* text;
    const char* replayed;
};

class Paste : public SessionTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(Paste, ReadsPairsUntilTheFirstNonSquare)
{
    const MoveListRecord list = parsePastedMoves(GetParam().text);
    EXPECT_EQ(list.title[0], '\0');
    ASSERT_EQ(loadMoveList(list), 0);
    EXPECT_EQ(moveListText(), GetParam().replayed);
}

// Upper and lower case both work, and blanks, separators and move numbers ending in dots are
// skipped. A number without a dot is not: "f5 1 d6" ends at F5. A letter left without its digit,
// as in "F5d6C", adds no move, and "i1a0" has a column and a row just outside the board.
INSTANTIATE_TEST_SUITE_P(Texts, Paste,
                         ::testing::Values(PasteCase{"f5d6c3", "F5D6C3"}, PasteCase{"f5z9", "F5"},
                                           PasteCase{"F5d6C", "F5D6"}, PasteCase{"", ""},
                                           PasteCase{"f5 d6", "F5D6"}, PasteCase{"f5d6\xff\xfe", "F5D6"},
                                           PasteCase{"i1a0", ""}, PasteCase{"f5d6c3\n", "F5D6C3"},
                                           PasteCase{"1. f5 d6 2. c3", "F5D6C3"},
                                           PasteCase{"1.f5, d6;\r\n2... c3", "F5D6C3"},
                                           PasteCase{" \t12.", ""}, PasteCase{"f5 1 d6", "F5"}));

TEST(PasteText, UsesAtMostSixtyPairs)
{
    std::string text;
    for (int i = 0; i < 70; ++i)
        text += "h8";
    const MoveListRecord list = parsePastedMoves(text);
    EXPECT_EQ(list.moves[59], sq("H8"));
    EXPECT_EQ(list.moves[0], sq("H8"));
    // The parser does not stop at z9: it stores 0 there and reads on to D6. It is the replay that
    // ends at the 0, as the Paste cases show.
    const MoveListRecord mixed = parsePastedMoves("f5z9d6");
    EXPECT_EQ(std::vector<int>(mixed.moves, mixed.moves + 4), (std::vector<int>{sq("F5"), 0, sq("D6"), 0}));
}

// Deep copy of what transform touches, candidates included.
struct Snapshot {
    Position position;
    std::vector<MoveRecord> entries;
    std::vector<std::vector<CandidateMove>> candidates;
    int hint;

    static Snapshot take()
    {
        Snapshot s{game.position, {}, {}, game.hint_square};
        // Goes through the whole array, not just the first move_count entries, so the redo tail is
        // compared too.
        for (int i = 0; i < RECORD_SIZE; ++i) {
            MoveRecord entry = game.record[i];
            s.candidates.emplace_back(entry.candidates, entry.candidates + entry.candidate_count);
            entry.candidates = nullptr;
            s.entries.push_back(entry);
        }
        return s;
    }

    bool operator==(const Snapshot& o) const
    {
        return position == o.position && hint == o.hint && std::ranges::equal(entries, o.entries, sameEntry)
            && std::ranges::equal(candidates, o.candidates,
                                  [](const auto& a, const auto& b) { return std::ranges::equal(a, b, sameCandidate); });
    }

    static bool sameEntry(const MoveRecord& a, const MoveRecord& b)
    {
        return std::tie(a.search_depth, a.colour, a.square, a.discs, a.frontier, a.candidate_count, a.played_index,
                        a.time_used, a.flip_count)
                   == std::tie(b.search_depth, b.colour, b.square, b.discs, b.frontier, b.candidate_count,
                               b.played_index, b.time_used, b.flip_count)
            && std::ranges::equal(a.flips, b.flips);
    }

    static bool sameCandidate(const CandidateMove& a, const CandidateMove& b)
    {
        return std::tie(a.square, a.discs_after, a.order_class, a.mobility, a.frontier_after, a.value, a.kind, a.reply,
                        a.reply_info, a.line)
            == std::tie(b.square, b.discs_after, b.order_class, b.mobility, b.frontier_after, b.value, b.kind, b.reply,
                        b.reply_info, b.line);
    }
};

// F5 D6 C3 with an analysis kept for C3, one move of redo tail, a hint.
void analysedGame()
{
    playLine("F5D6");
    engineReport = EngineReport{};
    engineReport.valid = 1;
    engineReport.colour = BLACK;
    engineReport.search_depth = 5;
    engineReport.candidate_count = 2;
    engineReport.candidates[0] = CandidateMove{.square = sq("C3"), .value = 4, .reply = sq("D3")};
    engineReport.candidates[1] = CandidateMove{.square = sq("C5"), .value = 1, .reply = 0};
    engineReport.order[0] = 0;
    engineReport.order[1] = 1;
    // The report describes the board after D6, so that is the board set as searched. Both are in
    // place before C3 is played, because the analysis is kept in record[2].
    searchBoard = game.position;
    playLine("C3D3");
    undoOne(false);
    game.hint_square = sq("C4");
}

class Transform : public SessionTest, public ::testing::WithParamInterface<int> {};

TEST_P(Transform, TwiceGivesBackTheSameGame)
{
    analysedGame();
    // The first comparison shows that transform changed something; a transform that did nothing
    // would pass the second one. The second expects each tested kind to undo itself.
    const Snapshot before = Snapshot::take();
    transform(GetParam());
    EXPECT_FALSE(Snapshot::take() == before);
    transform(GetParam());
    EXPECT_TRUE(Snapshot::take() == before);
}

TEST_P(Transform, MapsEveryRecordedSquareConsistently)
{
    options.sync = 1;
    analysedGame();
    engineReport.candidate_count = 2;
    calls().clear();
    transform(GetParam());
    const Symmetry s = GetParam();

    EXPECT_EQ(calls(), (std::vector<std::string>{"clear prediction", "refresh full", "database follow"}));
    EXPECT_EQ(engineReport.candidate_count, 0);
    EXPECT_EQ(game.hint_square, transformSquare(sq("C4"), s));
    EXPECT_EQ(game.record[2].candidates[0].reply, transformSquare(sq("D3"), s));
    // 0 means no reply and must stay 0 instead of being mapped like a square.
    EXPECT_EQ(game.record[2].candidates[1].reply, 0);
    EXPECT_EQ(game.record[3].square, transformSquare(sq("D3"), s));
    redoOne(false);
    const Position transformed = game.position;
    // Undoing all four moves works only if the flips were mapped along with the squares. It ends
    // on the usual starting board, which these symmetries leave unchanged.
    for (int i = 4; i > 0; --i)
        undoOne(false);
    EXPECT_EQ(game.position, INITIAL_POSITION);

    // A second route to the same board: the mapped squares are played from the start, alternating
    // from Black because this line has no pass.
    Position replayed = INITIAL_POSITION;
    int side = BLACK;
    for (int i = 0; i < 4; ++i, side = opponent(side))
        playMove(replayed, game.record[i].square, side);
    EXPECT_EQ(replayed, transformed);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Transform, ::testing::Values(1, 2, 3));

TEST_F(SessionTest, TransformIgnoresUnknownKinds)
{
    playLine("F5");
    const Snapshot before = Snapshot::take();
    calls().clear();
    for (int kind : {0, 4, -1, 7})
        transform(kind);
    EXPECT_TRUE(Snapshot::take() == before);
    EXPECT_TRUE(calls().empty());
}

}  // namespace
