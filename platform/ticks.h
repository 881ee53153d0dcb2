// The millisecond tick counter: a steady clock, wrapping like a 32-bit count.
#pragma once

#include <cstdint>

std::uint32_t tickCount();
