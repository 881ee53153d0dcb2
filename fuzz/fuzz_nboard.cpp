// libFuzzer target: any bytes as the input of the NBoard protocol engine,
// read line by line until they end. Its answers go to /dev/null. The depth
// setting is taken out of the input, so that every search stays at the
// default level's few milliseconds instead of the tournament level's
// minutes.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "tools/cli/cli.h"

namespace {

std::string withoutDepth(const std::uint8_t* data, std::size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    for (std::size_t at = text.find("depth"); at != std::string::npos; at = text.find("depth", at + 1))
        text[at] = 'D';
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const int null = ::open("/dev/null", O_WRONLY);
    if (null < 0 || ::dup2(null, STDOUT_FILENO) < 0)
        std::abort();
    ::close(null);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text = withoutDepth(data, size);
    const int input = ::memfd_create("nboard-input", MFD_CLOEXEC);
    if (input < 0)
        return 0;
    if (::write(input, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || ::lseek(input, 0, SEEK_SET) != 0
        || ::dup2(input, STDIN_FILENO) < 0) {
        ::close(input);
        return 0;
    }
    ::close(input);
    if (cli::runCommand(*cli::findCommand("nboard"), {}) != 0)
        std::abort();
    return 0;
}
