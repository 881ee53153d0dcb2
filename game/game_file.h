// The game file (*.rev): a fixed 2971-byte image of the one game, its
// 60-entry record with the analysis of each played move, the option flags
// and the game's settings, closed by a CRC-16/ARC checksum.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr std::size_t GAME_FILE_SIZE = 2971;
using GameImage = std::array<std::uint8_t, GAME_FILE_SIZE>;

// Written into the creator text of every game file and into the listing.
inline constexpr char AUTHOR_CREDIT[] = "Marzel developers";

inline constexpr int GAME_FILE_OK = 0;
inline constexpr int GAME_FILE_IO_ERROR = 2;
inline constexpr int GAME_FILE_NO_MEMORY = 4;
inline constexpr int GAME_FILE_DAMAGED = 8;

// Saves the game to `path` in this machine's byte order: 0, or 2 when the
// file cannot be written whole. The image goes to a temporary file beside
// `path` that replaces it only once complete, so a failed save leaves any
// previous file as it was. Sets `saved` on success.
int writeGame(const char* path);

// Loads the game from `path` into a freshly set-up game (newGame has run):
// 0, 2 when the file cannot be opened, is not a regular file (a FIFO, a
// folder, a device) or is shorter than 2971 bytes, 8 when
// the checksum does not match or a field is out of its range, 4 when memory
// runs out. Only the first 2971 bytes count. On any failure the game is
// left as it was.
int readGame(const char* path);

// The same two steps on an image in memory.
void encodeGame(GameImage& image, std::endian order = std::endian::native);
int decodeGame(std::span<const std::uint8_t> bytes);

// CRC-16/ARC: reflected polynomial 0xA001, initial value 0, no final XOR.
std::uint16_t crc16Arc(std::span<const std::uint8_t> bytes);
