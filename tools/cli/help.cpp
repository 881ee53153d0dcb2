/*
 * Prints usage and summary of the command named by the first argument, or a list of the whole
 * command table when none is named; an unknown name returns usageError's code.
 */
#include <cstdio>

#include "tools/cli/cli.h"

namespace cli {

int runHelp(const Args& args)
{
    const std::string name = args.positional(0);
    if (!name.empty()) {
        const Command* command = findCommand(name);
        if (!command)
            return usageError("help", "unknown command '" + name + "'");
        std::printf("usage: marzel-cli %s\n  %s\n", command->usage, command->summary);
        return 0;
    }
    std::printf("marzel-cli: the Marzel companion for the terminal\n\n"
                "usage: marzel-cli COMMAND [ARGUMENTS] [--json]\n\ncommands:\n");
    // A usage text longer than 40 characters is printed in full and only pushes its summary to the
    // right.
    for (const Command& command : commands())
        std::printf("  %-40s %s\n", command.usage, command.summary);
    std::printf("\nWith --json every result line is one JSON object.\n");
    return 0;
}

}  // namespace cli
