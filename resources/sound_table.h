// The program's own sounds, made by resources/sounds at build time and
// compiled in under ":/sounds/".
#pragma once

enum GameSound { SOUND_DISC = 0, SOUND_PASS = 1, SOUND_END = 2, SOUND_COUNT = 3 };

inline constexpr const char* SOUND_FILES[SOUND_COUNT] = {"disc.wav", "pass.wav", "end.wav"};
