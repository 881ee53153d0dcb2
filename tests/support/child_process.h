// Runs a piece of a test in a child process under a watchdog: for code that
// might hang, or that must run under a resource limit or another user
// without touching the test program itself.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// The child's exit status (what `body` returned, taken modulo 256), or
// nullopt when it did not end within `limit` (it is then killed) or died
// from a signal.
inline std::optional<int> runInChild(const std::function<int()>& body,
                                     std::chrono::milliseconds limit = std::chrono::seconds(1))
{
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0)
        ::_exit(body() & 0xFF);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child)
            break;
        if (ended < 0 || std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!WIFEXITED(status))
        return std::nullopt;
    return WEXITSTATUS(status);
}

// In a child: gives up root, so that a file without read permission is
// unreadable as it is for any user. False when that fails.
inline bool dropRootInChild()
{
    constexpr uid_t NOBODY = 65534;
    return ::geteuid() != 0 || (::setgid(NOBODY) == 0 && ::setuid(NOBODY) == 0);
}
