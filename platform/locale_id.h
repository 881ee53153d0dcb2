// The user's locale as a 32-bit locale id: primary language in the low 10
// bits, sub-language in the next 6 (English (United States) 0x0409, French
// (France) 0x040C), as the help and message-box choices expect.
#pragma once

#include <cstdint>

inline constexpr int LANGUAGE_NEUTRAL = 0x00;
inline constexpr int LANGUAGE_ENGLISH = 0x09;
inline constexpr int LANGUAGE_FRENCH = 0x0C;

class QLocale;

// From the system locale (QLocale::system()).
std::uint32_t userLocale();
// The same for any locale.
std::uint32_t localeIdOf(const QLocale& locale);

constexpr int primaryLanguage(std::uint32_t locale) { return int(locale & 0x3FF); }
