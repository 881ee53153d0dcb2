/*
 * Runs the wthor command on a small collection of game files that each test writes afresh. The
 * tree tests follow opening moves through three known games and check counts, scores and symmetry;
 * the info tests check what is reported for sound, mislabelled and damaged files. A test that
 * needs a bad file writes it over or beside the good ones before it runs the command. The last
 * test separates usage errors from folders that cannot be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/wthor_fixture.h"
#include "database/wthor_names.h"
#include "database/wthor_years.h"
#include "command_runner.h"

namespace {

Outcome runWthorWith(std::vector<std::string> words) { return runCommand("wthor", std::move(words)); }

struct Collection {
    TempDir dir;
    Collection()
    {
        // Two games share F5 D6 and then part at C3 and C5, with scores 40 and 24; the third
        // answers F5 with F6 and scores 30. The year 1997 has a file but no games.
        writeFixture(dir.path, {{1985,
                                 {gameRecord(0, 1, 2, 40, 40, extendLine("f5d6c3", 30)),
                                  gameRecord(0, 1, 2, 24, 24, extendLine("f5d6c5", 30)),
                                  gameRecord(0, 1, 2, 30, 30, extendLine("f5f6e6", 30))}},
                                {1997, {}}});
    }
};

TEST(WthorCommand, TreePrintsTheNodeAndItsChildren)
{
    Collection c;
    const Outcome json = runWthorWith({"tree", c.dir.path, "--moves", "F5d6", "--real", "--json"});
    EXPECT_EQ(json.status, 0);
    // Two of the three games pass through F5 D6: one win and one loss give 50.0 %, and (40 + 24) /
    // 2 = 32.0. The child C3 has only the 40-disc game, worth 40 - 24 = +16. The bytes C2 B1 are
    // the plus-minus sign in UTF-8.
    EXPECT_EQ(json.out.rfind("{\"games\":3,\"matched\":2,\"node\":{\"move\":\"D6\",\"games\":2,"
                             "\"win_rate\":\"50.0 %\",\"mean\":\"32.0 \xC2\xB1 10.7\",\"value\":\"-16\","
                             "\"text\":\"D6\"},\"children\":[{\"move\":\"C3\",\"games\":1,"
                             "\"win_rate\":\"100.0 %\",\"mean\":\"40\",\"value\":\"+16\",\"text\":\"C3 ",
                             0),
              0u)
        << json.out;
    EXPECT_NE(json.out.find("{\"move\":\"C5\",\"games\":1,\"win_rate\":\"0.0 %\",\"mean\":\"24\""),
              std::string::npos)
        << json.out;

    // The stored games open with F5, but D3 is the same opening mirrored, so all three must be
    // found. The mirror that takes F5 to D3 takes D6 to C5, which is why C5 has 2 games.
    const Outcome text = runWthorWith({"tree", c.dir.path, "--moves", "d3", "--sort", "2"});
    EXPECT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("\nD3    3 "), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("\n  C5  2 "), std::string::npos) << text.out;
}

TEST(WthorCommand, InfoListsTheFilesAndFlagsAMislabelledYear)
{
    Collection c;
    FileHeader header = fixtureDate();
    header.games_year = 1991;
    // The file name says 1990 and the header 1991; the disagreement alone must make the entry
    // incomplete.
    ASSERT_EQ(writeFileBytes(c.dir.path + yearFileName(1990), yearFileBytes(header, {})), 0);
    const Outcome json = runWthorWith({"info", c.dir.path, "--json"});
    EXPECT_EQ(json.status, 0);
    EXPECT_NE(json.out.find("{\"file\":\"wthor.jou\",\"date\":\"2001-05-03\",\"players\":5,\"complete\":true}"),
              std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find("\"year\":1985,\"date\":\"2001-05-03\",\"games\":3,\"header_year\":1985,"
                            "\"complete\":true"),
              std::string::npos);
    EXPECT_NE(json.out.find("\"year\":1990,\"date\":\"2001-05-03\",\"games\":0,\"header_year\":1991,"
                            "\"complete\":false"),
              std::string::npos);
    // The years are 1985, 1990 and 1997. The mislabelled one is counted but does not make the
    // collection unusable.
    EXPECT_NE(json.out.find("{\"years\":3,\"games\":3,\"usable\":true}"), std::string::npos);
}

TEST(WthorCommand, TreeSkipsAMislabelledYearWithAWarningAndReadsTheRest)
{
    Collection c;
    FileHeader header = fixtureDate();
    header.games_year = 1991;
    ASSERT_EQ(writeFileBytes(c.dir.path + yearFileName(1980), yearFileBytes(header, {})), 0);
    const Outcome tree = runWthorWith({"tree", c.dir.path, "--json"});
    EXPECT_EQ(tree.status, 0);
    // The warning goes to standard error, so the JSON still starts at the first byte of the
    // output.
    EXPECT_EQ(tree.out.rfind("{\"games\":3,", 0), 0u) << tree.out;
    EXPECT_NE(tree.err.find("warning: wth_1980.wtb skipped: its header says its games are of 1991"),
              std::string::npos)
        << tree.err;
}

TEST(WthorCommand, InfoCallsACollectionUnusableWhenItsNameFilesCannotBeRead)
{
    FileHeader header = fixtureDate();
    header.name_count = 5;
    std::vector<std::uint8_t> short_players = nameFileBytes(header, PLAYER_RECORD_SIZE, {"a", "b", "c", "d", "e"});
    // The header still promises five names, but the last record is now one byte short.
    short_players.resize(short_players.size() - 1);
    // The player bytes are already built, so the header can be reused: the tournament file becomes
    // a bare header announcing no names.
    header.name_count = 0;
    const struct {
        const char* file;
        std::vector<std::uint8_t> bytes;
    } cases[] = {{"wthor.jou", short_players}, {"wthor.trn", headerBytes(header)}};
    for (const auto& k : cases) {
        // A fresh collection for each case, so that only one name file is bad at a time.
        Collection broken;
        ASSERT_EQ(writeFileBytes(broken.dir.path + k.file, k.bytes), 0);
        const Outcome json = runWthorWith({"info", broken.dir.path, "--json"});
        EXPECT_EQ(json.status, 1) << k.file;
        EXPECT_NE(json.out.find("\"usable\":false"), std::string::npos) << k.file << json.out;
    }
}

TEST(WthorCommand, BadArgumentsAndMissingFiles)
{
    Collection c;
    // Status 2 is for words that are wrong in themselves: a square played twice, half a square, a
    // square off the board, a number out of range, or two options that exclude each other. Status
    // 1 is for a well-formed command whose folder does not exist.
    const struct {
        std::vector<std::string> words;
        int status;
    } cases[] = {
        {{}, 2},
        {{"list", c.dir.path}, 2},
        {{"tree"}, 2},
        {{"tree", c.dir.path, "--moves", "f5f5"}, 2},
        {{"tree", c.dir.path, "--moves", "f5d"}, 2},
        {{"tree", c.dir.path, "--moves", "z9"}, 2},
        {{"tree", c.dir.path, "--sort", "4"}, 2},
        {{"tree", c.dir.path, "--length", "9"}, 2},
        {{"tree", c.dir.path, "--real", "--theoretical"}, 2},
        {{"tree", c.dir.path + "missing"}, 1},
        {{"info", c.dir.path + "missing"}, 1},
    };
    for (const auto& k : cases)
        EXPECT_EQ(runWthorWith(k.words).status, k.status) << (k.words.empty() ? "" : k.words[0]);
}

}  // namespace
