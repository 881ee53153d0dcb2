// Runs one companion command in-process with the given words and captures
// what it prints.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/cli/cli.h"

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

inline Outcome runCommand(const char* name, std::vector<std::string> words)
{
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = cli::runCommand(*cli::findCommand(name), argv);
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    return {status, std::move(out), std::move(err)};
}
