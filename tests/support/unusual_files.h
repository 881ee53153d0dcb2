// Things that are not regular files, made at a given path for the readers
// to be tried on: each must be refused quickly, none may hang a reader.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

enum class SpecialFile { SHORT_REGULAR, FIFO, FOLDER, SYMLINK_LOOP, DEV_ZERO, UNREADABLE };

inline constexpr SpecialFile SPECIAL_FILES[] = {SpecialFile::SHORT_REGULAR, SpecialFile::FIFO,
                                                SpecialFile::FOLDER,        SpecialFile::SYMLINK_LOOP,
                                                SpecialFile::DEV_ZERO,      SpecialFile::UNREADABLE};

inline const char* specialFileName(SpecialFile kind)
{
    constexpr const char* NAMES[] = {"short regular file", "FIFO", "folder", "symlink loop", "/dev/zero",
                                     "unreadable file"};
    return NAMES[static_cast<int>(kind)];
}

// Makes `path` into the kind asked for (whatever was there is removed);
// false when it cannot be made.
inline bool makeSpecialFile(const std::string& path, SpecialFile kind)
{
    std::error_code error;
    std::filesystem::remove_all(path, error);
    switch (kind) {
    case SpecialFile::SHORT_REGULAR:
    case SpecialFile::UNREADABLE:
        std::ofstream(path, std::ios::binary) << "short";
        return kind == SpecialFile::SHORT_REGULAR || ::chmod(path.c_str(), 0) == 0;
    case SpecialFile::FIFO:
        return ::mkfifo(path.c_str(), 0600) == 0;
    case SpecialFile::FOLDER:
        return std::filesystem::create_directory(path, error);
    case SpecialFile::SYMLINK_LOOP:
        return ::symlink(path.c_str(), path.c_str()) == 0;
    case SpecialFile::DEV_ZERO:
        return ::symlink("/dev/zero", path.c_str()) == 0;
    }
    return false;
}
