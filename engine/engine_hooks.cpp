/*
 * Provides a working clock and otherwise do-nothing callbacks, so every hook can be called before
 * an interface is installed.
 */
#include "engine/engine_hooks.h"

#include <chrono>

namespace {

std::uint32_t steadyTicks()
{
    using namespace std::chrono;
    // Wraps after about 49.7 days; unsigned differences stay right.
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

EngineHooks defaultEngineHooks()
{
    return {
        [] {},
        [](Square) {},
        steadyTicks,
        [] { return false; },
        [](bool) {},
        [](int) {},
        [] {},
        [](int) {},
    };
}

EngineHooks engineHooks = defaultEngineHooks();
