#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/library_source.h"
#include "tools/cli/cli.h"
#include "tools/command_runner.h"

namespace {

Outcome runLibraryWith(std::vector<std::string> words) { return runCommand("library", std::move(words)); }

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LibraryCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() / ("marzel-library-cli-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string write(const char* name, const std::string& text)
    {
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }

    std::filesystem::path dir;
};

TEST_F(LibraryCommand, BuildDumpAndBuildAgainGiveTheSameFile)
{
    const std::string source = write("source.txt", "date 20 26 12 18\n: f5~7\nf5 d6 : c3 c5\nd3 > 3\nf5 : d6\n");
    const std::string lib = (dir / "Marzel.lib").string();
    const Outcome built = runLibraryWith({"build", source, "-o", lib});
    ASSERT_EQ(built.status, 0) << built.err;
    EXPECT_EQ(built.out, lib + ": 60 bytes, 3 positions answered, 1 redirects, 9 records\n");

    const Outcome dumped = runLibraryWith({"dump", lib});
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    EXPECT_EQ(dumped.err, "");
    EXPECT_NE(dumped.out.find("\nentry_count 3\n"), std::string::npos) << dumped.out;
    EXPECT_NE(dumped.out.find("\n: f5~7\nf5 d6 : c3 c5\n"), std::string::npos) << dumped.out;
    const std::string again = (dir / "again.lib").string();
    ASSERT_EQ(runLibraryWith({"build", write("dump.txt", dumped.out), "-o", again}).status, 0);
    EXPECT_EQ(readFile(lib), readFile(again));

    const Outcome json = runLibraryWith({"build", source, "-o", lib, "--json"});
    EXPECT_EQ(json.out, "{\"file\":\"" + lib + "\",\"bytes\":60,\"answered\":3,\"redirects\":1,\"records\":9}\n");
}

TEST_F(LibraryCommand, RefusalsLeaveTheOldFileAlone)
{
    const std::string lib = write("Marzel.lib", "old");
    const Outcome bad = runLibraryWith({"build", write("bad.txt", ": f5\nf5 d6 : d3\n"), "-o", lib});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("line 2: 'd3' is not a legal move there"), std::string::npos) << bad.err;
    EXPECT_EQ(readFile(lib), "old");

    const Outcome dump = runLibraryWith({"dump", lib});
    EXPECT_EQ(dump.status, 1);
    EXPECT_NE(dump.err.find("shorter than the 33-byte header"), std::string::npos);
    EXPECT_EQ(runLibraryWith({"dump", (dir / "missing.lib").string()}).status, 1);

    const std::vector<std::vector<std::string>> usage = {
        {}, {"make"}, {"build", "x.txt"}, {"build", "-o", lib}, {"dump"}, {"build", "a", "b", "-o", lib},
        {"generate", "--plies", "1"}, {"generate", "--level", "5"}, {"generate", "--date", "2026-13-01"},
        {"generate", "--date", "2026-02-30"}, {"generate", "--date", "2025-02-29"}, {"generate", "--date", "2026-04-31"},
        {"generate", "--date", "1900-02-29"},
    };
    for (const auto& words : usage)
        EXPECT_EQ(runLibraryWith(words).status, cli::EXIT_USAGE) << (words.empty() ? "" : words[0]);
}

TEST_F(LibraryCommand, AnalyseAnswersFromTheLibraryInTheCurrentDirectory)
{
    const std::string source = write("source.txt", ": f5\nf5 d6 : c3\nf5 : d6\nf5 d6 c3 : d3\n");
    ASSERT_EQ(runLibraryWith({"build", source, "-o", (dir / "Marzel.lib").string()}).status, 0);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    const Outcome analysed = runCommand("analyse", {"--level", "4", "--moves", "f5d6c3", "--json"});
    std::filesystem::current_path(previous);
    EXPECT_EQ(analysed.status, 0);
    EXPECT_EQ(analysed.out.rfind("{\"move\":\"D3\",\"search_depth\":1,", 0), 0u) << analysed.out;
    EXPECT_NE(analysed.out.find("\"kind\":5"), std::string::npos) << analysed.out;
}

TEST_F(LibraryCommand, GenerateWritesASourceTheBuilderAccepts)
{
    const Outcome generated = runLibraryWith({"generate", "--plies", "2", "--jobs", "2", "--date", "2026-12-18"});
    ASSERT_EQ(generated.status, 0) << generated.err;
    const std::string& text = generated.out;
    EXPECT_NE(text.find("date 20 26 12 18\n"), std::string::npos);
    EXPECT_NE(text.find("\n: f5~7 "), std::string::npos) << text;  // the four first moves score the same
    EXPECT_NE(text.find("\nd3 > 3\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nf5 d6 c3 d3 c4 f4 "), std::string::npos) << text;  // named lines followed
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(buildLibrary(text, true, bytes, error)) << error;

    // A named line's move the engine scores clearly worse is never one of the
    // first two answers, the ones variety 2 draws from.
    const std::regex note(R"(# note: after '([a-h1-8 ]*)' the engine answers [a-h][1-8] \((-?\d+)\); )"
                          R"(the named line's ([a-h][1-8]) \((-?\d+)\))");
    int worse = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), note), end; it != end; ++it) {
        const std::smatch& m = *it;
        if (std::stoi(m[4]) >= std::stoi(m[2]) - 1)
            continue;
        ++worse;
        const std::size_t at = text.find("\n" + m[1].str() + ": ");
        ASSERT_NE(at, std::string::npos) << m[1];
        std::istringstream answers(text.substr(at + m[1].length() + 3, text.find('#', at) - at - m[1].length() - 3));
        std::string first, second;
        answers >> first >> second;
        EXPECT_NE(first.substr(0, 2), m[3].str()) << m[0];
        EXPECT_NE(second.substr(0, 2), m[3].str()) << m[0];
    }
    EXPECT_GT(worse, 0) << text;  // the named lines hold such moves at this depth
}

}  // namespace
