// Small WTHOR collections written by the tests into temporary directories.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/rules.h"
#include "database/wthor_writer.h"

// Owns one temporary directory for the life of a test and deletes it with its contents at the end,
// also when an ASSERT leaves the test early.
struct TempDir {
    std::string path;
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "marzel-wthor-XXXXXX").string();
        // mkdtemp replaces the X's inside pattern itself, so pattern holds the real name
        // afterwards. The closing slash lets tests append a file name directly; on failure the
        // path is empty.
        path = mkdtemp(pattern.data()) ? pattern + "/" : std::string();
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    // A copy would delete the directory while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

// "f5d6c3" -> {51, 49, 30}
inline std::vector<Square> squares(const std::string& text)
{
    std::vector<Square> out;
    // Takes two characters per move. Empty text gives no moves, and a single character left at the
    // end is ignored.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        out.push_back(squareFromName(text.substr(i, 2)));
    return out;
}

// The reverse of squares, with the names in the form squareName writes them.
inline std::string lineText(const std::vector<Square>& moves)
{
    std::string text;
    for (Square square : moves)
        text += squareName(square);
    return text;
}

// The line followed by the first legal move of the side to move until
// `total` moves are played or neither side can move.
inline std::vector<Square> extendLine(const std::string& text, int total)
{
    std::vector<Square> moves = squares(text);
    Position position = INITIAL_POSITION;
    int colour = BLACK;
    for (std::size_t i = 0;; ++i) {
        // Passes are not stored as moves; the colour just changes. If the other side has to pass
        // as well, the game is over.
        if (mustPass(position, colour))
            colour = opponent(colour);
        if (mustPass(position, colour) || static_cast<int>(i) >= total)
            break;
        // Moves from the text are played as given and must be legal. Once they run out, the same
        // first legal move is picked each time, so two games with the same text and length are
        // identical.
        if (i == moves.size())
            moves.push_back(firstLegalMove(position, FIRST_SQUARE, colour));
        playMove(position, moves[i], colour);
        colour = opponent(colour);
    }
    // Cuts a text that is longer than total: four given moves with a total of 2 leave two. A game
    // that ended early stays shorter.
    moves.resize(std::min<std::size_t>(moves.size(), static_cast<std::size_t>(total)));
    return moves;
}

// A header with a date and no counts. Callers fill in the counts on their copy.
inline FileHeader fixtureDate()
{
    FileHeader date;
    date.century = 20;
    date.year = 1;
    date.month = 5;
    date.day = 3;
    return date;
}

// The position in the list is the number a game record stores, so 1 means Coupe d'Europe.
inline const std::vector<std::string> FIXTURE_TOURNAMENTS = {"Open de Paris", "Coupe d'Europe",
                                                             "Championnat"};
// Also numbered from 0. The last name holds the single byte FC for its ü, as the files do, so
// reading it back tests the conversion to UTF-8.
inline const std::vector<std::string> FIXTURE_PLAYERS = {"???", "Alpha", "Bravo", "Charlie",
                                                         "M\xFCller"};

inline void writeFixture(const std::string& directory, const std::vector<WthorYear>& years)
{
    // ASSERT needs a void function. A failure leaves this helper but not the test that called it.
    ASSERT_EQ(writeCollection(directory, FIXTURE_TOURNAMENTS, FIXTURE_PLAYERS, years, fixtureDate()), 0);
}
