// Names in WTHOR files are single bytes in code page 1252 (a superset of
// Latin-1 for printable text); everything shown on this platform is UTF-8.
#pragma once

#include <string>
#include <string_view>

// Each byte as its code page 1252 character in UTF-8. The five bytes that
// code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+FFFD.
std::string cp1252ToUtf8(std::string_view text);
