// library generate: the text source of the program's own library, each
// answer chosen by the engine.
#pragma once

#include "tools/cli/cli.h"

namespace cli {

int runLibraryGenerate(const Args& args);

}  // namespace cli
