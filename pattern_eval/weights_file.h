// The weights file, Marzel.eval: a 32-byte header, then the weights as
// little-endian 16-bit integers, stage after stage, compressed with zlib.
//
//   offset  size  field                       (little-endian)
//        0     8  "MZPATEV1": the format's name and version
//        8     4  pattern set signature (patternSetSignature)
//       12     4  stages
//       16     4  weights per stage
//       20     4  CRC-32 of the uncompressed weights
//       24     4  compressed size
//       28     4  zero
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pattern_eval/pattern_eval.h"

namespace pattern_eval {

inline constexpr const char* WEIGHTS_FILE_NAME = "Marzel.eval";
inline constexpr int WEIGHTS_HEADER_SIZE = 32;

// A checksum of the pattern list, the stages and the mobility cap: a file
// for another set of patterns is refused.
std::uint32_t patternSetSignature();

// The file's bytes from the weights.
std::vector<std::uint8_t> encodeWeights(const PatternWeights& weights);
// Fills `weights` from a file's bytes; on any fault (short, another format
// or pattern set, a size or checksum that does not match, bad compressed
// data) leaves `weights` untouched, sets `error` and returns false.
bool decodeWeights(const std::vector<std::uint8_t>& bytes, PatternWeights& weights, std::string& error);

// Reads and decodes the file at `path`.
bool readWeightsFile(const std::string& path, PatternWeights& weights, std::string& error);
// Writes it atomically; false when that fails.
bool writeWeightsFile(const std::string& path, const PatternWeights& weights);

}  // namespace pattern_eval
