// The companion finds the master level's weights when started from another
// folder: beside itself, and where the Debian package puts them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "tools/cli/data_folders.h"

namespace {

namespace fs = std::filesystem;

TEST(DataFolders, TheProgramsFolderThenThePackagesDataFolder)
{
    // The second folder is found by going up from the program's folder: /usr/games gives /usr,
    // then /usr/lib/games/marzel. A bare name without a slash gives no folders at all.
    const struct {
        const char* program;
        std::vector<std::string> folders;
    } cases[] = {
        {"/usr/games/marzel-cli", {"/usr/games", "/usr/lib/games/marzel"}},
        {"/opt/Marzel/marzel-cli", {"/opt/Marzel", "/opt/lib/games/marzel"}},
        {"marzel-cli", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cli::dataFoldersOf(c.program), c.folders) << c.program;
}

// A status of -1 means that the shell could not be started or did not exit normally; output holds
// standard output and standard error mixed together.
struct CompanionRun {
    int status;
    std::string output;
};

// Runs the companion at `program` with `arguments` from the folder `from`.
CompanionRun runFrom(const fs::path& from, const fs::path& program, const std::string& arguments)
{
    // The quotes keep paths with spaces whole, while arguments stay unquoted so that the shell
    // splits them into words. With && the program runs only if the folder change worked, and a
    // relative program path would be looked up from the new folder.
    const std::string command = "cd '" + from.string() + "' && '" + program.string() + "' " + arguments + " 2>&1";
    CompanionRun result{-1, {}};
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[512];
    // A line longer than 511 characters arrives in several pieces, which appending joins again.
    // Reading to the end before pclose lets the program finish writing.
    while (std::fgets(buffer, sizeof buffer, pipe))
        result.output += buffer;
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Builds a throwaway tree shaped like an installed package, holding the program but no weights,
// plus an empty folder to start it from.
class CompanionElsewhere : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time apart; the removal that
        // follows clears what an earlier run with the same id may have left.
        root = fs::temp_directory_path() / ("marzel-data-folders-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "elsewhere");
        fs::create_directories(root / "usr/games");
        fs::copy_file(MARZEL_CLI, root / "usr/games/marzel-cli");
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
    // A depth-1 master bench: milliseconds, and it fails without the weights.
    const std::string bench = "bench --master --depth 1";
};

TEST_F(CompanionElsewhere, FindsTheWeightsBesideItselfAndInThePackagesFolder)
{
    const fs::path built = fs::path(MARZEL_CLI);
    // Checked first because the run beside the weights and the later copy both depend on this
    // file.
    ASSERT_TRUE(fs::exists(built.parent_path() / "Marzel.eval"));
    const CompanionRun beside = runFrom(root / "elsewhere", built, bench);
    EXPECT_EQ(beside.status, 0) << beside.output;
    EXPECT_NE(beside.output.find("signature"), std::string::npos) << beside.output;

    const fs::path packaged = root / "usr/games/marzel-cli";
    // Neither the working folder, the program's folder nor the package folder holds weights yet,
    // so this run has to fail; it must come before the copy below.
    const CompanionRun without = runFrom(root / "elsewhere", packaged, bench);
    EXPECT_EQ(without.status, 1);
    EXPECT_NE(without.output.find("Marzel.eval is neither in the current folder nor beside the program"),
              std::string::npos)
        << without.output;

    fs::create_directories(root / "usr/lib/games/marzel");
    fs::copy_file(built.parent_path() / "Marzel.eval", root / "usr/lib/games/marzel/Marzel.eval");
    const CompanionRun installed = runFrom(root / "elsewhere", packaged, bench);
    EXPECT_EQ(installed.status, 0) << installed.output;
    // Cuts out the text from the first colon up to " nodes", so "a: 12 nodes, 3 ms" gives ": 12"
    // and whatever follows the count cannot upset the comparison. When either mark is missing or
    // they come in the wrong order, the whole text is returned.
    const auto signature = [](const std::string& text) {
        const std::size_t from = text.find(':'), to = text.find(" nodes");
        return from < to && to != std::string::npos ? text.substr(from, to - from) : text;
    };
    EXPECT_EQ(signature(installed.output), signature(beside.output));
}

// A damaged file where it is found is named, not passed over in silence.
TEST_F(CompanionElsewhere, ADamagedFileIsNamed)
{
    fs::create_directories(root / "usr/lib/games/marzel");
    FILE* file = std::fopen((root / "usr/lib/games/marzel/Marzel.eval").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("not weights", file);
    // Closing flushes the text to disk before the child process opens the file.
    std::fclose(file);
    const CompanionRun damaged = runFrom(root / "elsewhere", root / "usr/games/marzel-cli", bench);
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.output.find("is damaged"), std::string::npos) << damaged.output;
    EXPECT_NE(damaged.output.find("usr/lib/games/marzel/Marzel.eval"), std::string::npos) << damaged.output;
}

}  // namespace
