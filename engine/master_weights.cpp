#include "engine/master_weights.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/library.h"
#include "pattern_eval/weights_file.h"

namespace {

std::string reason = "the evaluation file Marzel.eval has not been read";

std::vector<std::string> candidatePaths()
{
    std::vector<std::string> paths = {pattern_eval::WEIGHTS_FILE_NAME};
    for (const std::string& folder : library_fallback_folders)
        paths.push_back(folder + '/' + pattern_eval::WEIGHTS_FILE_NAME);
    return paths;
}

}  // namespace

// The first file there is read; the reason names the first one that is
// there but damaged, so a broken file is not hidden behind a missing one.
bool loadMasterWeights()
{
    using namespace pattern_eval;
    if (patternWeights.loaded)
        return true;
    std::string firstError;
    for (const std::string& path : candidatePaths()) {
        std::error_code ignored;
        if (!std::filesystem::exists(path, ignored))
            continue;
        std::string error;
        if (readWeightsFile(path, patternWeights, error)) {
            reason.clear();
            return true;
        }
        if (firstError.empty())
            firstError = path + ": " + error;
    }
    reason = std::string("the evaluation file ") + WEIGHTS_FILE_NAME
             + (firstError.empty() ? " is neither in the current folder nor beside the program"
                                   : " is damaged (" + firstError + ")");
    return false;
}

bool masterAvailable() { return pattern_eval::patternWeights.loaded; }

const std::string& masterUnavailableReason() { return reason; }
