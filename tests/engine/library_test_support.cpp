/*
 * Gives a library test a directory of its own, named after the process id, and writes the library
 * file there through the real builder. Setup and teardown both release the library section, so a
 * section loaded by one test is not seen by the next. Options, current directory and report are
 * restored afterwards.
 */
#include "engine/library_test_support.h"

#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/library.h"
#include "engine/library_format.h"
#include "engine/library_source.h"
#include "engine/report.h"
#include "game/session.h"

void LibraryFileTest::SetUp()
{
    savedOptions = options;
    previous = std::filesystem::current_path();
    scratch = std::filesystem::temp_directory_path() / ("marzel-library-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    std::filesystem::current_path(scratch);
    releaseLibrarySection();
    options.variety = 0;
}

void LibraryFileTest::TearDown()
{
    releaseLibrarySection();
    // Leave the scratch directory before deleting it, or the process would be left standing in a
    // directory that no longer exists.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(scratch);
    options = savedOptions;
    game.first_to_move = BLACK;
    engineReport = EngineReport{};
}

std::vector<std::uint8_t> LibraryFileTest::writeLibrary(std::string_view source, bool checked)
{
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(buildLibrary(source, checked, bytes, error)) << error;
    writeBytes(bytes);
    return bytes;
}

void LibraryFileTest::writeBytes(const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(LIBRARY_FILE_NAME, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
