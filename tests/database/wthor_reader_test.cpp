/*
 * Tests the reading of WTHOR files, from single move codes and headers up to whole collections on
 * disk. Year files are built as bytes and go either through a memory stream into one
 * GameSelection, or into a temporary directory that openCollection scans and loadSelectedYears
 * then loads into a SelectionState. The loaders return 0 for success and 9 for failure, while the
 * header and name-table readers return a size or count, with 0 for failure. A selection's kept
 * move length is set before games are appended, and sorting comes after the load. Squares are
 * numbered 9 * row + column, so F5 is 51, D6 is 58 and F6 is 60.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>

#include "database/latin1_text.h"
#include "database/selection_state.h"
#include "database/wthor_games.h"
#include "database/wthor_header.h"
#include "wthor_fixture.h"

namespace {

// The tournament comes after the players here but first in gameRecord. All of these are plain
// ints, so a swapped pair still compiles and shows up only as a wrong filter or score.
WthorGameRecord recordOf(const std::string& line, int length, int black = 1, int white = 2,
                         int tournament = 0, int real = 40, int theoretical = 36)
{
    return gameRecord(tournament, black, white, real, theoretical, extendLine(line, length));
}

std::vector<Square> keptMoves(const GameSelection& selection, int game)
{
    // The moves are stored as bytes without a length of their own; moves_kept of the same
    // selection says how many belong to the game. The result is a widened copy, so it can be
    // compared with vectors of Square.
    const std::uint8_t* moves = gameMoves(selection.games[game]);
    return {moves, moves + selection.moves_kept};
}

int loadFromBytes(const std::vector<std::uint8_t>& bytes, int year, GameSelection& selection,
                  const GameFilter& filter = {})
{
    // The stream reads straight from the vector, which must stay alive until fclose. The cast is
    // there because fmemopen takes a non-const pointer; mode "rb" keeps the bytes from being
    // written.
    std::FILE* file = fmemopen(const_cast<std::uint8_t*>(bytes.data()), bytes.size(), "rb");
    const int code = loadYearFrom(file, year, selection, filter);
    std::fclose(file);
    return code;
}

// The count is whatever the caller claims and is not tied to the records that follow. The tests
// for cut files depend on being able to claim more or fewer games than there are.
FileHeader yearHeader(int year, std::uint32_t count)
{
    FileHeader header = fixtureDate();
    header.games_year = static_cast<std::uint16_t>(year);
    header.game_count = count;
    return header;
}

TEST(WthorReader, ScansTheYears1977To2099InOrder)
{
    TempDir dir;
    // The years are given out of order and include 1976 and 2100, one step outside each end of the
    // range. Seven files therefore give five entries, sorted by year.
    writeFixture(dir.path, {{1997, {}}, {1985, {}}, {2021, {}}, {1977, {}}, {2099, {}}, {1976, {}}, {2100, {}}});
    YearEntry years[MAX_YEARS];
    ASSERT_EQ(scanYears(dir.path, years), 5);
    const int expected[] = {1977, 1985, 1997, 2021, 2099};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(years[i].year, expected[i]);
    // Scanning alone does not select a year. The collection tests load their years straight after
    // openCollection, so the selecting happens there.
    EXPECT_EQ(years[0].selected, 0);
}

TEST(WthorReader, ConvertsMoveCodes)
{
    // A code has the row in its tens and the column in its units, both 1 to 8: 56 gives 5 * 9 + 6
    // = 51. Row 9 (90), column 9 (19), column 0 (10) and 255 fall off the board and give 0, which
    // is also the mark for no move.
    const struct {
        int code;
        Square square;
    } cases[] = {{56, 51}, {11, 10}, {88, 80}, {90, 0}, {0, 0}, {19, 0}, {10, 0}, {81, 73}, {255, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(squareFromMoveCode(c.code), c.square) << c.code;
}

TEST(WthorReader, RejectsAYearFileLabelledWithAnotherYear)
{
    TempDir dir;
    writeFixture(dir.path, {});
    const std::vector<WthorGameRecord> games = {recordOf("f5d6", 60)};
    ASSERT_EQ(writeFileBytes(dir.path + yearFileName(1990), yearFileBytes(yearHeader(1991, 1), games)), 0);
    GameSelection selection;
    EXPECT_EQ(loadYear(dir.path, 1990, selection, {}), 9);
    EXPECT_EQ(gameCount(selection), 0);
    // The file is looked up by the requested year, not by its label, so asking for 1991 does not
    // find the file named for 1990.
    EXPECT_EQ(loadYear(dir.path, 1991, selection, {}), 9);  // no such file
}

TEST(WthorReader, KeepsTheFirstLMovesAndZerosAfterAShortGame)
{
    TempDir dir;
    const std::vector<Square> full = extendLine("f5d6", 60);
    ASSERT_EQ(full.size(), 60u);
    writeFixture(dir.path, {{1990, {recordOf("f5d6", 37), recordOf("f5d6", 60)}}});
    for (int length : {20, 40, 60}) {
        GameSelection selection;
        // The kept length has to be set before loading, because it fixes how many move bytes are
        // stored for each game.
        resetSelection(selection, length);
        ASSERT_EQ(loadYear(dir.path, 1990, selection, {}), 0);
        ASSERT_EQ(gameCount(selection), 2);
        // The shorter game is expected to be a prefix of the full one, which holds as long as
        // extendLine always extends a line in the same way. Keeping 20 moves cuts the 37-move game
        // and pads nothing; 40 adds 3 zeros and 60 adds 23.
        std::vector<Square> expected37(full.begin(), full.begin() + std::min(37, length));
        expected37.resize(length, 0);
        EXPECT_EQ(keptMoves(selection, 0), expected37) << length;
        EXPECT_EQ(keptMoves(selection, 1), std::vector<Square>(full.begin(), full.begin() + length));
        const DatabaseGameHeader header = gameHeader(selection.games[0]);
        EXPECT_EQ(header.year, 1990);
        EXPECT_EQ(header.black, 1);
        EXPECT_EQ(header.white, 2);
        EXPECT_EQ(header.real_score, 40);
        EXPECT_EQ(header.theoretical_score, 36);
    }
}

TEST(WthorReader, AnInvalidMoveCodeEndsTheGame)
{
    WthorGameRecord record = recordOf("f5d6c3", 60);
    // This replaces the fourth move only. The codes after it are still valid, so the zeros
    // expected from there on show that reading stops at the bad code and does not skip over it.
    record.moves[3] = 90;
    GameSelection selection;
    resetSelection(selection, 10);
    ASSERT_EQ(loadFromBytes(yearFileBytes(yearHeader(1990, 1), {record}), 1990, selection), 0);
    EXPECT_EQ(keptMoves(selection, 0), std::vector<Square>({51, 58, 30, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(WthorReader, AppliesThePlayerRules)
{
    // (black, white) of four games.
    const std::vector<std::pair<int, int>> pairs = {{1, 2}, {2, 1}, {2, 3}, {3, 1}};
    std::vector<WthorGameRecord> games;
    for (const auto& [b, w] : pairs)
        games.push_back(recordOf("f5d6", 30, b, w));
    const std::vector<std::uint8_t> bytes = yearFileBytes(yearHeader(1990, 4), games);
    // A 0 leaves that colour open, and two different numbers must match their colours exactly: 1
    // against 3 finds nothing although (3, 1) is present. The same number twice means that player
    // with either colour, so {1, 1} keeps pairs 0, 1 and 3.
    const struct {
        int black, white;
        std::vector<int> kept;  // indices into pairs
    } cases[] = {
        {0, 0, {0, 1, 2, 3}}, {1, 1, {0, 1, 3}}, {0, 1, {1, 3}},
        {2, 0, {1, 2}},       {2, 1, {1}},       {1, 3, {}},
    };
    for (const auto& c : cases) {
        GameFilter filter;
        filter.black = c.black;
        filter.white = c.white;
        GameSelection selection;
        ASSERT_EQ(loadFromBytes(bytes, 1990, selection, filter), 0);
        std::vector<int> kept;
        for (const DatabaseGame game : selection.games) {
            const DatabaseGameHeader h = gameHeader(game);
            // The four pairs are all different, so the players in a header identify exactly one
            // input game. The selection is not sorted, which leaves the indices in file order.
            for (std::size_t i = 0; i < pairs.size(); ++i)
                if (pairs[i] == std::pair<int, int>(h.black, h.white))
                    kept.push_back(static_cast<int>(i));
        }
        EXPECT_EQ(kept, c.kept) << "black " << c.black << " white " << c.white;
    }
}

TEST(WthorReader, AppliesTheTournamentAndOpeningConditions)
{
    const std::vector<WthorGameRecord> games = {
        recordOf("f5d6", 20, 1, 2, 0), recordOf("f5f6", 20, 1, 2, 1), recordOf("f5f4", 20, 1, 2, 2),
        recordOf("f5d6", 20, 1, 2, 2)};
    const std::vector<std::uint8_t> bytes = yearFileBytes(yearHeader(1990, 4), games);
    // An empty tournament list and opening 0 set no condition. Tournament 0 is a real index, so it
    // has to be listed to be asked for. Both conditions must hold together: {1} with opening 3
    // finds nothing, since the only game of tournament 1 is F5 F6 and opening 3 is F5 F4.
    const struct {
        std::vector<std::int32_t> tournaments;
        int opening;
        int expected;
    } cases[] = {
        {{}, 0, 4}, {{}, 1, 2}, {{}, 2, 1}, {{}, 3, 1}, {{2}, 0, 2}, {{0, 1}, 0, 2}, {{0, 2}, 1, 2}, {{1}, 3, 0},
    };
    for (const auto& c : cases) {
        GameFilter filter;
        filter.tournaments = c.tournaments;
        filter.opening = c.opening;
        GameSelection selection;
        ASSERT_EQ(loadFromBytes(bytes, 1990, selection, filter), 0);
        EXPECT_EQ(gameCount(selection), c.expected) << c.opening;
    }
}

TEST(WthorReader, BinarySearch)
{
    // The values must be in ascending order for the search to work. The loop tries each stored
    // value, the gaps between them and both ends.
    const std::int32_t values[] = {2, 5, 9, 14, 40};
    for (int v = 0; v < 45; ++v)
        EXPECT_EQ(contains(values, 5, v), v == 2 || v == 5 || v == 9 || v == 14 || v == 40) << v;
    // The length decides, not the array: with 0 entries the 2 in first place must not be found.
    EXPECT_FALSE(contains(values, 0, 2));
    EXPECT_TRUE(contains(values, 1, 2));
}

TEST(WthorReader, ShortFilesAreMalformedAndKeepTheGamesBefore)
{
    const std::vector<WthorGameRecord> games = {recordOf("f5d6", 30), recordOf("f5f6", 30),
                                                recordOf("f5f4", 30)};
    const std::vector<std::uint8_t> whole = yearFileBytes(yearHeader(1990, 3), games);
    // The header takes 16 bytes and each record 68. Size 16 + 68 * 2 + 67 is one byte short of the
    // third record, so two games are kept and the result is 9. A huge count reads what is there
    // and then fails, while a count below the real number stops early and succeeds. The games
    // before the break stay in the selection here; loadSelectedYears is what drops them.
    const struct {
        std::size_t size;
        std::uint32_t count;
        int code, kept;
    } cases[] = {
        {0, 3, 9, 0},           {15, 3, 9, 0},           {16, 3, 9, 0},         {16 + 68, 3, 9, 1},
        {16 + 68 * 2 + 67, 3, 9, 2}, {whole.size(), 3, 0, 3}, {whole.size(), 0xFFFFFFFF, 9, 3},
        {whole.size(), 2, 0, 2},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> bytes = yearFileBytes(yearHeader(1990, c.count), games);
        bytes.resize(c.size);
        GameSelection selection;
        EXPECT_EQ(loadFromBytes(bytes, 1990, selection), c.code) << c.size;
        EXPECT_EQ(gameCount(selection), c.kept) << c.size;
    }
}

TEST(WthorReader, LoadsMoreGamesThanOneGrowthStep)
{
    std::vector<WthorGameRecord> games;
    // The second move alternates between F6 and D6 and the score runs through 0 to 64, so a game
    // lost, doubled or moved where the storage grows shows up at its index.
    for (int i = 0; i < SELECTION_GROWTH + 500; ++i)
        games.push_back(recordOf(i % 2 ? "f5d6" : "f5f6", 20, 1 + i % 3, 2, 0, i % 65, 32));
    GameSelection selection;
    ASSERT_EQ(loadFromBytes(yearFileBytes(yearHeader(1999, games.size()), games), 1999, selection), 0);
    ASSERT_EQ(gameCount(selection), SELECTION_GROWTH + 500);
    for (int i = 0; i < gameCount(selection); ++i) {
        ASSERT_EQ(gameHeader(selection.games[i]).real_score, i % 65);
        ASSERT_EQ(gameMove(selection, i, 1), i % 2 ? 58 : 60);
    }
    // The order is by square number, which puts all D6 games (58) before the F6 games (60).
    sortSelection(selection);
    EXPECT_EQ(gameMove(selection, 0, 1), 58);
    EXPECT_EQ(gameMove(selection, gameCount(selection) - 1, 1), 60);
}

TEST(WthorReader, SortsByMovesWithEndedGamesFirst)
{
    const std::vector<WthorGameRecord> games = {recordOf("f5f6", 12), recordOf("f5d6", 12),
                                                recordOf("f5d6", 5), recordOf("f5f4", 12)};
    GameSelection selection;
    resetSelection(selection, 12);
    ASSERT_EQ(loadFromBytes(yearFileBytes(yearHeader(1990, 4), games), 1990, selection), 0);
    sortSelection(selection);
    // Move indices start at 0, so index 1 is the second move and index 5 the sixth. The two F5 D6
    // games agree for five moves; the ended one then has a 0, which is below every square number
    // and so comes first.
    EXPECT_EQ(gameMove(selection, 0, 1), 42);  // F4
    EXPECT_EQ(gameMove(selection, 1, 5), 0);   // F5 D6 ... ended after five moves
    EXPECT_NE(gameMove(selection, 2, 5), 0);
    EXPECT_EQ(gameMove(selection, 2, 1), 58);  // D6
    EXPECT_EQ(gameMove(selection, 3, 1), 60);  // F6
}

// Many shared openings, games that end early and every square number: the
// keyed sort gives the order of the plain byte comparison.
TEST(WthorReader, TheKeyedSortAgreesWithThePlainOne)
{
    // The fixed seed makes a failing run repeatable.
    std::mt19937 random(7);
    for (int moves_kept : {10, 20, 60}) {
        GameSelection keyed, plain;
        resetSelection(keyed, moves_kept);
        resetSelection(plain, moves_kept);
        for (int g = 0; g < 5000; ++g) {
            std::uint8_t squares[WTHOR_MOVES] = {};
            const int length = std::uniform_int_distribution<int>(0, moves_kept)(random);
            // The first twelve moves come from just three values, so many games share long
            // beginnings and the sort has to look deep to separate them. Later moves spread over
            // 10 to 80.
            for (int i = 0; i < length; ++i)
                squares[i] = static_cast<std::uint8_t>(i < 12 ? 10 + random() % 3 : 10 + random() % 71);
            const DatabaseGameHeader header{1990, 0, 0, 0, 0, 0};
            ASSERT_TRUE(appendGame(keyed, header, squares));
            ASSERT_TRUE(appendGame(plain, header, squares));
        }
        sortSelection(keyed);
        sortSelectionPlain(plain);
        // Only the move bytes are compared. Games with equal moves may come out in either order,
        // and since all headers are the same, that order could not be seen anyway.
        for (int g = 0; g < gameCount(keyed); ++g)
            ASSERT_EQ(std::memcmp(gameMoves(keyed.games[g]), gameMoves(plain.games[g]), moves_kept), 0)
                << moves_kept << " " << g;
    }
}

// Dropping the games of a skipped year, also back across a chunk, lets
// appending go on without two games sharing a block.
TEST(WthorReader, TruncatingTheSelectionKeepsTheBlocksApart)
{
    GameSelection selection;
    resetSelection(selection, 10);
    const auto append = [&](int from, int to) {
        for (int g = from; g < to; ++g) {
            // Each game carries its own number as the year and a first move derived from it, so a
            // block written twice is noticed. The year has 16 bits, so 3 * SELECTION_GROWTH must
            // not exceed 65536.
            const std::uint8_t squares[WTHOR_MOVES] = {std::uint8_t(10 + g % 71), std::uint8_t(g / 71 % 256)};
            ASSERT_TRUE(appendGame(selection, DatabaseGameHeader{std::uint16_t(g), 0, 0, 0, 0, 0}, squares));
        }
    };
    append(0, 2 * SELECTION_GROWTH + 500);
    // This goes back over two growth boundaries, at 2 * SELECTION_GROWTH and at SELECTION_GROWTH.
    // The next append then starts inside the first step and crosses the boundaries again.
    truncateSelection(selection, SELECTION_GROWTH - 500);
    append(SELECTION_GROWTH - 500, 3 * SELECTION_GROWTH);
    ASSERT_EQ(gameCount(selection), 3 * SELECTION_GROWTH);
    for (int g = 0; g < gameCount(selection); ++g) {
        ASSERT_EQ(gameHeader(selection.games[g]).year, g);
        ASSERT_EQ(gameMoves(selection.games[g])[0], 10 + g % 71);
    }
}

TEST(WthorNames, ReadsBothTablesAndCutsNamesWithoutANul)
{
    TempDir dir;
    const std::string long_name(40, 'x');
    ASSERT_EQ(writeCollection(dir.path, {"Paris", long_name}, {"???", "Alpha", long_name}, {}, fixtureDate()), 0);
    TournamentTable tournaments;
    PlayerTable players;
    ASSERT_EQ(readTournaments(dir.path, tournaments), 2);
    ASSERT_EQ(readPlayers(dir.path, players), 3);
    EXPECT_EQ(tableName(tournaments, 0), "Paris");
    // A name keeps at most one byte less than its record: 25 for the 26-byte tournament record, 19
    // for a player.
    EXPECT_EQ(tableName(tournaments, 1), std::string(25, 'x'));
    EXPECT_EQ(tableName(players, 2), std::string(19, 'x'));
    // Indices outside the table, above or below, give an empty name, so callers need no range
    // check of their own.
    EXPECT_EQ(tableName(players, 3), "");
    EXPECT_EQ(tableName(players, -1), "");

    // A record filled to its last byte, no NUL anywhere.
    FileHeader header = fixtureDate();
    header.name_count = 1;
    std::vector<std::uint8_t> bytes = headerBytes(header);
    bytes.resize(bytes.size() + PLAYER_RECORD_SIZE, 'y');
    ASSERT_EQ(writeFileBytes(dir.path + "wthor.jou", bytes), 0);
    // The table still holds three players from the first read; a count of 1 shows that reading
    // replaces the contents.
    ASSERT_EQ(readPlayers(dir.path, players), 1);
    EXPECT_EQ(tableName(players, 0), std::string(19, 'y'));
}

TEST(WthorNames, MissingOrShortFilesGiveAnEmptyTable)
{
    TempDir dir;
    TournamentTable table;
    EXPECT_EQ(readTournaments(dir.path, table), 0);
    FileHeader header = fixtureDate();
    header.name_count = 3;
    const std::vector<std::uint8_t> whole =
        nameFileBytes(header, TOURNAMENT_RECORD_SIZE, {"a", "b", "c"});
    // The last size is one byte short of three whole records. Unlike a year file, a cut name file
    // keeps nothing, not even its two complete names.
    for (std::size_t size : {std::size_t{0}, std::size_t{10}, std::size_t{16}, std::size_t{16 + 26 * 2 + 25}}) {
        std::vector<std::uint8_t> bytes = whole;
        bytes.resize(size);
        ASSERT_EQ(writeFileBytes(dir.path + "wthor.trn", bytes), 0);
        EXPECT_EQ(readTournaments(dir.path, table), 0) << size;
        EXPECT_EQ(table.count, 0);
        EXPECT_TRUE(table.names.empty());
    }
}

TEST(WthorHeader, ReadsTheDateAndLittleEndianCounts)
{
    TempDir dir;
    FileHeader header = fixtureDate();
    header.game_count = 0x01020304;
    header.name_count = 0x0506;
    header.games_year = 1997;
    const std::vector<std::uint8_t> bytes = headerBytes(header);
    // The game count fills bytes 4 to 7, lowest byte first, so 0x01020304 starts with 04 and ends
    // with 01. The name count starts at byte 8 and the year at byte 10.
    EXPECT_EQ(bytes[4], 0x04);
    EXPECT_EQ(bytes[7], 0x01);
    EXPECT_EQ(bytes[8], 0x06);
    EXPECT_EQ(bytes[10], 1997 & 0xFF);
    std::vector<std::uint8_t> file = bytes;
    file.resize(100, 7);
    ASSERT_EQ(writeFileBytes(dir.path + "x.wtb", file), 0);
    FileHeader read;
    // On success readHeader returns the size of the whole file, here 16 header bytes and 84 of
    // filler. A file too short for a header and a missing one both give 0.
    EXPECT_EQ(readHeader(dir.path, "x.wtb", read), 100);
    EXPECT_EQ(read.century, 20);
    EXPECT_EQ(read.year, 1);
    EXPECT_EQ(read.month, 5);
    EXPECT_EQ(read.day, 3);
    EXPECT_EQ(read.game_count, 0x01020304u);
    EXPECT_EQ(read.name_count, 0x0506);
    EXPECT_EQ(read.games_year, 1997);

    file.resize(15);
    ASSERT_EQ(writeFileBytes(dir.path + "x.wtb", file), 0);
    EXPECT_EQ(readHeader(dir.path, "x.wtb", read), 0);
    EXPECT_EQ(readHeader(dir.path, "missing.wtb", read), 0);
    EXPECT_EQ(wthorPath("/a/b", "wthor.trn"), "/a/b/wthor.trn");
    EXPECT_EQ(wthorPath("/a/b/", "wthor.trn"), "/a/b/wthor.trn");
}

TEST(WthorNames, ConvertsCodePage1252ToUtf8)
{
    EXPECT_EQ(cp1252ToUtf8("M\xFCller"), "M\xC3\xBCller");
    // Bytes 0x80 and 0x9C are the euro sign and the oe ligature in code page 1252 but control
    // codes in Latin-1, so copying byte values to code points would fail here. 0x81 is unassigned
    // and becomes the replacement character U+FFFD.
    EXPECT_EQ(cp1252ToUtf8("\x80 \x9C"), "\xE2\x82\xAC \xC5\x93");
    EXPECT_EQ(cp1252ToUtf8("\x81"), "\xEF\xBF\xBD");
    EXPECT_EQ(cp1252ToUtf8("plain"), "plain");
}

TEST(WthorCollection, OpensAndLoadsTheSelectedYears)
{
    TempDir dir;
    writeFixture(dir.path, {{1985, {recordOf("f5d6", 20), recordOf("f5f6", 20)}},
                            {1986, {recordOf("f5f4", 20)}},
                            {1987, {recordOf("f5d6", 20)}}});
    // 1986 claims two games but holds one.
    ASSERT_EQ(writeFileBytes(dir.path + yearFileName(1986), yearFileBytes(yearHeader(1986, 2), {recordOf("f5f4", 20)})), 0);
    SelectionState state;
    ASSERT_EQ(openCollection(dir.path, state), 0);
    ASSERT_EQ(state.year_count, 3);
    EXPECT_EQ(state.players.count, 5);

    std::vector<int> heard;
    // The callback is heard twice for each selected year, also for one that ends up skipped.
    // Likewise years_taken counts 1986 although none of its games remain.
    EXPECT_EQ(loadSelectedYears(dir.path, state, 20, [&](int year, int) { heard.push_back(year); }), 0);
    EXPECT_EQ(heard, std::vector<int>({1985, 1985, 1986, 1986, 1987, 1987}));
    EXPECT_EQ(state.years_taken, 3);
    EXPECT_EQ(gameCount(state.games), 3);  // 1985's two and 1987's; the cut 1986 skipped
    ASSERT_EQ(state.skipped.size(), 1u);
    EXPECT_EQ(state.skipped[0].file, "wth_1986.wtb");
    EXPECT_EQ(state.skipped[0].reason, SkipReason::UNREADABLE);

    // With 1985 and 1986 deselected only 1987 loads. One game, not four, shows that each load
    // starts from an empty selection.
    state.years[0].selected = 0;
    state.years[1].selected = 0;
    EXPECT_EQ(loadSelectedYears(dir.path, state, 20), 0);
    EXPECT_EQ(state.years_taken, 1);
    EXPECT_EQ(gameCount(state.games), 1);

    std::filesystem::remove(dir.path + "wthor.jou");
    // The state still holds the years of the earlier successful open; a failed open has to clear
    // them.
    EXPECT_EQ(openCollection(dir.path, state), 9);
    EXPECT_EQ(state.year_count, 0);
}

TEST(WthorCollection, AYearFileLabelledWithAnotherYearIsSkippedAndTheRestLoad)
{
    TempDir dir;
    writeFixture(dir.path, {{1985, {recordOf("f5d6", 20)}}, {1990, {}}, {1997, {recordOf("f5f6", 20)}}});
    ASSERT_EQ(writeFileBytes(dir.path + yearFileName(1990), yearFileBytes(yearHeader(1991, 1), {recordOf("f5f4", 20)})), 0);
    SelectionState state;
    ASSERT_EQ(openCollection(dir.path, state), 0);
    std::vector<int> heard;
    EXPECT_EQ(loadSelectedYears(dir.path, state, 20, [&](int year, int) { heard.push_back(year); }), 0);
    EXPECT_EQ(heard, std::vector<int>({1985, 1985, 1990, 1990, 1997, 1997}));
    EXPECT_EQ(gameCount(state.games), 2);
    ASSERT_EQ(state.skipped.size(), 1u);
    EXPECT_EQ(state.skipped[0].file, "wth_1990.wtb");
    // The year found in the header is reported along with the file name, so the mismatch can be
    // explained to the user.
    EXPECT_EQ(state.skipped[0].header_year, 1991);
    EXPECT_EQ(state.skipped[0].reason, SkipReason::OTHER_YEAR);

    // Read on its own the file is still refused.
    GameSelection alone;
    resetSelection(alone, 20);
    EXPECT_EQ(loadYear(dir.path, 1990, alone, GameFilter{}), 9);
    EXPECT_EQ(gameCount(alone), 0);
}

// A year file cut anywhere (in its header, in a record, after whole
// records) is skipped whole, named, and the years around it load.
TEST(WthorCollection, ACutYearBetweenTwoGoodOnesIsSkippedAndTheOthersLoad)
{
    TempDir dir;
    writeFixture(dir.path, {{1985, {recordOf("f5d6", 20), recordOf("f5f6", 20)}},
                            {1986, {}},
                            {1987, {recordOf("f5f4", 20)}}});
    const std::vector<std::uint8_t> whole = yearFileBytes(yearHeader(1986, 3), {recordOf("f5d6", 20), recordOf("f5f6", 20),
                                                                   recordOf("f5f4", 20)});
    // The cuts fall inside the header, 30 bytes into the second record, and after two whole
    // records where the header claims three. In the last two cases complete games have already
    // been read when the failure is noticed.
    for (const std::size_t cut : {std::size_t(10), std::size_t(16 + 68 + 30), std::size_t(16 + 2 * 68)}) {
        SCOPED_TRACE(cut);
        ASSERT_EQ(writeFileBytes(dir.path + yearFileName(1986), {whole.begin(), whole.begin() + std::ptrdiff_t(cut)}), 0);
        SelectionState state;
        ASSERT_EQ(openCollection(dir.path, state), 0);
        EXPECT_EQ(loadSelectedYears(dir.path, state, 20), 0);
        EXPECT_EQ(gameCount(state.games), 3);
        // The total alone could hide a stray game of the cut year in place of a good one, so each
        // header is checked as well.
        for (int i = 0; i < gameCount(state.games); ++i)
            EXPECT_NE(gameHeader(state.games.games[i]).year, 1986);
        ASSERT_EQ(state.skipped.size(), 1u);
        EXPECT_EQ(state.skipped[0].file, "wth_1986.wtb");
        EXPECT_EQ(state.skipped[0].reason, SkipReason::UNREADABLE);
    }
}

TEST(WthorCollection, FindsFilesSpelledInAnotherCase)
{
    // The federation publishes WTHOR.TRN, WTHOR.JOU and WTH_1985.wtb.
    TempDir dir;
    writeFixture(dir.path, {{1985, {recordOf("f5d6", 20), recordOf("f5f6", 20)}}, {1997, {}}});
    for (const auto& [from, to] : {std::pair{"wthor.trn", "WTHOR.TRN"}, std::pair{"wthor.jou", "WTHOR.JOU"},
                                   std::pair{"wth_1985.wtb", "WTH_1985.wtb"},
                                   std::pair{"wth_1997.wtb", "WTH_1997.WTB"}})
        std::filesystem::rename(dir.path + from, dir.path + to);
    SelectionState state;
    ASSERT_EQ(openCollection(dir.path, state), 0);
    ASSERT_EQ(state.year_count, 2);
    EXPECT_EQ(state.years[0].year, 1985);
    EXPECT_EQ(state.years[1].year, 1997);
    EXPECT_EQ(tableName(state.players, 1), "Alpha");
    EXPECT_EQ(loadSelectedYears(dir.path, state, 20), 0);
    EXPECT_EQ(gameCount(state.games), 2);
    FileHeader header;
    // The returned size is that of the renamed file, found through the lower-case name.
    EXPECT_EQ(readHeader(dir.path, "wthor.jou", header), 16 + 5 * PLAYER_RECORD_SIZE);

    // The exact spelling wins over another case.
    writeFixture(dir.path, {{1985, {recordOf("f5d6", 20)}}});
    EXPECT_EQ(loadSelectedYears(dir.path, state, 20), 0);
    EXPECT_EQ(gameCount(state.games), 1);
}

}  // namespace
