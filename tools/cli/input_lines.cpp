/*
 * Turns the bytes of a descriptor into lines. readOnce appends one read to partial_, and
 * splitLines moves the finished lines to lines_, from which next takes them. Waiting and
 * non-waiting calls share these buffers and can be mixed without losing order.
 */
#include "tools/cli/input_lines.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace cli {

void InputLines::readAvailable() { readOnce(0); }

std::optional<std::string> InputLines::next()
{
    while (lines_.empty() && !ended_)
        readOnce(-1);
    if (lines_.empty())
        return std::nullopt;
    std::string line = std::move(lines_.front());
    lines_.pop_front();
    return line;
}

void InputLines::readOnce(int timeoutMs)
{
    if (ended_)
        return;
    pollfd watch{fd_, POLLIN, 0};
    const int ready = ::poll(&watch, 1, timeoutMs);
    if (ready < 0 && errno == EINTR)
        return;
    // Nothing to read ends a call that does not wait. A failed poll in a waiting call goes on to
    // read, which settles whether the input has ended.
    if (ready <= 0 && timeoutMs >= 0)
        return;
    char buffer[4096];
    const ssize_t got = ::read(fd_, buffer, sizeof buffer);
    if (got < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    // Zero is the end of the input, and a lasting read error is treated the same, so next cannot
    // wait forever on a broken descriptor.
    if (got <= 0) {
        ended_ = true;
        if (!partial_.empty())
            lines_.push_back(std::move(partial_));
        partial_.clear();
        return;
    }
    partial_.append(buffer, static_cast<std::size_t>(got));
    splitLines();
    // A line without end cannot fill the memory: past the limit its rest is
    // dropped up to its newline, and the cut line reaches the reader as it is.
    if (partial_.size() > MAX_LINE) {
        lines_.push_back(partial_.substr(0, MAX_LINE));
        partial_.clear();
        skipping_ = true;
    }
}

void InputLines::splitLines()
{
    std::size_t start = 0;
    if (skipping_) {
        const std::size_t end = partial_.find('\n');
        if (end == std::string::npos) {
            partial_.clear();
            return;
        }
        skipping_ = false;
        start = end + 1;
    }
    // "ab\r\ncd" yields the line "ab" and leaves "cd" in partial_ for the next read.
    for (std::size_t end; (end = partial_.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = partial_.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines_.push_back(std::move(line));
    }
    partial_.erase(0, start);
}

}  // namespace cli
