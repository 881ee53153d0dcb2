/*
 * Checks the library's text source, the binary file built from it and the lookup that answers from
 * that file. The source tests compile small trees and compare the rebuilt bytes, the header fields
 * or the exact error message. The safety tests write whole, cut or altered bytes to the scratch
 * directory and replay a fixed set of games against them. The loaded section is global and
 * outlives a game, so it is released before each replay to make the next question read the file
 * again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/rules.h"
#include "engine/book_test_support.h"
#include "engine/engine.h"
#include "engine/library.h"
#include "engine/library_format.h"
#include "engine/library_source.h"
#include "engine/library_test_support.h"
#include "engine/report.h"
#include "game/session.h"

namespace {

// A line gives the moves so far, then ':' with the answers or '>' with a redirect's symmetry. An
// even number of moves belongs to the first player's section, an odd number to the second's. Order
// matters: a line can only follow the answers that lead to it, so "f5 : d6 f4" stands before "f5
// d6 c3 : d3".
constexpr const char* SOURCE = R"(
date 20 26 12 18
entry_count 77
reserved 01 02 03 04 05 06 07 ff
: f5~7
f5 d6 : c3 c5~0
f5 d6 c3 d3 : c4
f5 d6 c3 f4 > 0
f5 d6 c3 f4 : e6
f5 d6 c5 f4 : e3
f5 f6 : e6
e6 > 2
d3 > 3
c4 > 1
f5 : d6 f4
f5 d6 c3 : d3
f5 f4 e3 : f6
)";

std::vector<std::uint8_t> build(std::string_view source, bool checked = true)
{
    std::vector<std::uint8_t> bytes;
    std::string error;
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(buildLibrary(source, checked, bytes, error)) << error;
    return bytes;
}

TEST(LibrarySource, DumpThenBuildGivesTheSameBytes)
{
    for (const char* order : {"", "byte_order 0\n", "byte_order 1\n"}) {
        const std::vector<std::uint8_t> bytes = build(std::string(SOURCE) + order);
        std::string text, error;
        ASSERT_TRUE(dumpLibrary(bytes, text, error)) << error;
        // The comparison takes in the header, so the dump must carry the date, the reserved bytes
        // and the byte order as well as the tree.
        EXPECT_EQ(build(text), bytes) << text;
    }
    LibraryHeader h{};
    ASSERT_TRUE(readLibraryHeader(build(SOURCE), h));
    EXPECT_EQ(h.century, 20);
    EXPECT_EQ(h.year, 26);
    EXPECT_EQ(h.month, 12);
    EXPECT_EQ(h.day, 18);
    // A stated entry_count is stored as given; it need not match the number of answers in the
    // source.
    EXPECT_EQ(h.entry_count, 77u);
    EXPECT_EQ(h.reserved[7], 0xff);
    EXPECT_EQ(h.byte_order, 1);
    EXPECT_EQ(h.first_offset, 33u);
    EXPECT_EQ(h.second_offset, h.first_offset + h.first_size);

    // Without entry_count the builder counts the positions answered.
    std::vector<std::uint8_t> bytes;
    std::string error;
    LibraryBuildStats stats;
    ASSERT_TRUE(buildLibrary(": f5\nf5 d6 : c3\nf5 > 0\nf5 : d6\n", true, bytes, error, &stats)) << error;
    EXPECT_EQ(stats.answered, 3);
    EXPECT_EQ(stats.redirects, 1);
    // Three answers, one redirect and two end records make six records. At three bytes each
    // (depth, key, answer or code) they take 18 bytes after the 33-byte header, so the file has
    // 51.
    EXPECT_EQ(stats.records, 3 + 3);  // each section ends with its end record
    ASSERT_TRUE(readLibraryHeader(bytes, h));
    EXPECT_EQ(h.entry_count, 3u);
    EXPECT_EQ(bytes.size(), 33u + 3u * 6u);
}

TEST(LibrarySource, BadSourcesAreRefusedWithTheirLine)
{
    const struct {
        const char* source;
        const char* error;
    } cases[] = {
        {": f5\nf5 d6 : d3\n", "line 2: 'd3' is not a legal move there"},
        {": e5\n", "line 1: 'e5' is not a legal move there"},
        {": f5~4\nf5 f6 : e6~1\n", "line 2: the position before 'e6' is not symmetric under 2 (bits 1)"},
        {"f5 > 4\nc5 : e6\n", "line 1: the position is not symmetric under 4"},
        {"f5 > 2\nf5 : d6\n", "line 1: the redirect finds no later line for 'e6' beside it"},
        {"e6 : f4\ne6 > 2\n", "line 2: the redirect finds no later line for 'f5' beside it"},
        {"f5 d6 c3 : d3\n", "line 1: no line of the tree reaches 'f5' (give its answer first)"},
        {": f5\nf5 d6 c5 f4 : e3\n", "line 2: no line of the tree reaches 'd6' (give its answer first)"},
        {": f5\nf5 d6 : c3\nf5 d6 c5 f4 : e3\n", "line 3: 'c5' is not an answer given after 'd6'"},
        {": f5\n: d3\n", "line 2: a second answer for this position (first on line 1)"},
        {": f5 z9\n", "line 1: 'z9' is not a square (a1..h8, or SQUARE~BITS)"},
        {": f5~64\n", "line 1: the symmetric-choice bits after '~' are a number from 0 to 63"},
        {":\n", "line 1: no answer after ':'"},
        {"f5 > 7\n", "line 1: a redirect '>' takes one symmetry from 0 to 6"},
        {"colour 2\n", "line 1: unknown field 'colour'"},
        {"date 2026 12 18\n", "line 1: date needs four numbers: century, year, month, day"},
        {"byte_order 2\n", "line 1: byte_order is 1 (little-endian) or 0 (big-endian), once"},
        {"reserved 1 2 3\n", "line 1: reserved needs eight hex bytes, once"},
        {"entry_count -1\n", "line 1: entry_count needs one number from 0 to 4294967295, once"},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> bytes;
        std::string error;
        EXPECT_FALSE(buildLibrary(c.source, true, bytes, error)) << c.source;
        EXPECT_EQ(error, c.error) << c.source;
    }
}

TEST(LibrarySource, DumpRefusesWhatIsNotATree)
{
    // The layout the offsets below rely on: the root record at first_offset, the depth-2 record
    // three bytes later, then the end record. The second section holds one answer and its end
    // record.
    std::vector<std::uint8_t> bytes = build(": f5\nf5 d6 : c3\nf5 : d6\n");
    LibraryHeader h{};
    ASSERT_TRUE(readLibraryHeader(bytes, h));
    const auto dumpError = [](std::vector<std::uint8_t> file) {
        std::string text, error;
        EXPECT_FALSE(dumpLibrary(file, text, error));
        return error;
    };
    std::vector<std::uint8_t> skip = bytes;
    skip[h.first_offset + 3] = 4;  // the depth-2 record becomes depth 4
    EXPECT_EQ(dumpError(skip), "the first-player section, record 1: depth 4 follows no answer at depth 2");
    std::vector<std::uint8_t> noRoot = bytes;
    noRoot[h.first_offset + 1] = sq("D3");
    EXPECT_EQ(dumpError(noRoot),
              "the first-player section, record 0: the first-player section holds one root record, key E5");
    std::vector<std::uint8_t> alternatives = bytes;
    // Record 1 now announces alternatives, but the end record comes next, so there is no answer to
    // read.
    alternatives[h.first_offset + 2] = LIBRARY_ALTERNATIVES + 2;
    EXPECT_EQ(dumpError(alternatives), "the first-player section, record 1: an answer for this position is missing");
    EXPECT_EQ(dumpError({bytes.begin(), bytes.begin() + 20}), "shorter than the 33-byte header");
    std::vector<std::uint8_t> order = bytes;
    // Byte 32 is the last of the header and holds the byte order.
    order[32] = 7;
    EXPECT_EQ(dumpError(order), "the byte-order field is neither 0 nor 1");
    // The file is 33 + 9 + 6 = 48 bytes long. With one byte gone the second section, from 42 to
    // 48, ends past the file.
    EXPECT_EQ(dumpError({bytes.begin(), bytes.end() - 1}), "the second-player section lies outside the file");
}

class LibrarySafetyTest : public LibraryFileTest {
protected:
    // The library on its own for the side to move, the report prepared as
    // chooseMove prepares it; a move it gives must be legal.
    int ask()
    {
        const int m = game.move_count;
        prepareReport(game.position, game.side_to_move, m);
        const int answer = libraryMove(m);
        // 0 means the library has put its move in candidates[0], -1 that it has none. Any other
        // result fails the test.
        if (answer == 0)
            EXPECT_TRUE(isLegalMove(game.position, engineReport.candidates[0].square, game.side_to_move));
        else
            EXPECT_EQ(answer, -1);
        return answer;
    }

    // Every game below, against the file as it stands.
    int askAll()
    {
        int answered = 0;
        for (const char* moves : {"", "F5", "F5 D6", "F5 D6 C3", "F5 D6 C3 D3", "E6 F4", "D3"}) {
            // Without this a section loaded for an earlier game could answer, and the file just
            // written would go untested.
            releaseLibrarySection();
            EXPECT_TRUE(playGame(BLACK, squares(moves)));
            answered += ask() == 0;
        }
        return answered;
    }
};

TEST_F(LibrarySafetyTest, MissingShortAndMalformedFilesHaveNothingToSay)
{
    EXPECT_EQ(askAll(), 0);  // no file
    const std::vector<std::uint8_t> bytes = build(SOURCE);
    writeBytes(bytes);
    // All seven games are in the tree, so a whole file answers each of them; the counts below are
    // measured against this.
    EXPECT_EQ(askAll(), 7);
    std::vector<std::uint8_t> order = bytes;
    order[32] = 2;
    writeBytes(order);
    EXPECT_EQ(askAll(), 0);
    std::vector<std::uint8_t> huge = bytes;
    // This is the top byte of a little-endian field, so 0x7f alone makes the size at least
    // 2,130,706,432.
    huge[31] = 0x7f;  // first_size near 2 GB: refused before anything is allocated
    writeBytes(huge);
    // Three of the seven games have an odd number of moves (F5, F5 D6 C3 and D3) and use the
    // second section. The other four need the refused one.
    EXPECT_EQ(askAll(), 3);  // the second-player section still serves
}

TEST_F(LibrarySafetyTest, ASectionLargerThanTheFormatCanMeanIsRefusedUnread)
{
    // A sparse file long enough for the section its header claims.
    const std::vector<std::uint8_t> bytes = build(SOURCE);
    LibraryHeader h{};
    ASSERT_TRUE(readLibraryHeader(bytes, h));
    // The largest size allowed has to load; one three-byte record more has to be refused.
    for (const std::uint32_t size : {LIBRARY_MAX_SECTION_SIZE, LIBRARY_MAX_SECTION_SIZE + 3}) {
        SCOPED_TRACE(size);
        std::vector<std::uint8_t> claimed = bytes;
        LibraryHeader larger = h;
        larger.first_size = size;
        writeLibraryHeader(larger, std::span<std::uint8_t, LIBRARY_HEADER_SIZE>(claimed.data(), LIBRARY_HEADER_SIZE));
        writeBytes(claimed);
        // Lengthening the file puts the claimed section inside it, so the size limit is the only
        // ground left for refusing it.
        std::filesystem::resize_file(scratch / LIBRARY_FILE_NAME, std::uint64_t{h.first_offset} + size);
        game.first_to_move = BLACK;
        EXPECT_EQ(loadLibrarySection(BLACK), size == LIBRARY_MAX_SECTION_SIZE);
        // Capacity rather than size, as it would also show memory reserved for a section that was
        // then refused.
        EXPECT_LE(librarySection.bytes.capacity(), LIBRARY_MAX_SECTION_SIZE);
        releaseLibrarySection();
    }
}

TEST_F(LibrarySafetyTest, TruncatedFilesAndSectionsNeverReadOutside)
{
    const std::vector<std::uint8_t> bytes = build(SOURCE);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        writeBytes({bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)});
        // The count is ignored, since a cut file may still answer some games. What matters is that
        // ask() finds each move given legal.
        askAll();
    }
    // Sections cut anywhere, even inside a record: the end of the bytes ends the section.
    LibraryHeader h{};
    ASSERT_TRUE(readLibraryHeader(bytes, h));
    // The size grows by bytes, not records, so two cuts in every three fall inside a three-byte
    // record.
    for (std::uint32_t size = 0; size <= h.first_size; ++size) {
        std::vector<std::uint8_t> cut = bytes;
        LibraryHeader shorter = h;
        shorter.first_size = size;
        shorter.second_size = size;
        writeLibraryHeader(shorter, std::span<std::uint8_t, LIBRARY_HEADER_SIZE>(cut.data(), LIBRARY_HEADER_SIZE));
        writeBytes(cut);
        askAll();
    }
}

TEST_F(LibrarySafetyTest, CorruptRecordsNeverReadOutsideNorPlayAnImpossibleMove)
{
    const std::vector<std::uint8_t> bytes = build(SOURCE);
    const std::uint8_t values[] = {0, 3, 6, 7, 50, 99, 128, 128 + 1, 128 + 63, 192, 192 + 7, 255};
    // The header is left whole so that the lookup gets as far as the records. Each depth, key and
    // answer byte takes each value in turn, end records included.
    for (std::size_t at = LIBRARY_HEADER_SIZE; at < bytes.size(); ++at)
        for (std::uint8_t value : values) {
            std::vector<std::uint8_t> corrupt = bytes;
            corrupt[at] = value;
            writeBytes(corrupt);
            askAll();
        }
}

}  // namespace
