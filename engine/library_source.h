// The readable text form of Marzel.lib, from which the companion builds the
// file and into which it dumps one. One line per position of a tree:
//
//   date 20 26 12 18              century, year, month, day (default: today)
//   entry_count 512               optional; default: the positions answered
//   reserved 00 00 00 00 00 00 00 00   optional hex bytes; default zeros
//   byte_order 1                  optional; 1 little-endian (default), 0 big-endian
//   : f5~7                        the root (computer first, no move yet): F5,
//                                 also playable under the symmetries of code 7
//   f5 d6 : c3                    after F5 D6 the computer answers C3
//   f5 d6 : c3 c5                 two alternatives (as many as wanted)
//   e6 > 2                        redirect: continue with E6 under symmetry 2
//
// The moves before the colon are in library orientation from the start,
// BLACK first; an even number of them (computer first) goes to the
// first-player section, an odd number to the second-player one. A line's
// moves before its last must already be a line of the tree: every
// computer's move one of the answers given there (an answer given twice
// takes the lines at its first place). Within each parent the
// lines keep their order, and the file holds the tree in preorder, each
// section ending with a depth-255 record. '#' starts a comment.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct LibraryBuildStats {
    int answered = 0;   // positions with an answer
    int redirects = 0;
    int records = 0;    // both sections, end records included
};

// The file's bytes from the source. With checked, every move must be legal
// on the board it is played on, and every symmetric choice and redirect must
// be a symmetry of its position. False with "line N: ..." in error.
bool buildLibrary(std::string_view source, bool checked, std::vector<std::uint8_t>& out, std::string& error,
                  LibraryBuildStats* stats = nullptr);

// The source of a library file: building it again gives the same bytes for
// every file buildLibrary writes. False with a message when the header or a
// section cannot be read as a tree.
bool dumpLibrary(std::span<const std::uint8_t> file, std::string& text, std::string& error);
