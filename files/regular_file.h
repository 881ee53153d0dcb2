// Opening input files so that nothing named as one can hang a reader.
//
// A FIFO without a writer blocks a plain open for ever, and a device such as
// /dev/zero never ends a read. These helpers open with O_NONBLOCK, which
// never waits, then check with fstat that the descriptor is a regular file,
// and only then hand it on in blocking mode. Every reader of the program's
// files goes through them; the Qt-free libraries and the platform layer both
// use this header.
#pragma once

#include <cstdio>
#include <string>

// A read-only descriptor on the regular file `path`, or -1 when it cannot be
// opened or names a folder, a FIFO, a device or a socket. `size`, when
// given, receives the file's size in bytes.
int openRegularFile(const char* path, long long* size = nullptr);

// The same as a binary stdio stream; nullptr on the same failures.
std::FILE* openRegularStream(const char* path);

// The whole content of the regular file `path` into `out`. False when it
// cannot be opened, is not a regular file, a read fails, or it holds more
// than `limit` bytes (`out` is then empty).
bool readRegularFile(const std::string& path, std::string& out, std::size_t limit);

// Reads what is left of the descriptor into `out`; false when a read fails
// or more than `limit` bytes arrive.
bool readAllFrom(int fd, std::string& out, std::size_t limit);
