// Cutting UTF-8 text to a byte limit without splitting a character, for the
// fixed-size text fields of the game and the score table.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The longest prefix of `text` of at most `max_bytes` bytes that ends on a
// character boundary.
std::string utf8Prefix(std::string_view text, std::size_t max_bytes);
