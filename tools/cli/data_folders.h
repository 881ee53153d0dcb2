// Where the companion looks for Marzel.lib and Marzel.eval after the current
// folder: its own folder (a build, or the installer's folder, which holds
// both programs and their files) and the folder the Debian package puts the
// game's files in, relative to the companion on the path (usr/games ->
// usr/lib/games/marzel).
#pragma once

#include <string>
#include <vector>

namespace cli {

// The folders for the companion at `program` (its own path); none when the
// path has no folder.
std::vector<std::string> dataFoldersOf(const std::string& program);
// The folders of the running companion (from /proc/self/exe, else argv[0]).
std::vector<std::string> companionDataFolders(const char* argv0);

}  // namespace cli
