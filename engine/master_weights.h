// The master level's evaluation weights, Marzel.eval, read once when the
// engine builds its tables: from the current folder, else from the
// program's folders (library_fallback_folders), like the opening library.
#pragma once

#include <string>

// Reads the file unless it is loaded already; true when the weights are there.
bool loadMasterWeights();
// True when the master level can play.
bool masterAvailable();
// Why it cannot, for the interface and the companion; empty when it can.
const std::string& masterUnavailableReason();
