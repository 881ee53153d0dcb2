// A fixed game for the game-file and listing tests, and a text dump of
// everything the session holds, to compare states.
#pragma once

#include <filesystem>
#include <string>

inline constexpr char SAMPLE_DATE[] = "Fri Dec 18 14:22:36 2026\n";
inline constexpr char SAMPLE_MOVES[] = "f5d6c3d3c4f4f6f3e6e7";
inline constexpr int SAMPLE_PLAYED = 10;
inline constexpr int SAMPLE_TAKEN_BACK = 2;

// The sample: ten moves with times, analysis on five of them, the last two
// taken back, a handicap of -2 and every option away from its default.
void setUpSampleGame();

// What a save and load keeps of the current game: each analysed entry
// keeps only its played candidate, whose square, disc and frontier counts
// are the entry's own.
void reduceToFileContents();

std::string dumpSession();

std::filesystem::path fixturePath(const char* name);

// A fresh directory, removed with its contents at the end of the test.
struct TemporaryDirectory {
    std::filesystem::path path;
    TemporaryDirectory();
    ~TemporaryDirectory();
    std::filesystem::path operator/(const char* name) const { return path / name; }
};
