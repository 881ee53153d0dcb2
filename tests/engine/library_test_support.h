// A scratch directory as the current directory, holding the Marzel.lib the
// test builds, for the library tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/options.h"

class LibraryFileTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the source (checked or not) and writes it as Marzel.lib.
    std::vector<std::uint8_t> writeLibrary(std::string_view source, bool checked = true);
    void writeBytes(const std::vector<std::uint8_t>& bytes);

    std::filesystem::path previous;
    std::filesystem::path scratch;
    Options savedOptions;
};
