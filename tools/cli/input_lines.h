// Lines from a file descriptor (standard input for the protocol engine),
// read without blocking while the engine searches and with blocking between
// searches. Lines are kept in arrival order; a final line without its
// newline counts once the input has ended.
#pragma once

#include <deque>
#include <optional>
#include <string>

namespace cli {

class InputLines {
public:
    explicit InputLines(int fd) : fd_(fd) {}

    // Reads what has arrived so far without waiting.
    void readAvailable();
    // The next line, waiting for one; nothing once the input has ended and
    // every line was taken.
    std::optional<std::string> next();
    // Lines read but not yet taken, oldest first.
    const std::deque<std::string>& pending() const { return lines_; }

private:
    // Reads once, waiting at most timeoutMs (-1: as long as it takes).
    void readOnce(int timeoutMs);
    void splitLines();

    static constexpr std::size_t MAX_LINE = 1 << 20;

    int fd_;
    bool ended_ = false;
    bool skipping_ = false;
    std::string partial_;
    std::deque<std::string> lines_;
};

}  // namespace cli
