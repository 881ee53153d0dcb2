/*
 * Checks that a session survives the trip into a fixed-size game image and back, and that a bad
 * image or a failed save changes nothing. Most tests fill the global game and options with the
 * sample game, encode them or write them to a temporary directory, wipe the session with newGame,
 * load, and compare text dumps of the session. Since that state is global, a dump has to be taken
 * before the next call that sets up or loads a game. Result codes separate the failures: 0 is
 * success, 2 a path or length that cannot be used, 8 contents that are refused.
 */
#include "game/game_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/options.h"
#include "engine/report.h"
#include "game/sample_game.h"
#include "game/session.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened yields an empty vector, not an error, so callers assert the size
// before they index into the result.
Bytes readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Replaces whatever the path held. The stream closes on return, so a caller may read the file or
// change its time stamp straight afterwards.
void writeBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Leaves the sample game set up in the global session as a side effect. Callers either use that
// state, as the byte-order test does for its expected dump, or clear it with newGame before
// decoding.
Bytes sampleImage(std::endian order = std::endian::native)
{
    setUpSampleGame();
    GameImage image;
    encodeGame(image, order);
    return Bytes(image.begin(), image.end());
}

// Recomputes the CRC over bytes 0 to 2968 and stores it low byte first, so a CRC of 0xBB3D becomes
// 0x3D at 2969 and 0xBB at 2970. That order suits little-endian images alone, and the call must
// come after the last change to the bytes it covers.
void putChecksum(Bytes& image)
{
    const std::uint16_t crc = crc16Arc(std::span(image).first(2969));
    image[2969] = static_cast<std::uint8_t>(crc);
    image[2970] = static_cast<std::uint8_t>(crc >> 8);
}

// Gives each test a fresh game and its own directory, and releases the session afterwards, so that
// no test depends on what another left in the globals.
class GameFileTest : public testing::Test {
protected:
    void SetUp() override { newGame(); }
    void TearDown() override { release(); }
    TemporaryDirectory dir;
};

TEST(Crc16Arc, MatchesTheCatalogueCheckValue)
{
    const char* text = "123456789";
    // The length 9 leaves out the terminating zero of the literal. The empty input below pins the
    // start value at 0, which is also why an image of zero bytes carries a matching checksum.
    EXPECT_EQ(crc16Arc({reinterpret_cast<const std::uint8_t*>(text), 9}), 0xBB3D);
    EXPECT_EQ(crc16Arc({}), 0);
}

TEST_F(GameFileTest, SampleGameIsWhatTheTestsExpect)
{
    setUpSampleGame();
    // Moves taken back lower move_count but stay in the record: with 10 played and 2 taken back
    // the count is 8, while entry 9 still holds square 68 (E7) and entry 10 is empty. The later
    // tests on redo and on saved entries rest on this.
    EXPECT_EQ(game.move_count, SAMPLE_PLAYED - SAMPLE_TAKEN_BACK);
    EXPECT_EQ(game.record[SAMPLE_PLAYED - 1].square, 68);
    EXPECT_EQ(game.record[SAMPLE_PLAYED].square, 0);
}

TEST_F(GameFileTest, SavedAndLoadedGameIsTheSameGame)
{
    setUpSampleGame();
    // Plays the taken-back moves forward once to learn the final position, then sets the game up
    // again, because the redo has changed the session that is about to be saved.
    for (int i = 0; i < SAMPLE_TAKEN_BACK; ++i)
        redoOne(false);
    const Position replayed = game.position;

    setUpSampleGame();
    const auto path = dir / "game.rev";
    ASSERT_EQ(writeGame(path.c_str()), 0);
    EXPECT_EQ(game.saved, 1);
    EXPECT_EQ(std::filesystem::file_size(path), GAME_FILE_SIZE);
    // Cuts the session down to what the file can carry before it is dumped. Without this the dump
    // could hold details that no load brings back, and the comparison below would fail for a
    // correct reader.
    reduceToFileContents();
    const std::string saved = dumpSession();

    // Clears the game, its stamp and the options, so that values equal to the saved ones must have
    // come from the file and not from leftovers.
    newGame();
    stampNewGame();
    options = Options{};
    ASSERT_EQ(readGame(path.c_str()), 0);
    EXPECT_EQ(dumpSession(), saved);
    EXPECT_EQ(game.handicap, -2);

    // The moves taken back before saving step forward again.
    for (int i = 0; i < SAMPLE_TAKEN_BACK; ++i)
        redoOne(false);
    EXPECT_EQ(game.move_count, SAMPLE_PLAYED);
    EXPECT_EQ(game.position, replayed);
}

TEST_F(GameFileTest, SampleGameMatchesTheCommittedFixture)
{
    // The byte order is fixed to little-endian because the fixture was stored that way; the native
    // order would make the comparison depend on the machine.
    const Bytes image = sampleImage(std::endian::little);
    const Bytes fixture = readBytes(fixturePath("sample.rev"));
    ASSERT_EQ(fixture.size(), GAME_FILE_SIZE);
    EXPECT_EQ(image, fixture);
}

// The fixture read field by field at the offsets of the format, so that
// the writer's own constants are not what the test relies on.
TEST_F(GameFileTest, FixtureHoldsEachFieldAtItsOffset)
{
    const Bytes f = readBytes(fixturePath("sample.rev"));
    ASSERT_EQ(f.size(), GAME_FILE_SIZE);
    // Reads up to the first zero byte, so a field has to be terminated within its own width to
    // compare equal.
    const auto text = [&f](std::size_t at) { return std::string(reinterpret_cast<const char*>(&f[at])); };
    // Joins two bytes low byte first, as the fixture stores them. The result is a non-negative
    // int, so a negative field shows as its 16-bit pattern: -2 reads as 0xFFFE.
    const auto u16 = [&f](std::size_t at) { return f[at] | f[at + 1] << 8; };
    EXPECT_EQ(text(0), "Marzel 3.5a    Marzel developers");
    // The next field starts at 40, so at most 39 characters leave room for the terminating zero.
    EXPECT_LE(text(0).size(), 39u);
    EXPECT_EQ(text(40), SAMPLE_DATE);
    EXPECT_EQ(text(66), "Sample game");
    EXPECT_EQ(f[146], 3);
    EXPECT_EQ(f[147], 5);
    EXPECT_EQ(f[148], 1);
    EXPECT_EQ(f[149], 4);                 // border cell 0
    // A cell lies at 149 plus its square number. Squares run nine to a row from A1 = 10, so F5 is
    // 10 + 4 * 9 + 5 = 51.
    EXPECT_EQ(f[149 + 51], BLACK);        // F5
    EXPECT_EQ(f[241], 0);                 // two_players
    // Entry n starts at 242 + 43 * n, counted from 0. Sixty entries end at 242 + 43 * 60 = 2822,
    // where the option flags begin.
    const std::size_t d6 = 242 + 43;      // entry 1: D6 by WHITE, analysed
    EXPECT_EQ(f[d6 + 0], 5);              // search_depth
    EXPECT_EQ(f[d6 + 1], WHITE);
    EXPECT_EQ(f[d6 + 2], 58);
    EXPECT_EQ(f[d6 + 3], 0xFE);           // order_class -2
    EXPECT_EQ(f[d6 + 4], 3);              // mobility
    EXPECT_EQ(u16(d6 + 5), 3);            // value
    EXPECT_EQ(u16(d6 + 7), 17);           // time_used
    EXPECT_EQ(f[d6 + 11], KIND_HEURISTIC);
    EXPECT_EQ(f[d6 + 12], 30);            // reply C3
    EXPECT_EQ(f[d6 + 13], 6);             // reply_info
    EXPECT_EQ(f[d6 + 14], 1);             // flip_count
    EXPECT_EQ(f[d6 + 15], 49);            // D5 flipped
    EXPECT_EQ(f[d6 + 39], 3);             // discs
    const std::size_t e7 = 242 + 43 * 9;  // entry 9: taken back, still saved
    EXPECT_EQ(f[e7 + 2], 68);
    EXPECT_EQ(f[242 + 43 * 10 + 1], 0);   // entry 10 unused
    EXPECT_EQ(f[2822], 1);                // Hints
    EXPECT_EQ(f[2823], 3);                // variety
    EXPECT_EQ(f[2840], 1);                // Format
    EXPECT_EQ(f[2886], WHITE);            // computer_colour
    EXPECT_EQ(u16(2887), 8);              // move_count
    EXPECT_EQ(f[2889], 4);                // level
    EXPECT_EQ(u16(2890), 3);              // opening
    EXPECT_EQ(u16(2892), 0xFFFE);         // handicap -2
    EXPECT_EQ(f[2894], BLACK);            // first_to_move
    // The field is four bytes wide, but 15000 fits in the low two, which come first in this byte
    // order.
    EXPECT_EQ(u16(2895), 15000);          // time_allowed
    EXPECT_EQ(u16(2899), 18);
    EXPECT_EQ(u16(2901), 20);
    EXPECT_EQ(u16(2903), 10);
    EXPECT_EQ(u16(2969), crc16Arc(std::span(f).first(2969)));
}

TEST_F(GameFileTest, FileOfTheOtherByteOrderLoads)
{
    const std::endian other = std::endian::native == std::endian::little ? std::endian::big : std::endian::little;
    const Bytes native = sampleImage();
    // Works on the session that sampleImage has just set up. The expected dump must be taken here,
    // before the second sampleImage call sets the game up afresh.
    reduceToFileContents();
    // Encoding in memory does not go through writeGame, so the flag that a loaded game carries is
    // set by hand for the expected dump.
    game.saved = 1;
    const std::string expected = dumpSession();
    const Bytes swapped = sampleImage(other);
    // Byte 148 tells the reader how to take the multi-byte fields: 1 means little-endian, 0
    // big-endian.
    EXPECT_EQ(swapped[148], other == std::endian::little ? 1 : 0);
    EXPECT_NE(swapped, native);
    // The 16-bit move count is stored most significant byte first.
    EXPECT_EQ(swapped[2887], other == std::endian::big ? 0 : 8);

    newGame();
    ASSERT_EQ(decodeGame(swapped), 0);
    EXPECT_EQ(dumpSession(), expected);
}

TEST_F(GameFileTest, FileLengthDecides)
{
    const Bytes image = sampleImage();
    const auto path = dir / "sized.rev";

    // One byte short is enough for refusal, and the session must stay as newGame left it.
    writeBytes(path, Bytes(image.begin(), image.end() - 1));
    newGame();
    const std::string before = dumpSession();
    EXPECT_EQ(readGame(path.c_str()), 2);
    EXPECT_EQ(dumpSession(), before);

    // Bytes after the image are ignored: the sample padded to 3000 bytes still loads as the same
    // game.
    Bytes longer = image;
    longer.resize(3000, 0x5A);
    writeBytes(path, longer);
    EXPECT_EQ(readGame(path.c_str()), 0);
    EXPECT_EQ(game.move_count, SAMPLE_PLAYED - SAMPLE_TAKEN_BACK);

    // A missing file and a directory give the same code as a file that is too short.
    newGame();
    EXPECT_EQ(readGame((dir / "missing.rev").c_str()), 2);
    EXPECT_EQ(readGame(dir.path.c_str()), 2);
}

// One byte changed in each region of the image: the checksum catches every
// single-byte change.
TEST_F(GameFileTest, AnySingleChangedByteIsRefused)
{
    const Bytes image = sampleImage();
    newGame();
    // Loads the intact image first, so the loop can tell a refusal that leaves the loaded game
    // alone from one that has already overwritten part of it.
    ASSERT_EQ(decodeGame(image), 0);
    const std::string loaded = dumpSession();
    const std::size_t offsets[] = {
        0, 39,                       // creator text
        40, 65,                      // date
        66, 145,                     // title
        146, 147, 148,               // versions, byte-order mark
        149, 200, 240,               // position
        241,                         // two_players
        242, 242 + 43 + 5, 2821,     // record entries
        2822, 2840,                  // option flags
        2841, 2885,                  // zero
        2886, 2887, 2888, 2889, 2890, 2892, 2894, 2895, 2898, 2899, 2901, 2903, 2904,
        2905, 2968,                  // zero
        2969, 2970,                  // checksum
    };
    for (const std::size_t offset : offsets) {
        // The masks flip the lowest bit, the highest bit and all eight bits. None is zero, so the
        // XOR always yields a different byte.
        for (const std::uint8_t change : {0x01, 0x80, 0xFF}) {
            Bytes damaged = image;
            damaged[offset] ^= change;
            EXPECT_EQ(decodeGame(damaged), 8) << "offset " << offset << " change " << int(change);
            EXPECT_EQ(dumpSession(), loaded) << "offset " << offset;
        }
    }
}

// Files whose checksum matches but whose fields could not come from a game.
TEST_F(GameFileTest, CraftedFieldsWithAMatchingChecksumAreRefused)
{
    using Patch = std::pair<std::size_t, std::vector<std::uint8_t>>;
    // One forged image: a label for the failure message and the byte runs to overwrite, each given
    // as an offset and its new bytes. Several runs allow a fault that no single field shows, such
    // as two large times whose sum is too big.
    struct Craft {
        const char* what;
        std::vector<Patch> patches;
    };
    const std::size_t entry0 = 242, entry1 = 242 + 43;
    // Multi-byte values are spelled low byte first: {61, 0} is 61, {0, 1} is 256 and {0xFA, 0xFF}
    // is -6. Many cases sit just past a limit, such as square 9 before A1 = 10, 18 after H1 = 17
    // and 81 after H8 = 80. The value 256 has a low byte of 0, so it catches a check that looks at
    // one byte alone.
    const Craft crafts[] = {
        {"move count 61", {{2887, {61, 0}}}},
        {"move count 256", {{2887, {0, 1}}}},
        {"square on the border", {{entry0 + 2, {9}}}},
        {"square past the board", {{entry0 + 2, {81}}}},
        {"negative square", {{entry0 + 2, {0xF0}}}},
        {"flip on the border", {{entry0 + 15, {18}}}},
        {"flip of cell 0", {{entry1 + 15, {0}}}},
        {"19 flips", {{entry0 + 14, {19}}}},
        {"negative flip count", {{entry0 + 14, {0xFF}}}},
        {"colour 3", {{entry0 + 1, {3}}}},
        {"move without colour", {{entry0 + 1, {0}}}},
        {"negative time", {{entry0 + 7, {0, 0, 0, 0x80}}}},
        {"reply off the board", {{entry1 + 12, {90}}}},
        {"kind 6", {{entry1 + 11, {6}}}},
        {"cell 3 on a square", {{149 + 10, {3}}}},
        {"negative cell", {{149 + 80, {0xFF}}}},
        {"border cell emptied", {{149 + 0, {0}}}},
        {"pad cell emptied", {{149 + 91, {0}}}},
        {"two_players 2", {{241, {2}}}},
        {"computer colour 3", {{2886, {3}}}},
        {"first to move 0", {{2894, {0}}}},
        {"level 8", {{2889, {8}}}},
        {"negative level", {{2889, {0xFF}}}},
        {"opening 20", {{2890, {20, 0}}}},
        {"handicap 6", {{2892, {6, 0}}}},
        {"handicap -6", {{2892, {0xFA, 0xFF}}}},
        {"negative time allowed", {{2895, {0, 0, 0, 0x80}}}},
        {"exact depth 61", {{2899, {61, 0}}}},
        {"wld depth 1000", {{2901, {0xE8, 0x03}}}},
        {"midgame depth 61", {{2903, {61, 0}}}},
        {"flag 2", {{2822, {2}}}},
        {"variety 4", {{2823, {4}}}},
        {"byte-order mark 2", {{148, {2}}}},
        {"title without its end", {{66, std::vector<std::uint8_t>(80, 'A')}}},
        {"date without its end", {{40, std::vector<std::uint8_t>(26, 'A')}}},
        {"clock past 32 bits",  // two BLACK entries of the largest time
         {{entry0 + 7, {0xFF, 0xFF, 0xFF, 0x7F}}, {entry0 + 2 * 43 + 7, {0xFF, 0xFF, 0xFF, 0x7F}}}},
    };
    // Little-endian because the patches and putChecksum write their bytes in that order.
    const Bytes image = sampleImage(std::endian::little);
    newGame();
    ASSERT_EQ(decodeGame(image), 0);
    const std::string loaded = dumpSession();
    // All zero bytes: a checksum of 0 matches, so only the field checks refuse it.
    EXPECT_EQ(decodeGame(Bytes(GAME_FILE_SIZE, 0)), 8);
    EXPECT_EQ(dumpSession(), loaded);
    for (const Craft& craft : crafts) {
        // Starts from the intact image for each case, so that a refusal comes from this case's
        // patches and not from earlier ones.
        Bytes crafted = image;
        for (const auto& [offset, bytes] : craft.patches)
            std::copy(bytes.begin(), bytes.end(), crafted.begin() + static_cast<std::ptrdiff_t>(offset));
        // Must follow the last patch; otherwise the checksum would refuse the image and the field
        // check under test would never decide.
        putChecksum(crafted);
        EXPECT_EQ(decodeGame(crafted), 8) << craft.what;
        EXPECT_EQ(dumpSession(), loaded) << craft.what;
    }
}

TEST_F(GameFileTest, TournamentGameLoadsAtLevelFour)
{
    setUpSampleGame();
    // Level 5 is a value the writer stores as it is, but the reader turns it into 4, so this
    // setting deliberately does not survive the round trip.
    options.level = 5;
    GameImage image;
    encodeGame(image);
    EXPECT_EQ(image[2889], 5);
    newGame();
    ASSERT_EQ(decodeGame(image), 0);
    EXPECT_EQ(options.level, 4);
}

// Set-up positions: the record need not explain the board.
struct DerivedCase {
    const char* what;
    // Placed on an otherwise empty board, as pairs of square and colour.
    std::vector<std::pair<Square, int>> discs;
    int lastMover;  // colour of entry 0, 0 for none
    int moveCount;
    // This and the two fields below are the expected results after loading; the fields above are
    // the input.
    int sideToMove;
    int gameOver;
    int inProgress;
};

// Adds the case parameter to the game fixture, so newGame and release still run around each case.
class DerivedStateTest : public GameFileTest, public testing::WithParamInterface<DerivedCase> {};

// Turn, end of game and progress have to be worked out by the reader from the board, the move
// count, the last mover and first_to_move. Each case therefore sets those inputs alone and checks
// the three results after a decode.
TEST_P(DerivedStateTest, ReaderDerivesTurnAndEnd)
{
    const DerivedCase& c = GetParam();
    // Copies the initial position for the sake of its border cells, which the reader insists on,
    // and then empties just the playable squares.
    game.position = INITIAL_POSITION;
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
        if (isPlayableSquare(s))
            game.position[s] = EMPTY;
    for (const auto& [square, colour] : c.discs)
        game.position[square] = static_cast<std::int8_t>(colour);
    game.move_count = c.moveCount;
    // WHITE is chosen so that the cases without a last mover show that the turn comes from this
    // field.
    game.first_to_move = WHITE;
    // A coloured entry needs a square on the board or the image would be refused. A1 serves, since
    // the record need not match the discs.
    if (c.lastMover) {
        game.record[0].colour = c.lastMover;
        game.record[0].square = 10;
    }
    GameImage image;
    encodeGame(image);
    newGame();
    ASSERT_EQ(decodeGame(image), 0);
    // With BLACK as last mover, WHITE gets the turn if it can move, and BLACK keeps it if only
    // BLACK can. With no last mover the turn is first_to_move even when that side has no move:
    // BLACK on A1 and WHITE on B1 still give WHITE.
    EXPECT_EQ(game.side_to_move, c.sideToMove);
    EXPECT_EQ(game.game_over, c.gameOver);
    EXPECT_EQ(game.in_progress, c.inProgress);
}

// A1 10, B1 11, C1 12: with BLACK on A1 and WHITE on B1 only BLACK can move.
INSTANTIATE_TEST_SUITE_P(
    Positions, DerivedStateTest,
    testing::Values(DerivedCase{"last mover again", {{10, BLACK}, {11, WHITE}}, BLACK, 1, BLACK, 0, 1},
                    DerivedCase{"opponent's turn", {{10, WHITE}, {11, BLACK}}, BLACK, 1, WHITE, 0, 1},
                    DerivedCase{"nobody can move", {{10, BLACK}}, BLACK, 1, WHITE, 1, 0},
                    DerivedCase{"no moves yet", {{10, BLACK}, {11, WHITE}}, 0, 0, WHITE, 0, 0},
                    DerivedCase{"set-up discs only", {{10, BLACK}, {11, WHITE}}, 0, 2, WHITE, 0, 1}));

TEST_F(GameFileTest, AnalysisValuesSurviveTheSixteenBitField)
{
    // Pairs a 32-bit value held in memory with what is left of it after the 16-bit field. Values
    // outside the range are clamped to -32767..32767, so 40000 comes back as 32767 and -32768 as
    // -32767, while NO_VALUE returns as itself and stays distinct from a clamped score.
    struct ValueCase {
        std::int32_t stored;
        std::int32_t loaded;
    };
    const ValueCase cases[] = {
        {NO_VALUE, NO_VALUE}, {-32768, -32767}, {40000, 32767}, {-40000, -32767}, {-123, -123}, {32767, 32767},
    };
    for (const ValueCase& c : cases) {
        setUpSampleGame();
        game.record[1].candidates[0].value = c.stored;
        GameImage image;
        encodeGame(image);
        newGame();
        ASSERT_EQ(decodeGame(image), 0);
        EXPECT_EQ(game.record[1].candidates[0].value, c.loaded) << c.stored;
    }
}

TEST_F(GameFileTest, MovePlayedOutsideTheCandidatesLoadsWithoutAnEvaluation)
{
    setUpSampleGame();
    // Marks the played move as absent from the candidate list. The loader then builds a single
    // candidate from the move itself, D6 = 58, with no value attached.
    game.record[1].played_index = -1;
    GameImage image;
    encodeGame(image);
    newGame();
    ASSERT_EQ(decodeGame(image), 0);
    const MoveRecord& entry = game.record[1];
    // Stops the test before candidates[0] is read from an empty list.
    ASSERT_EQ(entry.candidate_count, 1);
    EXPECT_EQ(entry.played_index, 0);
    EXPECT_EQ(entry.candidates[0].square, 58);
    EXPECT_EQ(entry.candidates[0].value, NO_VALUE);
}

TEST_F(GameFileTest, SaveReplacesTheFileAndLeavesNothingBeside)
{
    const auto path = dir / "game.rev";
    writeBytes(path, Bytes(10, 0x33));
    writeBytes(dir / "game.rev.tmp", Bytes(5, 0x44));  // younger than a minute: never reused nor removed
    setUpSampleGame();
    ASSERT_EQ(writeGame(path.c_str()), 0);
    EXPECT_EQ(readBytes(path).size(), GAME_FILE_SIZE);
    EXPECT_EQ(readBytes(dir / "game.rev.tmp"), Bytes(5, 0x44));
    // The two entries are the saved game and the old temporary, so the save has removed its own
    // working file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 2);
}

TEST_F(GameFileTest, StaleTemporariesOfKilledSavesNeverBlockSaving)
{
    const auto path = dir / "game.rev";
    // Two minutes lies beyond the one-minute age below which a temporary may belong to a save
    // still running.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2);
    // Covers three name patterns: a plain .tmp, .tmp followed by six characters, and a numbered
    // form from 1 to 9.
    std::vector<std::string> stale = {"game.rev.tmp", "game.rev.tmpAb12Cd", "game.rev.tmpZZZZZZ"};
    for (int n = 1; n <= 9; ++n)
        stale.push_back("game.rev." + std::to_string(n) + ".tmp");
    for (const std::string& name : stale) {
        writeBytes(dir / name.c_str(), Bytes(100, 0x55));
        std::filesystem::last_write_time(dir / name.c_str(), old);
    }
    // Neither a save that may still be running nor a file of the user's is touched.
    writeBytes(dir / "game.rev.tmpYoung1", Bytes(3, 1));
    // Aged like the stale files, so what spares it is its name; the Young1 file has a matching
    // name and is spared by its age.
    writeBytes(dir / "game.rev.bak", Bytes(3, 2));
    std::filesystem::last_write_time(dir / "game.rev.bak", old);

    setUpSampleGame();
    ASSERT_EQ(writeGame(path.c_str()), 0);
    ASSERT_EQ(writeGame(path.c_str()), 0);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path))
        left.push_back(entry.path().filename().string());
    // Directory iteration has no defined order, so the names are sorted before they are compared.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"game.rev", "game.rev.bak", "game.rev.tmpYoung1"}));
}

TEST_F(GameFileTest, FailedSaveKeepsTheOldFile)
{
    const auto path = dir / "game.rev";
    setUpSampleGame();
    ASSERT_EQ(writeGame(path.c_str()), 0);
    const Bytes old = readBytes(path);
    // Cleared so that a failing save that wrongly reports success in this flag is noticed at the
    // end.
    game.saved = 0;

    EXPECT_EQ(writeGame((dir / "no-such-folder" / "game.rev").c_str()), 2);
    EXPECT_EQ(writeGame(dir.path.c_str()), 2);  // a folder cannot be replaced by a file
    const auto pipe = dir / "pipe.rev";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(writeGame(pipe.c_str()), 2);  // nor a FIFO or a device
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    // Removed so that the final count of directory entries sees nothing but the saved game.
    std::filesystem::remove(pipe);

    // A write that stops short: the file size limit lets only 1000 bytes through.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write call returns an error that writeGame can handle.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    // Lowers the soft limit and keeps the hard one, so the old value can be restored without
    // privileges.
    rlimit small = saved;
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    // The result is kept and checked only after the limit and the signal handler are restored, so
    // a failing check cannot leave them in force for later tests.
    const int code = writeGame(path.c_str());
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(code, 2);
    EXPECT_EQ(game.saved, 0);
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1);
}

}  // namespace
