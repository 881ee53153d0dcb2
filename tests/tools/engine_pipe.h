// Runs marzel-cli as a child process with pipes on its standard input and
// output, for the protocol tests: lines go in, lines come out with a
// deadline.
#pragma once

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

class EnginePipe {
public:
    explicit EnginePipe(std::vector<std::string> arguments)
    {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::close(in[0]), ::close(in[1]), ::close(out[0]), ::close(out[1]);
            std::vector<char*> argv;
            for (std::string& a : arguments)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        toEngine_ = in[1];
        fromEngine_ = out[0];
        std::signal(SIGPIPE, SIG_IGN);
    }

    ~EnginePipe()
    {
        closeInput();
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (fromEngine_ >= 0)
            ::close(fromEngine_);
    }

    bool started() const { return pid_ > 0; }

    // Writes the text as it stands (one write, so several lines arrive together).
    void send(const std::string& text) const
    {
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = ::write(toEngine_, text.data() + done, text.size() - done);
            if (n <= 0)
                return;
            done += static_cast<std::size_t>(n);
        }
    }

    void closeInput()
    {
        if (toEngine_ >= 0)
            ::close(toEngine_);
        toEngine_ = -1;
    }

    // The next line, or nothing when none comes before the deadline or the
    // engine has ended.
    std::optional<std::string> line(std::chrono::milliseconds wait = std::chrono::seconds(30))
    {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        for (;;) {
            const std::size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                std::string out = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return out;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return std::nullopt;
            pollfd watch{fromEngine_, POLLIN, 0};
            if (::poll(&watch, 1, static_cast<int>(left.count())) <= 0)
                continue;
            char chunk[4096];
            const ssize_t n = ::read(fromEngine_, chunk, sizeof chunk);
            if (n <= 0)
                return std::nullopt;
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    // The lines up to and including the first that starts with `prefix`,
    // leaving out node counts; empty when it does not come.
    std::vector<std::string> linesUntil(const std::string& prefix, std::chrono::milliseconds wait = std::chrono::seconds(30))
    {
        std::vector<std::string> lines;
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (const auto next = line(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()))) {
            if (next->starts_with("nodestats "))
                continue;
            lines.push_back(*next);
            if (next->starts_with(prefix))
                return lines;
        }
        return {};
    }

    // The exit status once the engine has ended by itself.
    int wait()
    {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int toEngine_ = -1;
    int fromEngine_ = -1;
    std::string buffer_;
};
