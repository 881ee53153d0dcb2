// Replacing a file whole, so that neither a crash nor a full disk ever
// leaves a torn file or blocks later saves.
#pragma once

#include <string>
#include <string_view>

// Seconds after which a temporary of a target is taken for the leftover of a
// save that was killed; a younger one may belong to a save still running.
inline constexpr int STALE_TEMPORARY_SECONDS = 60;

// Writes `bytes` to a fresh temporary file beside `path` (a unique name
// "NAME.tmpXXXXXX"), syncs it, renames it over `path` and syncs the folder.
// Stale temporaries of the same target are removed first. Any failure
// removes the temporary and leaves `path` as it was; a `path` that names
// something other than a regular file is never replaced. A new file gets `mode`
// less the umask; a file being replaced keeps its permissions.
// `beforeReplace` (tests only) is called with the synced temporary's path;
// returning false stops there, leaving the temporary as a crash would.
bool replaceFile(const std::string& path, std::string_view bytes, unsigned mode = 0666,
                 bool (*beforeReplace)(const std::string& temporary) = nullptr);

// Removes the files beside `path` that a save of it left behind and that are
// older than STALE_TEMPORARY_SECONDS: "NAME.tmp", "NAME.tmpXXXXXX" and the
// older forms "NAME.N.tmp".
void removeStaleTemporaries(const std::string& path);
