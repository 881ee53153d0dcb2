/*
 * Runs the show and listing forms of the game command and checks their exit status and printed
 * text. Calls go through one wrapper into the command runner, which hands back an Outcome with the
 * status and the output. Good input is the sample fixture, while refused input is made from it as
 * altered copies in the temporary directory, which the test removes at its end. The tests expect
 * status 0 for success, 1 for a refused file and 2 for wrong usage.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "command_runner.h"

namespace {

Outcome runGameWith(std::vector<std::string> words) { return runCommand("game", std::move(words)); }

// Found from this source file's own path: up from tests/tools to tests, then down to
// game/fixtures.
const std::string SAMPLE = (std::filesystem::path(__FILE__).parent_path().parent_path() / "game" / "fixtures" / "sample.rev").string();

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A copy of the sample with one byte changed, or cut short.
std::string damagedCopy(const char* name, std::size_t keep, std::size_t changed)
{
    std::ifstream in(SAMPLE, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    bytes.resize(keep);
    // An index past the kept length flips nothing, which is how a caller gets a copy that is cut
    // and otherwise unchanged: keep 2970 with changed 9999.
    if (changed < bytes.size())
        bytes[changed] ^= 1;
    const auto path = std::filesystem::temp_directory_path() / name;
    // The unnamed stream ends with this statement, so the file is flushed and closed before a
    // command opens it.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

TEST(GameCommand, ShowsTheGameAsLoaded)
{
    const Outcome json = runGameWith({"show", SAMPLE, "--json"});
    ASSERT_EQ(json.status, 0);
    EXPECT_EQ(json.out.find('\n'), json.out.size() - 1) << "one JSON object on one line";
    for (const char* field : {"\"title\":\"Sample game\"", "\"move_count\":8", "\"level\":4", "\"handicap\":-2",
                              "\"first_to_move\":2", "\"computer_colour\":1", "\"side_to_move\":2",
                              "\"time_allowed\":15000", "\"exact_depth\":18", "\"wld_depth\":20",
                              "\"midgame_depth\":10", "\"game_over\":0",
                              "\"entries\":[{\"index\":0,\"square\":51,\"name\":\"F5\",\"colour\":2",
                              "\"taken_back\":true", "\"value\":3,\"kind\":0,\"reply\":30"})
        EXPECT_TRUE(contains(json.out, field)) << field << "\n" << json.out;

    const Outcome text = runGameWith({"show", SAMPLE});
    ASSERT_EQ(text.status, 0);
    EXPECT_TRUE(contains(text.out, "  2 white D6  time 17  depth 5")) << text.out;
    EXPECT_TRUE(contains(text.out, "  4 . . x x o o . .")) << text.out;
}

TEST(GameCommand, RefusedFilesExitWithTheirCode)
{
    // At 2971 bytes the flipped bit is what gets refused, with error 8; a copy one byte shorter is
    // refused with error 2 instead.
    const std::string changed = damagedCopy("marzel-game-command-changed.rev", 2971, 700);
    const Outcome damaged = runGameWith({"show", changed, "--json"});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_TRUE(contains(damaged.out, "{\"error\":8,\"message\":")) << damaged.out;
    EXPECT_EQ(runGameWith({"listing", changed}).status, 1);

    const std::string cut = damagedCopy("marzel-game-command-short.rev", 2970, 9999);
    const Outcome shortFile = runGameWith({"show", cut, "--json"});
    EXPECT_EQ(shortFile.status, 1);
    EXPECT_TRUE(contains(shortFile.out, "{\"error\":2,")) << shortFile.out;

    std::filesystem::remove(changed);
    std::filesystem::remove(cut);
}

TEST(GameCommand, WritesTheListing)
{
    const Outcome plain = runGameWith({"listing", SAMPLE});
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(plain.out.substr(0, 2), "\r\n");
    EXPECT_TRUE(contains(plain.out, "\r\nSample game\r\nFri Dec 18 14:22:36 2026\r\n")) << plain.out;
    // The move that show prints with time 17 and depth 5 appears here with 1 and 5.
    EXPECT_TRUE(contains(plain.out, "\r\n 2   White   D6      1    5     3    3  \r\n")) << plain.out;
    EXPECT_TRUE(contains(plain.out, "F5D6C3D3C4F4F6F3\r\n")) << plain.out;

    const Outcome candidates = runGameWith({"listing", SAMPLE, "--candidates"});
    EXPECT_TRUE(contains(candidates.out, "           * D6 ")) << candidates.out;
}

TEST(GameCommand, UsageErrors)
{
    EXPECT_EQ(runGameWith({"show"}).status, 2);
    EXPECT_EQ(runGameWith({"inspect", SAMPLE}).status, 2);
    EXPECT_EQ(runGameWith({"show", SAMPLE, "extra"}).status, 2);
    EXPECT_EQ(runGameWith({"listing", SAMPLE, "--strings", "/no/such/table.txt"}).status, 2);
}

}  // namespace
