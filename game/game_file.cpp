/*
 * Converts the current game and its options to and from a fixed-size, checksummed image, and saves
 * or loads that image as a file. Writing goes from the session through encodeGame into a zeroed
 * image, which saveImage stores. Reading goes through decodeGame: byte order, checksum, decoding
 * into a LoadedGame, range checks, allocation of the analysis lists, and finally commit. The
 * shared globals `game`, `options` and `engineReport` are changed only in commit, apart from the
 * saved flag that writeGame sets, so a refused image leaves the session as it was.
 */
#include "game/game_file.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "files/atomic_file.h"
#include "board/rules.h"
#include "engine/option_table.h"
#include "engine/options.h"
#include "engine/report.h"
#include "files/regular_file.h"
#include "game/session.h"

// Image layout. Multi-byte fields are in the writer's byte order; byte 148
// says which (1: least significant byte first, 0: most significant first).
//
//      0 +------------------------------------------+
//        | creator text, NUL-terminated        40   |
//     40 | date (ctime text), NUL-terminated   26   |
//     66 | title, NUL-terminated               80   |
//    146 | version major 1 | minor 1 | order 1      |
//    149 | position, 92 cells                       |
//    241 | two_players 1                            |
//    242 | 60 record entries of 43 bytes            |
//   2822 | 19 option flags, in optionFlag order     |
//   2841 | zero                                45   |
//   2886 | computer_colour 1 | move_count 2         |
//   2889 | level 1 | opening 2 | handicap 2         |
//   2894 | first_to_move 1 | time_allowed 4         |
//   2899 | exact_depth 2 | wld_depth 2 | midgame 2  |
//   2905 | zero                                64   |
//   2969 | CRC-16/ARC of bytes 0..2968          2   |
//   2971 +------------------------------------------+
//
// Record entry, 43 bytes (bytes 3..13: the played candidate's analysis):
//
//    0 search_depth  1 colour  2 square  3 order_class  4 mobility
//    5 value 2       7 time_used 4       11 kind  12 reply  13 reply_info
//   14 flip_count   15 flips 18          33 zero 6
//   39 discs        40 frontier          41 zero 2

namespace {

constexpr std::size_t CREATOR_AT = 0;
constexpr std::size_t CREATOR_SIZE = 40;
constexpr std::size_t DATE_AT = 40;
constexpr std::size_t DATE_SIZE = 26;
constexpr std::size_t TITLE_AT = 66;
constexpr std::size_t TITLE_SIZE = 80;
constexpr std::size_t VERSION_MAJOR_AT = 146;
constexpr std::size_t VERSION_MINOR_AT = 147;
constexpr std::size_t BYTE_ORDER_AT = 148;
constexpr std::size_t POSITION_AT = 149;
constexpr std::size_t TWO_PLAYERS_AT = 241;
constexpr std::size_t ENTRIES_AT = 242;
constexpr std::size_t ENTRY_SIZE = 43;
constexpr std::size_t OPTIONS_AT = 2822;
constexpr std::size_t OPTIONS_GAP = 45;
constexpr std::size_t COMPUTER_COLOUR_AT = 2886;
constexpr std::size_t MOVE_COUNT_AT = 2887;
constexpr std::size_t LEVEL_AT = 2889;
constexpr std::size_t OPENING_AT = 2890;
constexpr std::size_t HANDICAP_AT = 2892;
constexpr std::size_t FIRST_TO_MOVE_AT = 2894;
constexpr std::size_t TIME_ALLOWED_AT = 2895;
constexpr std::size_t EXACT_DEPTH_AT = 2899;
constexpr std::size_t WLD_DEPTH_AT = 2901;
constexpr std::size_t MIDGAME_DEPTH_AT = 2903;
constexpr std::size_t SETTINGS_GAP = 64;
constexpr std::size_t CHECKSUM_AT = 2969;

// These checks tie each offset to the end of the field before it, so resizing a field without
// moving the later ones fails to compile.
static_assert(DATE_AT == CREATOR_AT + CREATOR_SIZE);
static_assert(TITLE_AT == DATE_AT + DATE_SIZE);
static_assert(VERSION_MAJOR_AT == TITLE_AT + TITLE_SIZE);
static_assert(VERSION_MINOR_AT == VERSION_MAJOR_AT + 1 && BYTE_ORDER_AT == VERSION_MINOR_AT + 1);
static_assert(POSITION_AT == BYTE_ORDER_AT + 1);
static_assert(TWO_PLAYERS_AT == POSITION_AT + sizeof(Position));
static_assert(ENTRIES_AT == TWO_PLAYERS_AT + 1);
// With 60 entries: 242 + 60 * 43 = 2822.
static_assert(OPTIONS_AT == ENTRIES_AT + RECORD_SIZE * ENTRY_SIZE);
static_assert(COMPUTER_COLOUR_AT == OPTIONS_AT + OPTION_FLAG_COUNT + OPTIONS_GAP);
static_assert(MOVE_COUNT_AT == COMPUTER_COLOUR_AT + 1);
static_assert(LEVEL_AT == MOVE_COUNT_AT + 2);
static_assert(OPENING_AT == LEVEL_AT + 1);
static_assert(HANDICAP_AT == OPENING_AT + 2);
static_assert(FIRST_TO_MOVE_AT == HANDICAP_AT + 2);
static_assert(TIME_ALLOWED_AT == FIRST_TO_MOVE_AT + 1);
static_assert(EXACT_DEPTH_AT == TIME_ALLOWED_AT + 4);
static_assert(WLD_DEPTH_AT == EXACT_DEPTH_AT + 2);
static_assert(MIDGAME_DEPTH_AT == WLD_DEPTH_AT + 2);
// The reserved bytes count too: 2903 + 2 + 64 = 2969, where the checksum starts.
static_assert(CHECKSUM_AT == MIDGAME_DEPTH_AT + 2 + SETTINGS_GAP);
static_assert(CHECKSUM_AT + 2 == GAME_FILE_SIZE);

constexpr std::size_t SEARCH_DEPTH_AT = 0;
constexpr std::size_t COLOUR_AT = 1;
constexpr std::size_t SQUARE_AT = 2;
constexpr std::size_t ORDER_CLASS_AT = 3;
constexpr std::size_t MOBILITY_AT = 4;
constexpr std::size_t VALUE_AT = 5;
constexpr std::size_t TIME_USED_AT = 7;
constexpr std::size_t KIND_AT = 11;
constexpr std::size_t REPLY_AT = 12;
constexpr std::size_t REPLY_INFO_AT = 13;
constexpr std::size_t FLIP_COUNT_AT = 14;
constexpr std::size_t FLIPS_AT = 15;
constexpr std::size_t FILE_FLIPS = 18;
constexpr std::size_t DISCS_AT = 39;
constexpr std::size_t FRONTIER_AT = 40;

static_assert(TIME_USED_AT == VALUE_AT + 2 && KIND_AT == TIME_USED_AT + 4);
// The last term is the six zero bytes after the flips: 15 + 18 + 6 = 39.
static_assert(FLIPS_AT == FLIP_COUNT_AT + 1 && DISCS_AT == FLIPS_AT + FILE_FLIPS + 6);
static_assert(FRONTIER_AT + 1 + 2 == ENTRY_SIZE);
// encodeEntry and decodeEntry copy FILE_FLIPS bytes out of and into MoveRecord::flips, so the
// array must hold at least that many.
static_assert(FILE_FLIPS <= MAX_RECORDED_FLIPS);

constexpr char PROGRAM_NAME[] = "Marzel";
constexpr char VERSION_TEXT[] = "3.5a";
// Adds up the name, one space, the version, four spaces and the credit with its NUL, as encodeGame
// prints them. A longer text would be cut short by snprintf.
static_assert(sizeof PROGRAM_NAME - 1 + 1 + sizeof VERSION_TEXT - 1 + 4 + sizeof AUTHOR_CREDIT <= CREATOR_SIZE);

// Values are kept in 16 bits: out-of-range values saturate, and the one
// value no evaluation reaches stands for NO_VALUE.
constexpr std::int16_t FILE_NO_VALUE = INT16_MIN;

constexpr int OPENING_COUNT = 20;
constexpr int HANDICAP_LIMIT = 4;
constexpr int DEPTH_LIMIT = 60;
constexpr int MAX_KIND = KIND_LIBRARY;

// ---------------------------------------------------------------------------
// Field access with explicit width and byte order.

std::uint16_t load16(const std::uint8_t* p, std::endian order)
{
    // Bytes 0x34 0x12 give 0x1234 in little order and 0x3412 in big order, whatever the byte order
    // of the machine.
    return order == std::endian::little ? static_cast<std::uint16_t>(p[0] | p[1] << 8)
                                        : static_cast<std::uint16_t>(p[0] << 8 | p[1]);
}

std::uint32_t load32(const std::uint8_t* p, std::endian order)
{
    // Widened to unsigned first: a plain byte is promoted to int, and shifting it by 24 could
    // reach the sign bit.
    const std::uint32_t b0 = p[0], b1 = p[1], b2 = p[2], b3 = p[3];
    return order == std::endian::little ? b0 | b1 << 8 | b2 << 16 | b3 << 24 : b0 << 24 | b1 << 16 | b2 << 8 | b3;
}

void store16(std::uint8_t* p, std::uint16_t v, std::endian order)
{
    const std::uint8_t low = static_cast<std::uint8_t>(v), high = static_cast<std::uint8_t>(v >> 8);
    p[0] = order == std::endian::little ? low : high;
    p[1] = order == std::endian::little ? high : low;
}

void store32(std::uint8_t* p, std::uint32_t v, std::endian order)
{
    for (int i = 0; i < 4; ++i) {
        // The most significant byte goes first in big order: shifts 24, 16, 8, 0 instead of 0, 8,
        // 16, 24.
        const int shift = order == std::endian::little ? 8 * i : 8 * (3 - i);
        p[i] = static_cast<std::uint8_t>(v >> shift);
    }
}

// 0xFF becomes -1, so bytes from 128 up turn negative and fail any range that starts at 0.
std::int32_t signedByte(std::uint8_t b) { return static_cast<std::int8_t>(b); }
std::uint8_t lowByte(std::int32_t v) { return static_cast<std::uint8_t>(v); }

std::int16_t fileValue(std::int32_t value)
{
    if (value == NO_VALUE)
        return FILE_NO_VALUE;
    // Clamps to -32767..32767, which keeps -32768 free for the marker: 40000 is stored as 32767
    // and -40000 as -32767.
    return static_cast<std::int16_t>(value < -INT16_MAX ? -INT16_MAX : value > INT16_MAX ? INT16_MAX : value);
}

// Turns the marker back into NO_VALUE; a value that was clamped on writing stays clamped.
std::int32_t memoryValue(std::int16_t value) { return value == FILE_NO_VALUE ? NO_VALUE : value; }

// Copies at most size - 1 characters, so the field keeps its NUL.
void putText(std::uint8_t* field, std::size_t size, const char* text, std::size_t textCapacity)
{
    // A source array smaller than the field may be copied in full, as at least one field byte is
    // left over. No NUL is written here, so the field must already be zero.
    const std::size_t limit = textCapacity < size ? textCapacity : size - 1;
    std::size_t length = 0;
    while (length < limit && text[length] != '\0')
        ++length;
    std::memcpy(field, text, length);
}

// ---------------------------------------------------------------------------
// Writing.

const CandidateMove* playedCandidate(const MoveRecord& entry)
{
    // The index is tested against the list before use. An entry with no list, or whose played move
    // is not in it, gives null.
    if (entry.candidate_count <= 0 || !entry.candidates || entry.played_index < 0
        || entry.played_index >= entry.candidate_count)
        return nullptr;
    return &entry.candidates[entry.played_index];
}

// Expects `e` to be zeroed: the reserved bytes are not written, nor are the analysis bytes of an
// entry that was not analysed.
void encodeEntry(std::uint8_t* e, const MoveRecord& entry, std::endian order)
{
    e[SEARCH_DEPTH_AT] = lowByte(entry.search_depth);
    e[COLOUR_AT] = lowByte(entry.colour);
    e[SQUARE_AT] = lowByte(entry.square);
    if (const CandidateMove* played = playedCandidate(entry)) {
        e[ORDER_CLASS_AT] = lowByte(played->order_class);
        e[MOBILITY_AT] = lowByte(played->mobility);
        store16(e + VALUE_AT, static_cast<std::uint16_t>(fileValue(played->value)), order);
        e[KIND_AT] = lowByte(played->kind);
        e[REPLY_AT] = lowByte(played->reply);
        e[REPLY_INFO_AT] = lowByte(played->reply_info);
    } else if (signedByte(lowByte(entry.search_depth)) > 0) {
        // Analysed, but the move played was not among the candidates: the
        // reader's one-element list must not show an evaluation of 0.
        store16(e + VALUE_AT, static_cast<std::uint16_t>(FILE_NO_VALUE), order);
    }
    store32(e + TIME_USED_AT, static_cast<std::uint32_t>(entry.time_used), order);
    e[FLIP_COUNT_AT] = lowByte(entry.flip_count);
    std::memcpy(e + FLIPS_AT, entry.flips, FILE_FLIPS);
    e[DISCS_AT] = lowByte(entry.discs);
    e[FRONTIER_AT] = lowByte(entry.frontier);
}

// Signed settings are stored as two's complement. A handicap of -2 becomes 0xFFFE, which
// decodeImage casts back to -2.
void encodeSettings(std::uint8_t* image, std::endian order)
{
    image[COMPUTER_COLOUR_AT] = lowByte(game.computer_colour);
    store16(image + MOVE_COUNT_AT, static_cast<std::uint16_t>(game.move_count), order);
    image[LEVEL_AT] = lowByte(options.level);
    store16(image + OPENING_AT, static_cast<std::uint16_t>(game.opening), order);
    store16(image + HANDICAP_AT, static_cast<std::uint16_t>(game.handicap), order);
    image[FIRST_TO_MOVE_AT] = lowByte(game.first_to_move);
    store32(image + TIME_ALLOWED_AT, static_cast<std::uint32_t>(game.time_allowed), order);
    store16(image + EXACT_DEPTH_AT, static_cast<std::uint16_t>(options.exact_depth), order);
    store16(image + WLD_DEPTH_AT, static_cast<std::uint16_t>(options.wld_depth), order);
    store16(image + MIDGAME_DEPTH_AT, static_cast<std::uint16_t>(options.midgame_depth), order);
}

// The image replaces `path` only once it is written whole; any failure
// leaves `path` as it was.
int saveImage(const char* path, const GameImage& image)
{
    const std::string_view bytes(reinterpret_cast<const char*>(image.data()), image.size());
    return replaceFile(path, bytes) ? GAME_FILE_OK : GAME_FILE_IO_ERROR;
}

// ---------------------------------------------------------------------------
// Reading: the image is decoded into a LoadedGame, checked, given its
// analysis lists, and only then copied into the session.

struct LoadedGame {
    // A LoadedGame is declared without an initialiser, so a member added here must also be set in
    // decodeImage. Its values are unchecked until fieldsSound has accepted them.
    Position position;
    std::int32_t two_players, computer_colour, move_count, opening, handicap, level, first_to_move;
    std::int32_t time_allowed, exact_depth, wld_depth, midgame_depth;
    std::int32_t version_major, version_minor;
    std::int32_t flags[OPTION_FLAG_COUNT];
    char title[TITLE_SIZE];
    char date[DATE_SIZE];
    MoveRecord entries[RECORD_SIZE];
    // Kept beside the entries because an entry gets its candidate list only after the checks, in
    // allocateAnalysis.
    CandidateMove played[RECORD_SIZE];  // from bytes 3..13 of each entry
};

void decodeEntry(const std::uint8_t* e, std::endian order, MoveRecord& entry, CandidateMove& played)
{
    // The reset gives the members that the file does not hold, such as the candidate list, their
    // default values.
    entry = MoveRecord{};
    entry.search_depth = signedByte(e[SEARCH_DEPTH_AT]);
    entry.colour = signedByte(e[COLOUR_AT]);
    entry.square = signedByte(e[SQUARE_AT]);
    entry.time_used = static_cast<std::int32_t>(load32(e + TIME_USED_AT, order));
    entry.flip_count = signedByte(e[FLIP_COUNT_AT]);
    std::memcpy(entry.flips, e + FLIPS_AT, FILE_FLIPS);
    entry.discs = signedByte(e[DISCS_AT]);
    entry.frontier = signedByte(e[FRONTIER_AT]);
    // For a used entry, -1 says that no candidate is known yet; allocateAnalysis changes it to 0
    // when the entry was analysed.
    entry.played_index = entry.square != 0 ? -1 : 0;  // an unused entry stays all zero

    played = CandidateMove{};
    // The file stores these three once, in the entry itself, so the candidate takes them from
    // there.
    played.square = entry.square;
    played.discs_after = entry.discs;
    played.frontier_after = entry.frontier;
    // Read unsigned, unlike its neighbours: a stored 200 stays 200 instead of becoming -56.
    played.order_class = e[ORDER_CLASS_AT];
    played.mobility = signedByte(e[MOBILITY_AT]);
    played.value = memoryValue(static_cast<std::int16_t>(load16(e + VALUE_AT, order)));
    played.kind = signedByte(e[KIND_AT]);
    played.reply = signedByte(e[REPLY_AT]);
    played.reply_info = signedByte(e[REPLY_INFO_AT]);
}

void decodeImage(const std::uint8_t* image, std::endian order, LoadedGame& g)
{
    std::memcpy(g.position.data(), image + POSITION_AT, sizeof g.position);
    g.two_players = image[TWO_PLAYERS_AT];
    g.computer_colour = signedByte(image[COMPUTER_COLOUR_AT]);
    // Read unsigned, so 0xFFFF arrives as 65535 and fails the upper bound in SETTING_RANGES.
    g.move_count = load16(image + MOVE_COUNT_AT, order);
    g.level = signedByte(image[LEVEL_AT]);
    g.opening = load16(image + OPENING_AT, order);
    g.handicap = static_cast<std::int16_t>(load16(image + HANDICAP_AT, order));
    g.first_to_move = signedByte(image[FIRST_TO_MOVE_AT]);
    g.time_allowed = static_cast<std::int32_t>(load32(image + TIME_ALLOWED_AT, order));
    g.exact_depth = load16(image + EXACT_DEPTH_AT, order);
    g.wld_depth = load16(image + WLD_DEPTH_AT, order);
    g.midgame_depth = load16(image + MIDGAME_DEPTH_AT, order);
    g.version_major = signedByte(image[VERSION_MAJOR_AT]);
    g.version_minor = signedByte(image[VERSION_MINOR_AT]);
    for (int i = 0; i < OPTION_FLAG_COUNT; ++i)
        g.flags[i] = signedByte(image[OPTIONS_AT + i]);
    // Copied whole, with or without a NUL. fieldsSound must find one in each text before commit
    // may call strlen on it.
    std::memcpy(g.title, image + TITLE_AT, TITLE_SIZE);
    std::memcpy(g.date, image + DATE_AT, DATE_SIZE);
    for (int i = 0; i < RECORD_SIZE; ++i)
        decodeEntry(image + ENTRIES_AT + ENTRY_SIZE * i, order, g.entries[i], g.played[i]);
}

// The pointer to member lets a single loop in fieldsSound test the settings, so a new one needs a
// table row and no further code.
struct SettingRange {
    std::int32_t LoadedGame::*field;
    std::int32_t low;
    std::int32_t high;
};

// Both bounds are inclusive. computer_colour may be 0, but first_to_move may not, since nextToMove
// returns it as the side to play.
constexpr SettingRange SETTING_RANGES[] = {
    {&LoadedGame::two_players, 0, 1},
    {&LoadedGame::computer_colour, 0, BLACK},
    {&LoadedGame::first_to_move, WHITE, BLACK},
    {&LoadedGame::move_count, 0, RECORD_SIZE},
    {&LoadedGame::level, 0, LEVEL_COUNT - 1},
    {&LoadedGame::opening, 0, OPENING_COUNT - 1},
    {&LoadedGame::handicap, -HANDICAP_LIMIT, HANDICAP_LIMIT},
    {&LoadedGame::time_allowed, 0, INT32_MAX},
    {&LoadedGame::exact_depth, 0, DEPTH_LIMIT},
    {&LoadedGame::wld_depth, 0, DEPTH_LIMIT},
    {&LoadedGame::midgame_depth, 0, DEPTH_LIMIT},
};

bool inRange(std::int32_t v, std::int32_t low, std::int32_t high) { return v >= low && v <= high; }

// Border cells as in every position; playable cells empty, a colour, or
// blocked.
bool positionSound(const Position& position)
{
    for (std::size_t i = 0; i < position.size(); ++i) {
        const int cell = position[i];
        if (!isPlayableSquare(static_cast<int>(i)) ? cell != INITIAL_POSITION[i]
                                                   : cell != EMPTY && cell != WHITE && cell != BLACK && cell != BORDER)
            return false;
    }
    return true;
}

// Taking back, stepping forward and transforming write to the squares an
// entry names, so every one of them must be on the board. No real move
// flips more than 18 discs (a corner move at most 3 x 6).
bool entrySound(const MoveRecord& entry, const CandidateMove& played)
{
    // The colour indexes the three-element totals in clocksFit and the session's clocks in commit,
    // so a value outside the range would reach past an array.
    if (!inRange(entry.colour, 0, BLACK) || entry.time_used < 0)
        return false;
    // Square 0 marks an unused entry. A used one needs a real colour, because nextToMove takes
    // colour 0 to mean that there is no last move.
    if (entry.square != 0 && (!isPlayableSquare(entry.square) || entry.colour == 0))
        return false;
    // Must come before the loop, which trusts the count as a bound on `flips`. Bytes beyond the
    // count are not examined.
    if (!inRange(entry.flip_count, 0, static_cast<std::int32_t>(FILE_FLIPS)))
        return false;
    for (int k = 0; k < entry.flip_count; ++k)
        if (!isPlayableSquare(entry.flips[k]))
            return false;
    // Candidate fields matter only for an analysed entry, as allocateAnalysis ignores `played` for
    // the others. A reply of 0 is accepted as well as a playable square.
    if (entry.search_depth > 0)
        return inRange(played.kind, 0, MAX_KIND) && (played.reply == 0 || isPlayableSquare(played.reply));
    return true;
}

bool clocksFit(const LoadedGame& g)
{
    // Summed in 64 bits because commit adds the same times into 32-bit clocks. Two black entries
    // of 1,500,000,000 make 3,000,000,000, above 2,147,483,647, so the game is refused.
    long long used[3] = {};
    for (const MoveRecord& entry : g.entries)
        used[entry.colour] += entry.time_used;
    return used[WHITE] <= INT32_MAX && used[BLACK] <= INT32_MAX && used[0] <= INT32_MAX;
}

bool fieldsSound(const LoadedGame& g)
{
    for (const SettingRange& range : SETTING_RANGES)
        if (!inRange(g.*range.field, range.low, range.high))
            return false;
    // The upper bound comes from the option table, since not every flag is limited to 0 and 1.
    for (int i = 0; i < OPTION_FLAG_COUNT; ++i)
        if (!inRange(g.flags[i], 0, optionFlagRow(i)->highest))
            return false;
    if (!std::memchr(g.title, 0, TITLE_SIZE) || !std::memchr(g.date, 0, DATE_SIZE) || !positionSound(g.position))
        return false;
    for (int i = 0; i < RECORD_SIZE; ++i)
        if (!entrySound(g.entries[i], g.played[i]))
            return false;
    // Has to come last: it indexes by colour, which entrySound has checked by now.
    return clocksFit(g);
}

void freeAnalysis(LoadedGame& g)
{
    for (MoveRecord& entry : g.entries)
        clearEntry(entry);
}

int allocateAnalysis(LoadedGame& g)
{
    // Analysed entries get a one-element list holding the move played. If one allocation fails,
    // the lists made so far are released and the session has not been touched.
    for (int i = 0; i < RECORD_SIZE; ++i) {
        MoveRecord& entry = g.entries[i];
        if (entry.search_depth <= 0)
            continue;
        if (resizeCandidates(entry, 1) != 0) {
            freeAnalysis(g);
            return GAME_FILE_NO_MEMORY;
        }
        entry.candidates[0] = g.played[i];
        entry.played_index = 0;
    }
    return GAME_FILE_OK;
}

// Who moves next: after the last recorded move its opponent, unless the game
// goes on and the opponent must pass.
int nextToMove()
{
    // Works on the session, not on the loaded copy, so commit must have set the position, the
    // record, the move count and game_over before calling it.
    if (game.move_count == 0 || game.record[game.move_count - 1].colour == 0)
        return game.first_to_move;
    const int last = game.record[game.move_count - 1].colour;
    // If black moved last and white must pass, black is returned again. Once the game is over the
    // pass test is skipped and the opponent is returned.
    if (!game.game_over && mustPass(game.position, opponent(last)))
        return last;
    return opponent(last);
}

void commit(LoadedGame& g)
{
    // From here on nothing may fail: commit has no way to report an error or restore the old game.
    // It relies on fieldsSound and allocateAnalysis having succeeded.
    game.position = g.position;
    game.two_players = g.two_players;
    game.computer_colour = g.computer_colour;
    game.move_count = g.move_count;
    game.opening = g.opening;
    game.handicap = g.handicap;
    game.first_to_move = g.first_to_move;
    game.time_allowed = g.time_allowed;
    // A stored tournament level is not restored as such: it becomes level 4, while other levels
    // are taken over unchanged.
    options.level = g.level == LEVEL_TOURNAMENT ? 4 : g.level;
    options.exact_depth = g.exact_depth;
    options.wld_depth = g.wld_depth;
    options.midgame_depth = g.midgame_depth;

    // The image holds no clock totals. They are rebuilt from the time of each entry, so they must
    // start from zero.
    for (std::int32_t& used : game.clock)
        used = 0;
    for (int i = 0; i < RECORD_SIZE; ++i) {
        // The old entry is cleared before the assignment overwrites what it held.
        clearEntry(game.record[i]);
        game.record[i] = g.entries[i];
        game.clock[g.entries[i].colour] += g.entries[i].time_used;
    }
    for (int i = 0; i < OPTION_FLAG_COUNT; ++i)
        *optionFlag(options, i) = g.flags[i];

    // The candidates in the report belong to the position that has just been replaced.
    engineReport.candidate_count = 0;
    // The game is over when the record is full or both colours must pass. The file stores no such
    // flag, so it is derived from the position and the move count.
    game.game_over = game.move_count >= RECORD_SIZE
        || (mustPass(game.position, WHITE) && mustPass(game.position, BLACK));
    // A loaded game without moves counts as not in progress, even though it is not over.
    game.in_progress = game.move_count > 0 && !game.game_over;
    game.side_to_move = nextToMove();

    game.saved = 1;
    // Zeroed first so that a shorter title leaves no tail of the old one. Stopping at strlen also
    // drops whatever follows the NUL in the file.
    std::memset(game.title, 0, sizeof game.title);
    std::memcpy(game.title, g.title, std::strlen(g.title));
    std::memset(game.date, 0, sizeof game.date);
    std::memcpy(game.date, g.date, std::strlen(g.date));
    game.version_major = g.version_major;
    game.version_minor = g.version_minor;
}

// The checked texts are at most 79 and 25 characters long, so with this bound the copies in commit
// fit and keep a NUL.
static_assert(sizeof GameSession::title >= TITLE_SIZE && sizeof GameSession::date >= DATE_SIZE);

}  // namespace

std::uint16_t crc16Arc(std::span<const std::uint8_t> bytes)
{
    // Starts at 0 and has no final inversion, so an empty span gives 0.
    std::uint16_t crc = 0;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        // Bits leave at the low end, and 0xA001 is the polynomial in that reversed order. The
        // single byte 0x01 goes through 0xA001 and 0xF001 and ends as 0xC0C1.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<std::uint16_t>(crc >> 1 ^ 0xA001) : static_cast<std::uint16_t>(crc >> 1);
    }
    return crc;
}

void encodeGame(GameImage& image, std::endian order)
{
    // The steps below skip reserved bytes and text padding and write no NULs after the title and
    // date, so they depend on this fill. Without a record, the entries simply stay zero.
    image.fill(0);
    std::snprintf(reinterpret_cast<char*>(image.data() + CREATOR_AT), CREATOR_SIZE, "%s %s    %s", PROGRAM_NAME,
                  VERSION_TEXT, AUTHOR_CREDIT);
    putText(image.data() + DATE_AT, DATE_SIZE, game.date, sizeof game.date);
    putText(image.data() + TITLE_AT, TITLE_SIZE, game.title, sizeof game.title);
    image[VERSION_MAJOR_AT] = lowByte(game.version_major);
    image[VERSION_MINOR_AT] = lowByte(game.version_minor);
    image[BYTE_ORDER_AT] = order == std::endian::little ? 1 : 0;
    std::memcpy(image.data() + POSITION_AT, game.position.data(), sizeof game.position);
    // Any nonzero value is stored as 1, the highest that the reader accepts here.
    image[TWO_PLAYERS_AT] = game.two_players != 0;
    if (game.record)
        for (int i = 0; i < RECORD_SIZE; ++i)
            encodeEntry(image.data() + ENTRIES_AT + ENTRY_SIZE * i, game.record[i], order);
    for (int i = 0; i < OPTION_FLAG_COUNT; ++i) {
        const std::int32_t flag = *optionFlag(options, i);
        // On/off flags are reduced to 0 or 1 in the same way, while flags with a wider range keep
        // their low byte.
        image[OPTIONS_AT + i] = optionFlagRow(i)->highest == 1 ? flag != 0 : lowByte(flag);
    }
    encodeSettings(image.data(), order);
    // Must stay the last step, since it covers all the bytes before it. A field written later
    // would make the image fail its own check.
    store16(image.data() + CHECKSUM_AT, crc16Arc(std::span(image).first(CHECKSUM_AT)), order);
}

int decodeGame(std::span<const std::uint8_t> bytes)
{
    // Extra bytes after the image are allowed and ignored; too few count as a read error, not as
    // damage.
    if (bytes.size() < GAME_FILE_SIZE)
        return GAME_FILE_IO_ERROR;
    // Read ahead of the checksum, because the checksum itself is stored in the order this byte
    // names.
    const std::uint8_t mark = bytes[BYTE_ORDER_AT];
    if (mark > 1)
        return GAME_FILE_DAMAGED;
    const std::endian order = mark == 1 ? std::endian::little : std::endian::big;
    if (crc16Arc(bytes.first(CHECKSUM_AT)) != load16(bytes.data() + CHECKSUM_AT, order))
        return GAME_FILE_DAMAGED;

    LoadedGame loaded;
    decodeImage(bytes.data(), order, loaded);
    if (!fieldsSound(loaded))
        return GAME_FILE_DAMAGED;
    // The record is tested first, so no lists are allocated when commit would have nowhere to put
    // them.
    if (!game.record || allocateAnalysis(loaded) != GAME_FILE_OK)
        return GAME_FILE_NO_MEMORY;
    commit(loaded);
    return GAME_FILE_OK;
}

int writeGame(const char* path)
{
    GameImage image;
    encodeGame(image);
    const int code = saveImage(path, image);
    // A failed save leaves the flag alone, so the game does not pass for saved.
    if (code == GAME_FILE_OK)
        game.saved = 1;
    return code;
}

int readGame(const char* path)
{
    std::FILE* file = openRegularStream(path);
    if (!file)
        return GAME_FILE_IO_ERROR;
    GameImage image;
    const std::size_t got = std::fread(image.data(), 1, image.size(), file);
    std::fclose(file);
    // Only the bytes that arrived are handed on, so the unfilled rest of `image` is not read. A
    // file shorter than 2971 bytes ends as GAME_FILE_IO_ERROR.
    return decodeGame(std::span(image).first(got));
}
