#include "engine/master_weights.h"

#include "engine/library.h"
#include "pattern_eval/weights_file.h"

namespace {

std::string reason = "the evaluation file Marzel.eval has not been read";

}  // namespace

bool loadMasterWeights()
{
    using namespace pattern_eval;
    if (patternWeights.loaded)
        return true;
    std::string error;
    if (readWeightsFile(WEIGHTS_FILE_NAME, patternWeights, error)
        || (!library_fallback_folder.empty()
            && readWeightsFile(library_fallback_folder + '/' + WEIGHTS_FILE_NAME, patternWeights, error))) {
        reason.clear();
        return true;
    }
    reason = std::string("the evaluation file ") + WEIGHTS_FILE_NAME + " is missing or damaged (" + error + ")";
    return false;
}

bool masterAvailable() { return pattern_eval::patternWeights.loaded; }

const std::string& masterUnavailableReason() { return reason; }
