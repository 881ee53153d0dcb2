// The millisecond tick counter: a steady clock, wrapping like a 32-bit count.
// Tests set the hook to move time on by hand.
#pragma once

#include <cstdint>
#include <functional>

std::uint32_t tickCount();

extern std::function<std::uint32_t()> tickHook;
