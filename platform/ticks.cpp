/*
 * Asks the hook for the time when one is set, otherwise the steady clock, cut to 32 bits.
 */
#include "platform/ticks.h"

#include <chrono>

std::function<std::uint32_t()> tickHook;

std::uint32_t tickCount() {
    if (tickHook)
        return tickHook();
    using namespace std::chrono;
    return std::uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
