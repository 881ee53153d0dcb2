// The table of best results: ranking of a new result, packing of the
// stored 44-byte records, names cut at a character.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/options.h"
#include "game/score_table.h"

namespace {

ScoreEntry entry(const char* name, int level, int discs)
{
    ScoreEntry e{};
    setScoreEntry(e, name, level, discs, "18/12/2026");
    return e;
}

ScoreTable tableOf(std::initializer_list<ScoreEntry> entries)
{
    ScoreTable table{};
    std::size_t i = 0;
    for (const ScoreEntry& e : entries)
        table[i++] = e;
    return table;
}

std::string names(const ScoreTable& table)
{
    std::string text;
    for (const ScoreEntry& e : table)
        text += (inUse(e) ? e.name : std::string("-")) + " ";
    return text;
}

}  // namespace

struct RankCase {
    int level;
    int discs;
    int place;
};

class NewResult : public ::testing::TestWithParam<RankCase> {};

// The table: 40 at level 2, 24 at level 2 (both rank 40), 38 at level 4.
TEST_P(NewResult, TakesItsPlaceByRankThenLevelThenAge)
{
    ScoreTable table = tableOf({entry("a", 2, 40), entry("b", 2, 24), entry("c", 4, 38)});
    const RankCase& c = GetParam();
    const int place = makeRoomForResult(table, c.discs, c.level);
    EXPECT_EQ(place, c.place);
    EXPECT_FALSE(inUse(table[place]));
    EXPECT_EQ(scoreCount(table), 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, NewResult,
                         ::testing::Values(RankCase{2, 41, 0},   // a higher rank goes first
                                           RankCase{2, 40, 2},   // same rank, same level: after the older
                                           RankCase{3, 24, 0},   // same rank, higher level than a and b
                                           RankCase{1, 40, 2},   // same rank, lower level: below
                                           RankCase{4, 39, 2},   // between rank 40 and 38
                                           RankCase{4, 32, 3},   // a draw ranks 32
                                           RankCase{0, 2, 0}));  // 2 discs rank 62

TEST(ScoreTable, AFullTableOfBetterResultsTakesNoNewOne)
{
    ScoreTable table = tableOf({entry("a", 1, 60), entry("b", 1, 59), entry("c", 1, 58), entry("d", 1, 57),
                                entry("e", 1, 56), entry("f", 1, 55)});
    const ScoreTable before = table;
    EXPECT_EQ(makeRoomForResult(table, 50, 1), -1);
    EXPECT_EQ(std::memcmp(&table, &before, sizeof table), 0);
    // A better one pushes the last entry off.
    EXPECT_EQ(makeRoomForResult(table, 58, 2), 2);
    EXPECT_EQ(names(table), "a b - c d e ");
}

TEST(ScoreTable, RecordsPackToTheirStoredBytes)
{
    const ScoreEntry e = entry("Anne", 3, 41);
    const std::vector<std::uint8_t> bytes = packScoreEntry(e);
    ASSERT_EQ(bytes.size(), 44u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data())), "Anne");
    EXPECT_EQ(bytes[4], 0);
    EXPECT_EQ(bytes[30], 3);
    EXPECT_EQ(bytes[31], 41);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + 32)), "18/12/2026");

    ScoreEntry back{};
    ASSERT_TRUE(unpackScoreEntry(bytes, back));
    EXPECT_EQ(std::memcmp(&back, &e, sizeof e), 0);
    EXPECT_FALSE(unpackScoreEntry(std::vector<std::uint8_t>(40, 'x'), back));
    // Fields filled to their ends still read as terminated texts.
    std::vector<std::uint8_t> filled(44, 'x');
    filled[30] = 2;
    filled[31] = 40;
    ASSERT_TRUE(unpackScoreEntry(filled, back));
    EXPECT_EQ(std::strlen(back.name), 29u);
    EXPECT_EQ(std::strlen(back.date), 11u);
}

// A damaged store may hold any byte as the level or the disc count: a
// record no game can have made (a count outside 0..64, a level past the
// last) is refused, not shown as "-128 - 192".
TEST(ScoreTable, ImpossibleCountsAndLevelsAreRefused)
{
    const struct {
        int level, discs;
        bool kept;
    } cases[] = {
        {0, 0, true}, {LEVEL_COUNT - 1, 64, true}, {4, 33, true}, {2, -1, false}, {2, 65, false},
        {2, -128, false}, {2, 127, false}, {LEVEL_COUNT, 40, false}, {255, 40, false},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> bytes = packScoreEntry(entry("Anne", 3, 41));
        bytes[30] = static_cast<std::uint8_t>(c.level);
        bytes[31] = static_cast<std::uint8_t>(c.discs);
        ScoreEntry back{};
        EXPECT_EQ(unpackScoreEntry(bytes, back), c.kept) << c.level << " " << c.discs;
    }
}

TEST(ScoreTable, NameIsCutAtACharacterAndALongDateIsDropped)
{
    ScoreEntry e{};
    setScoreEntry(e, std::string(40, 'n'), 1, 40, "2026-12-18");
    EXPECT_EQ(std::string(e.name), std::string(29, 'n'));
    EXPECT_EQ(std::string(e.date), "2026-12-18");
    // 28 ASCII bytes then a two-byte letter: the letter would end at byte 30.
    setScoreEntry(e, std::string(28, 'n') + "\xC3\xA9t\xC3\xA9", 1, 40, "18 December 2026");
    EXPECT_EQ(std::string(e.name), std::string(28, 'n'));
    EXPECT_EQ(std::string(e.date), "");
}

TEST(ScoreTable, RenamingAnEntryFromItsOwnFieldsKeepsItsDate)
{
    ScoreEntry e{};
    setScoreEntry(e, "X", 2, 40, "2026-12-18");
    setScoreEntry(e, "Anne", e.level, e.discs, e.date);
    EXPECT_EQ(std::string(e.name), "Anne");
    EXPECT_EQ(std::string(e.date), "2026-12-18");
    setScoreEntry(e, e.name, e.level, e.discs, e.date);
    EXPECT_EQ(std::string(e.name), "Anne");
}
