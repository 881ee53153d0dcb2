// Every reader of the program's files, and of the companion's inputs, tried
// on what is not a regular file: each refuses with its own code at once and
// none hangs (each try runs in a child under a one-second watchdog).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <unistd.h>

#include "board/position.h"
#include "command_runner.h"
#include "database/game_selection.h"
#include "database/wthor_fixture.h"
#include "database/wthor_games.h"
#include "database/wthor_header.h"
#include "database/wthor_names.h"
#include "database/wthor_years.h"
#include "engine/library.h"
#include "game/game_file.h"
#include "game/session.h"
#include "support/child_process.h"
#include "support/unusual_files.h"

namespace {

// Drops the captured output and keeps the exit status, so that a command can stand in the table
// beside the readers called directly.
int quietly(const char* command, std::vector<std::string> words)
{
    return runCommand(command, std::move(words)).status;
}

// One row of the table: a reader, the file it looks for and the codes expected of it. The codes
// are each reader's own, so 0 can mean a refusal in one row and success in another.
struct Reader {
    const char* what;
    const char* file;  // the name the reader looks for in the folder
    int refused;       // its answer for anything that is not a file it can read
    int short_file;    // its answer for a regular file of five bytes
    // A plain function pointer, so the lambdas in the table cannot capture; everything they need
    // comes through the folder and the full path, and each uses the one its reader takes.
    int (*read)(const std::string& folder, const std::string& path);
};

// Where a reader's result is not itself a small code, the lambda folds it into 0 or 1. The year
// list expects 1 for a short regular file, which it still counts as a year, but 0 for the other
// kinds. For the string table, none.rev is never created, so the command fails either way, and the
// codes 2 and 1 tell a refused table from a later failure.
const Reader READERS[] = {
    {"game file", "partie.rev", 2, 2, [](const std::string&, const std::string& path) {
         newGame();
         return readGame(path.c_str());
     }},
    {"library", "Marzel.lib", 1, 1, [](const std::string& folder, const std::string&) {
         return ::chdir(folder.c_str()) == 0 && loadLibrarySection(BLACK) ? 0 : 1;
     }},
    {"tournaments", "wthor.trn", 0, 0, [](const std::string& folder, const std::string&) {
         TournamentTable table;
         return readTournaments(folder, table);
     }},
    {"players", "wthor.jou", 0, 0, [](const std::string& folder, const std::string&) {
         PlayerTable table;
         return readPlayers(folder, table);
     }},
    {"name file header", "wthor.jou", 0, 0, [](const std::string& folder, const std::string&) {
         FileHeader header;
         return readHeader(folder, "wthor.jou", header) == 0 ? 0 : 1;
     }},
    {"year list", "wth_1990.wtb", 0, 1, [](const std::string& folder, const std::string&) {
         YearEntry years[MAX_YEARS];
         return scanYears(folder, years);
     }},
    {"year file", "wth_1990.wtb", 9, 9, [](const std::string& folder, const std::string&) {
         GameSelection selection;
         resetSelection(selection, 20);
         return loadYear(folder, 1990, selection, GameFilter{});
     }},
    {"FFO positions (solve)", "positions.txt", 1, 1, [](const std::string&, const std::string& path) {
         return quietly("solve", {path});
     }},
    {"string table (game listing)", "strings.txt", 2, 1, [](const std::string& folder, const std::string& path) {
         return quietly("game", {"listing", folder + "none.rev", "--strings", path});
     }},
    {"GGF record (game from-ggf)", "game.ggf", 1, 1, [](const std::string& folder, const std::string& path) {
         return quietly("game", {"from-ggf", path, "-o", folder + "out.rev"});
     }},
    {"library source (library build)", "library.txt", 1, 1, [](const std::string& folder, const std::string& path) {
         return quietly("library", {"build", path, "-o", folder + "out.lib"});
     }},
    {"library file (library dump)", "Marzel.lib", 1, 1, [](const std::string&, const std::string& path) {
         return quietly("library", {"dump", path});
     }},
};

}  // namespace

TEST(SpecialInputs, EveryReaderRefusesWhatIsNotARegularFileWithoutHanging)
{
    for (const Reader& reader : READERS)
        for (const SpecialFile kind : SPECIAL_FILES) {
            SCOPED_TRACE(std::string(reader.what) + " given a " + specialFileName(kind));
            // A new folder for every pair: several rows use the same file name, and some commands
            // are given an output path there.
            TempDir folder;
            const std::string path = folder.path + reader.file;
            ASSERT_TRUE(makeSpecialFile(path, kind));
            // The child also keeps side effects away from the next try: the library row changes
            // the working directory, and other rows change the current game.
            const std::optional<int> code = runInChild([&] {
                // Root can read a file whatever its permissions, so the child gives up root first.
                // If it cannot, 99 matches no code in the table and the try fails visibly.
                if (kind == SpecialFile::UNREADABLE && !dropRootInChild())
                    return 99;
                return reader.read(folder.path, path);
            });
            // A missing code ends the whole test, while a wrong code below is recorded and the
            // loop goes on.
            ASSERT_TRUE(code.has_value()) << "the reader hung or crashed";
            EXPECT_EQ(*code, kind == SpecialFile::SHORT_REGULAR ? reader.short_file : reader.refused);
        }
}
