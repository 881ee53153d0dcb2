/*
 * Looks up the first argument as a command and returns that command's result as the exit status.
 */
#include <cstdio>
#include <string_view>

#include "engine/library.h"
#include "tools/cli/cli.h"
#include "tools/cli/data_folders.h"

int main(int argc, char** argv)
{
    library_fallback_folders = cli::companionDataFolders(argv[0]);
    if (argc < 2) {
        cli::runHelp({});
        return cli::EXIT_USAGE;
    }
    const std::string_view name = argv[1];
    const cli::Command* command = cli::findCommand(name);
    if (!command)
        return cli::usageError(name, "unknown command '" + std::string(name) + "'");
    // argc is at least 2 here, so the count never wraps; "prog go x" passes just "x".
    return cli::runCommand(*command, std::span<char*>(argv + 2, static_cast<std::size_t>(argc - 2)));
}
