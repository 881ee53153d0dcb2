/*
 * Derives the data folders from the path of the running program: the path comes from the system's
 * link or else from argv0, and its parent folder gives both results.
 */
#include "tools/cli/data_folders.h"

#include <filesystem>
#include <system_error>

namespace cli {

namespace {

constexpr const char* PACKAGE_DATA_FOLDER = "../lib/games/marzel";

}  // namespace

std::vector<std::string> dataFoldersOf(const std::string& program)
{
    const std::filesystem::path folder = std::filesystem::path(program).parent_path();
    if (folder.empty())
        return {};
    // Normalising is purely textual: /usr/games gives /usr/lib/games/marzel.
    return {folder.string(), (folder / PACKAGE_DATA_FOLDER).lexically_normal().string()};
}

std::vector<std::string> companionDataFolders(const char* argv0)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return dataFoldersOf(self.string());
    return argv0 ? dataFoldersOf(argv0) : std::vector<std::string>{};
}

}  // namespace cli
