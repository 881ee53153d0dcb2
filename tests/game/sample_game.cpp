/*
 * Builds one fixed game in the global session and turns the session into text, so that two states
 * can be compared as strings. The set-up loads the ten moves first, since the times and analysis
 * are written onto the entries that loading fills, and only then takes two moves back. A test can
 * cut the analysis down to what a saved file keeps, then compare dumps from before and after. The
 * path helpers locate fixture files and provide a scratch directory.
 */
#include "game/sample_game.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/options.h"
#include "engine/report.h"
#include "game/session.h"

namespace {

struct Analysis {
    int entry;
    int depth;
    int played;  // index of the move played, -1 when it is not a candidate
    CandidateMove candidates[3];
    int count;
};

// The sample's squares: F5 51, D6 58, C3 30, D3 31, C4 39, F4 42, F6 60,
// F3 33, E6 59, E7 68. The played candidate's square and counts are the
// entry's own (set below).
const Analysis SAMPLE_ANALYSIS[] = {
    {0, 1, 0, {{51, 0, 0, 3, 0, 0, KIND_LIBRARY, 58, 3, nullptr}}, 1},
    {1, 5, 0,
     {{58, 0, 0xFE, 3, 0, 3, KIND_HEURISTIC, 30, 6, nullptr},
      {60, 3, 0x01, 3, 2, -2, KIND_HEURISTIC, 42, 5, nullptr},
      {42, 3, 0x01, 3, 2, NO_VALUE, KIND_HEURISTIC, 0, 0, nullptr}},
     3},
    {4, 8, 1,
     {{59, 5, 0x04, 7, 4, 0, KIND_WIN, 42, 4, nullptr}, {39, 0, 0x04, 7, 0, 12, KIND_EXACT, 42, 9, nullptr}},
     2},
    {6, 3, 0, {{60, 0, 0xFD, 9, 0, -400, KIND_HEURISTIC, 33, 7, nullptr}}, 1},
    {8, 20, 0, {{59, 0, 0x00, 6, 0, 0, KIND_DRAW, 68, 2, nullptr}}, 1},
    {9, 12, 0, {{68, 0, 0x02, 5, 0, -6, KIND_LOSS, 0, 0, nullptr}}, 1},
};

void addAnalysis(const Analysis& a)
{
    MoveRecord& entry = game.record[a.entry];
    resizeCandidates(entry, a.count);
    entry.search_depth = a.depth;
    entry.played_index = a.played;
    for (int k = 0; k < a.count; ++k)
        entry.candidates[k] = a.candidates[k];
    // Every row of the table names a played candidate, 0 or 1, and this indexing relies on it. The
    // zeros in the table's counts are overwritten here, so the candidate agrees with its entry.
    CandidateMove& played = entry.candidates[a.played];
    played.square = entry.square;
    played.discs_after = entry.discs;
    played.frontier_after = entry.frontier;
}

void setAllOptions()
{
    options.level = 4;
    options.exact_depth = 18;
    options.wld_depth = 20;
    options.midgame_depth = 10;
    // Flags alternate 1, 0, 1, 0 from index 0, so two neighbouring flags exchanged by a save or
    // load would show in the dump.
    for (int i = 0; i < OPTION_FLAG_COUNT; ++i)
        *optionFlag(options, i) = (i + 1) % 2;
    options.variety = 3;
}

void dumpCandidate(std::ostringstream& out, const CandidateMove& c)
{
    out << " [" << c.square << ' ' << c.discs_after << ' ' << c.order_class << ' ' << c.mobility << ' '
        << c.frontier_after << ' ' << c.value << ' ' << c.kind << ' ' << c.reply << ' ' << c.reply_info << ']';
}

void dumpEntry(std::ostringstream& out, int i, const MoveRecord& e)
{
    out << "entry " << i << ": " << e.search_depth << ' ' << e.colour << ' ' << e.square << ' ' << e.discs << ' '
        << e.frontier << ' ' << e.candidate_count << ' ' << e.played_index << ' ' << e.time_used << ' '
        << e.flip_count << " flips";
    // The cast prints a number; a uint8_t would go out as a character. The array is written whole,
    // past flip_count too, so stale flips show as a difference.
    for (std::uint8_t f : e.flips)
        out << ' ' << int(f);
    out << (e.candidates ? " list" : " none");
    for (int k = 0; e.candidates && k < e.candidate_count; ++k)
        dumpCandidate(out, e.candidates[k]);
    out << '\n';
}

}  // namespace

void setUpSampleGame()
{
    options = Options{};
    game.first_to_move = BLACK;
    loadMoveList(parsePastedMoves(SAMPLE_MOVES));
    std::strcpy(game.title, "Sample game");
    std::strcpy(game.date, SAMPLE_DATE);
    game.computer_colour = WHITE;
    game.two_players = 0;
    game.handicap = -2;
    game.opening = 3;
    game.time_allowed = 15000;
    setAllOptions();
    for (int i = 0; i < SAMPLE_PLAYED; ++i) {
        // Distinct times, 7 for entry 0 up to 97 for entry 9, so a misplaced one is noticed. Each
        // also goes onto its mover's clock.
        game.record[i].time_used = 10 * i + 7;
        game.clock[game.record[i].colour] += game.record[i].time_used;
    }
    for (const Analysis& a : SAMPLE_ANALYSIS)
        addAnalysis(a);
    for (int i = 0; i < SAMPLE_TAKEN_BACK; ++i)
        undoOne(false);
    // Ten moves less two leave move_count at 8, and entry 8, still in the record, holds the colour
    // due to move.
    game.side_to_move = game.record[game.move_count].colour;
}

void reduceToFileContents()
{
    for (int i = 0; i < RECORD_SIZE; ++i) {
        MoveRecord& entry = game.record[i];
        // Depth 0 marks an entry without analysis, which is left alone. The loop covers the whole
        // record, so taken-back entries are reduced as well.
        if (entry.search_depth <= 0)
            continue;
        // Copied out before resizeCandidates replaces the list. In the sample's entry 4 the played
        // move C4 is at index 1 of two, and ends as the only candidate at index 0.
        CandidateMove played{};
        if (entry.played_index >= 0)
            played = entry.candidates[entry.played_index];
        else
            played.value = NO_VALUE;
        played.square = entry.square;
        played.discs_after = entry.discs;
        played.frontier_after = entry.frontier;
        played.line = nullptr;
        resizeCandidates(entry, 1);
        entry.candidates[0] = played;
        entry.played_index = 0;
    }
}

std::string dumpSession()
{
    std::ostringstream out;
    out << "position";
    for (int cell : game.position)
        out << ' ' << cell;
    out << "\nside " << game.side_to_move << " moves " << game.move_count << " turn_start " << game.turn_start
        << " first " << game.first_to_move << " computer " << game.computer_colour << " delay " << options.move_delay
        << " in_progress " << game.in_progress << " over " << game.game_over << " two " << game.two_players
        << " saved " << game.saved << " version " << game.version_major << '.' << game.version_minor << "\ntitle '"
        << game.title << "' date '" << game.date << "'\nclock " << game.clock[0] << ' ' << game.clock[1] << ' '
        << game.clock[2] << " allowed " << game.time_allowed << " hint " << game.hint_square << " opening "
        << game.opening << " handicap " << game.handicap << "\npaths " << game.rev_path << ' ' << game.lst_path
        << "\nlevel " << options.level << " depths " << options.exact_depth << ' ' << options.wld_depth << ' '
        << options.midgame_depth << " flags";
    for (int i = 0; i < OPTION_FLAG_COUNT; ++i)
        out << ' ' << *optionFlag(options, i);
    out << "\nreport candidates " << engineReport.candidate_count << '\n';
    // No entries are listed once release() has set the record to null.
    for (int i = 0; game.record && i < RECORD_SIZE; ++i)
        dumpEntry(out, i, game.record[i]);
    return out.str();
}

std::filesystem::path fixturePath(const char* name)
{
    return std::filesystem::path(__FILE__).parent_path() / "fixtures" / name;
}

TemporaryDirectory::TemporaryDirectory()
{
    // mkdtemp writes the chosen name over the X's, so it needs a string it can modify.
    std::string pattern = (std::filesystem::temp_directory_path() / "marzel-game-XXXXXX").string();
    path = mkdtemp(pattern.data());
}

TemporaryDirectory::~TemporaryDirectory()
{
    // With an error_code, a failed removal is ignored instead of throwing out of a destructor,
    // which would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
