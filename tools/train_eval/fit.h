// The least-squares fit of one stage's weights: conjugate gradients on the
// normal equations with a ridge term, over the weights tied by each
// pattern's own symmetries.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/train_eval/positions.h"

struct FitSettings {
    int iterations = 120;
    double ridge = 4.0;   // added to the normal matrix's diagonal (in samples)
    int window = 2;       // empties on each side of the stage's own band that train it too
};

struct StageFigures {
    int stage = 0;
    long train = 0, held_out = 0;
    double train_mse = 0, held_mse = 0, zero_mse = 0, sign_agreement = 0;
    double held_label_mse = 0;  // against the held-out positions' labels (their exact values where solved)
};

// The stage's own band of empties.
int highEmpties(int stage);
int lowEmpties(int stage);

// Fits the stage's weights into `stage_weights` (weightLayout().per_stage
// entries) and measures them on the stage's held-out positions.
StageFigures fitStage(const std::vector<LabelledPosition>& positions, int stage, const FitSettings& settings,
                      std::int16_t* stage_weights);
