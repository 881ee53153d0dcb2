// The companion's command table: one row per command, declared once.
#include "tools/cli/cli.h"

#include <array>

namespace cli {

namespace {

// Rows are positional, so a command without options still writes both empty strings before its run
// function. Judging by the usage texts, the fifth string names the options followed by a value and
// the sixth those that stand alone. In game, wthor and library an option carries its action and a
// colon, as in tree:--sort, because it belongs to one action only. The usage text repeats the
// options by hand, so a new option has to be added in both places. --json stands in usage texts
// but in neither option string of any row. The array takes its length from the rows.
constexpr std::array COMMANDS = {
    Command{"help", "help [COMMAND]", "show the commands or one command's usage", "", "", runHelp},
    Command{"analyse", "analyse --level L (--moves LIST | --board B --side X|O) [--threads N] [--json]",
            "the engine's report for a position: a move list from the start (f5d6c3, empty for the start) or 64 "
            "squares A1..H8 row by row (X black, O white, - empty) with the side to move",
            "--level --moves --board --side --threads", "", runAnalyse},
    Command{"selfplay", "selfplay --black L --white L [--threads N] [--json]",
            "a whole game between two levels: the moves, the final score and the time of each move",
            "--black --white --threads", "", runSelfplay},
    Command{"bench", "bench [--depth D] [--confidence C] [--plain] [--json] | bench --master [--depth D] [--confidence C] [--json]",
            "the level-4 search over the 20 fixed midgame positions: total node count (a signature of the "
            "search's behaviour) and nodes per second; --depth D searches every position at depth D (the study level: "
            "level 4's search without its schedule of depths), --plain searches at depth 10 "
            "without the transposition table and full width (the plain search's signature), --confidence sets the selective "
            "search's (0 full width); --master: the master level's search at depth D (10) without time limit",
            "--depth --confidence", "--plain --master", runBench},
    Command{"game",
            "game show FILE.rev [--json] | game listing FILE.rev [--candidates] [--strings TABLE] | game ggf FILE.rev "
            "| game from-ggf GAME.ggf -o FILE.rev",
            "a game file as the program loads it (show: header, settings, every entry with its analysis, the "
            "position, whose turn), its listing on standard output (texts from TABLE, by default the English "
            "string table), the game as a GGF record on standard output (ggf), or a game file written from a GGF "
            "record (from-ggf)",
            "listing:--strings from-ggf:-o", "listing:--candidates", runGame},
    Command{"perft", "perft N [--general] [--json]",
            "count the positions N plies from the start and time it (--general: the general rules)", "", "--general", runPerft},
    Command{"play", "play [--json]",
            "play a whole game in the terminal, each side taking its first legal move; board rows as X black, "
            "O white, - empty",
            "", "", runPlay},
    Command{"solve", "solve FILE [--threads N] [--json]",
            "solve every position of an endgame file exactly (one a line: 64 cells A1..H8 of X, O and -, the side "
            "to move, optionally the expected best difference), with move, value, time and nodes; a mismatch with "
            "the expected value or a malformed line makes the exit status 1; --threads: the solver's threads (1 to "
            "16, by default the machine's cores)",
            "--threads", "", runSolve},
    Command{"review", "review FILE.rev|GAME.ggf [--depth D] [--exact E] [--master] [--save OUT.rev] [--json]",
            "every move of a game: its value, the best move and its value, the loss in discs and the best line; "
            "the midgame search at depth D (10) before E empties (22), the exact solver from there; --master: the "
            "master level's search at depth D instead of the study level's (it needs Marzel.eval); --save saves the "
            "game with the review kept in its record",
            "--depth --exact --save", "--master", runReview},
    Command{"wthor", "wthor info DIR | wthor tree DIR [--moves f5d6c3] [--real|--theoretical] [--sort N] [--length L] [--json]",
            "a WTHOR collection: its files, dates and counts (info), or the opening tree's statistics for a line "
            "and its next moves (tree; sort 0 games, 1 wins, 2 mean, 3 value)",
            "tree:--moves tree:--sort tree:--length", "tree:--real tree:--theoretical", runWthor},
    Command{"library",
            "library build SOURCE -o FILE [--unchecked] [--json] | library dump FILE | library generate [--level 4|6] "
            "[--depth D] [--plies P] [--width K] [--margin M] [--jobs J] [--date YYYY-MM-DD] [--games WTHOR-DIR "
            "[--min-games N] [--game-plies G]]",
            "the opening library Marzel.lib: build it from its text source (checked: legal moves, true "
            "symmetries), print a library file as that source, or write the source with every answer chosen by "
            "the engine along the named lines, the opponent's best replies and the lines a WTHOR collection's "
            "games play at least N times in their first G plies",
            "build:-o generate:--level generate:--depth generate:--plies generate:--width generate:--margin "
            "generate:--jobs generate:--date generate:--games generate:--min-games generate:--game-plies",
            "build:--unchecked", runLibrary},
    Command{"nboard", "nboard [--threads N] [--move-time TENTHS] [--move-time-ms MS] [--confidence C] [--no-library]",
            "the engine as an NBoard protocol engine (version 2) on standard input and output; set depth N picks "
            "the level (1: 0, 2: 1, 4: 2, 6: 3, 10: 4, 11: 5 with the game's clock, 12: 6, 13 and up: the master "
            "level, at most N plies deep within its time per move, 2 seconds unless --move-time (or --move-time-ms, in milliseconds) says otherwise; --confidence: the selective search's at levels 4 to 6, 0 full width; --no-library: never the opening library)",
            "--threads --move-time --move-time-ms --confidence", "--no-library", runNboard},
};

}  // namespace

// The span views the constant table itself, which lives as long as the program, so callers may
// keep it or pointers to its rows. Rows come in the order they are written above, and a row added
// there appears here without any other change.
std::span<const Command> commands() { return COMMANDS; }

// Finds a row by its exact name: case counts and no abbreviation is accepted, so "solve" finds its
// row while "Solve" and "sol" find none. The result points into the constant table, so it stays
// valid for the whole run and the caller must not free it.
const Command* findCommand(std::string_view name)
{
    // The loop variable has to be a reference, since its address is returned; a copy would leave
    // the caller with a dangling pointer. The first match wins, so a second row with the same name
    // could never be reached. With so few rows a linear search is enough.
    for (const Command& command : COMMANDS)
        if (name == command.name)
            return &command;
    // An unknown name ends here, and so does an empty one, since no row has an empty name. Callers
    // must test for null before they use the row.
    return nullptr;
}

}  // namespace cli
