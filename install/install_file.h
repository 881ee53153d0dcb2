// The version-checked copy of one file from the medium into its folder. A
// first call reports what stands in the way (an older source, a
// write-protected target) and leaves the expanded copy as a temporary file;
// a call with `force` replaces the target anyway. The target is replaced by
// renaming a complete, synced copy over it, so a failure at any point leaves
// the old file as it was and no partial file behind.
#pragma once

#include <cstdint>
#include <string>

// Conditions reported, as bits.
enum CopyCondition : unsigned {
    COPY_SOURCE_OLDER = 0x001,         // the installed file has a later version
    COPY_WRITE_PROTECTED = 0x002,      // the installed file has no write permission
    COPY_NO_SPACE = 0x004,             // the target's file system is full (or the file-size limit)
    COPY_OUT_OF_MEMORY = 0x008,
    COPY_CANNOT_READ_SOURCE = 0x010,   // missing, unreadable or damaged on the medium
    COPY_CANNOT_READ_TARGET = 0x020,   // the installed file cannot be examined
    COPY_ACCESS_VIOLATION = 0x040,     // permission refused in the target folder
    COPY_CANNOT_CREATE = 0x080,        // cannot create, delete or rename
    COPY_TEMPORARY_LEFT = 0x100,       // the expanded copy waits in `temporary`
};

// Conditions that a forced call overrides; the others are failures.
inline constexpr unsigned COPY_QUESTIONS = COPY_SOURCE_OLDER | COPY_WRITE_PROTECTED;

struct CopyRequest {
    std::string source_dir;      // the medium, ending with '/'
    std::string source_name;     // its name before compression
    std::string target_dir;      // ending with '/'
    std::string target_name;
    std::string target_version;  // version of the installed file, empty when unknown
    bool force = false;
};

struct CopyOutcome {
    unsigned conditions = 0;
    std::string temporary;       // with COPY_TEMPORARY_LEFT
    std::string source_version;  // of the medium's file, empty when it has none
};

CopyOutcome installFile(const CopyRequest& request);

// Removes the temporary file an earlier call left.
void discardTemporary(const CopyOutcome& outcome);

// Dotted versions compared number by number ("3.10" is later than "3.5";
// anything after the digits of a part is ignored): <0, 0 or >0.
int compareVersions(const std::string& a, const std::string& b);

// Free bytes for an unprivileged user on the file system holding `path`
// (or its nearest existing parent); false when it cannot be asked.
bool freeBytes(const std::string& path, std::uint64_t& bytes);
