/*
 * Supplies hooks that do nothing, so the session can run before an interface puts its own
 * functions into sessionHooks.
 */
#include "game/session_hooks.h"

#include <chrono>

namespace {

// The 32-bit value wraps after about 49.7 days; callers should use unsigned differences.
std::uint32_t steadyMilliseconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// No pointer is null, because the session calls the hooks without testing them.
constexpr SessionHooks DEFAULTS = {
    .refreshViews = [](bool) {},
    .redrawSquare = [](Square) {},
    .startFlipAnimation = [](const std::uint8_t*, int) {},
    .stopAnimation = [] {},
    .showTurnMarker = [](int, bool) {},
    .redrawCounters = [] {},
    .showMoveComment = [](int, int, int) {},
    .announcePass = [](int, bool, bool) {},
    .beep = [] {},
    .reportError = [](int) {},
    .resetSubSecondCounter = [] {},
    .clearThinking = [] {},
    .clearPrediction = [] {},
    .databaseRefresh = [] {},
    .databaseFollow = [] {},
    .nowMs = steadyMilliseconds,
};

}  // namespace

const SessionHooks DEFAULT_SESSION_HOOKS = DEFAULTS;
SessionHooks sessionHooks = DEFAULTS;
