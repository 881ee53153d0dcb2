// Any bytes as a game file. Inputs longer than a game file whose byte 2971
// is odd get a matching checksum first, so that the field checks and a
// loaded game's uses are reached, not only the checksum test. A game that
// loads is then listed, stepped back to its start and forward to its end,
// transformed, saved to an image and loaded again, which must succeed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/game_file.h"
#include "game/listing.h"
#include "game/session.h"

namespace {

constexpr std::size_t CHECKSUM_AT = GAME_FILE_SIZE - 2;
constexpr std::size_t BYTE_ORDER_AT = 148;

void putChecksum(std::vector<std::uint8_t>& bytes)
{
    const std::uint16_t crc = crc16Arc(std::span(bytes).first(CHECKSUM_AT));
    const bool little = bytes[BYTE_ORDER_AT] == 1;
    bytes[CHECKSUM_AT] = static_cast<std::uint8_t>(little ? crc : crc >> 8);
    bytes[CHECKSUM_AT + 1] = static_cast<std::uint8_t>(little ? crc >> 8 : crc);
}

const char* anyText(int) { return "%d %s %n %c %%"; }

void useLoadedGame()
{
    listingTextLookup = anyText;
    (void)formatListing("partie.lst", true);
    while (game.move_count > 0 && game.record[game.move_count - 1].square != 0)
        undoOne(false);
    while (game.move_count < RECORD_SIZE && game.record[game.move_count].square != 0)
        redoOne(false);
    for (int kind = 1; kind <= 3; ++kind)
        transform(kind);
    (void)moveListText();

    GameImage image;
    encodeGame(image);
    newGame();
    if (decodeGame(image) != 0)
        std::abort();  // the writer's own image must always load
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> bytes(data, data + size);
    if (size > GAME_FILE_SIZE && (bytes[GAME_FILE_SIZE] & 1))
        putChecksum(bytes);
    if (newGame() != 0)
        return 0;
    if (decodeGame(bytes) == 0)
        useLoadedGame();
    return 0;
}
