/*
 * Converts the weights to and from the bytes of their file, and moves those bytes to and from
 * disk. Encoding puts a header in front of the compressed weights. Decoding checks the header
 * against the patterns this program was built with, then the size, then the contents, and fills
 * the caller's weights only when everything agrees.
 */
#include "pattern_eval/weights_file.h"

#include <zlib.h>

#include <cstring>

#include "files/atomic_file.h"
#include "files/regular_file.h"

namespace pattern_eval {

namespace {

constexpr char MAGIC[8] = {'M', 'Z', 'P', 'A', 'T', 'E', 'V', '1'};
constexpr std::size_t MAX_FILE_SIZE = 64u << 20;

// Works byte by byte, so the file is the same whatever the machine's byte order; out must already
// reach at + 4.
void put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t get32(const std::vector<std::uint8_t>& in, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(in[at + static_cast<std::size_t>(i)]) << (8 * i);
    return value;
}

std::uint32_t crcOf(const std::vector<std::uint8_t>& bytes)
{
    return static_cast<std::uint32_t>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
}

std::vector<std::uint8_t> rawBytes(const std::vector<std::int16_t>& values)
{
    std::vector<std::uint8_t> raw(2 * values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto v = static_cast<std::uint16_t>(values[i]);
        raw[2 * i] = static_cast<std::uint8_t>(v);
        raw[2 * i + 1] = static_cast<std::uint8_t>(v >> 8);
    }
    return raw;
}

std::size_t weightCount() { return static_cast<std::size_t>(STAGE_COUNT) * static_cast<std::size_t>(weightLayout().per_stage); }

}  // namespace

// Names are left out, so renaming a kind keeps existing files readable, while reordering squares
// or kinds changes the described bytes, as it changes what each weight means.
std::uint32_t patternSetSignature()
{
    std::vector<std::uint8_t> description;
    for (const PatternKind& kind : patternKinds()) {
        description.push_back(static_cast<std::uint8_t>(kind.size));
        description.insert(description.end(), kind.bits.begin(), kind.bits.begin() + kind.size);
    }
    description.push_back(STAGE_COUNT);
    description.push_back(MOBILITY_CAP);
    return crcOf(description);
}

// Expects values to hold exactly the layout's number of weights for all stages, since the header's
// counts come from the layout and not from the vector.
std::vector<std::uint8_t> encodeWeights(const PatternWeights& weights)
{
    const std::vector<std::uint8_t> raw = rawBytes(weights.values);
    // Room for the worst case is reserved first; compress2 then replaces packedSize with the
    // length it used, and the buffer is cut to that.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> out(WEIGHTS_HEADER_SIZE + packedSize);
    compress2(out.data() + WEIGHTS_HEADER_SIZE, &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_DEFAULT_COMPRESSION);
    out.resize(WEIGHTS_HEADER_SIZE + packedSize);
    std::memcpy(out.data(), MAGIC, sizeof MAGIC);
    put32(out, 8, patternSetSignature());
    put32(out, 12, STAGE_COUNT);
    put32(out, 16, static_cast<std::uint32_t>(weightLayout().per_stage));
    put32(out, 20, crcOf(raw));
    put32(out, 24, static_cast<std::uint32_t>(packedSize));
    put32(out, 28, 0);
    return out;
}

bool decodeWeights(const std::vector<std::uint8_t>& bytes, PatternWeights& weights, std::string& error)
{
    // The length test must come first, as the header reads further down go up to byte 31.
    if (bytes.size() < WEIGHTS_HEADER_SIZE || std::memcmp(bytes.data(), MAGIC, sizeof MAGIC) != 0) {
        error = "not a weights file of this format";
        return false;
    }
    if (get32(bytes, 8) != patternSetSignature() || get32(bytes, 12) != STAGE_COUNT
        || get32(bytes, 16) != static_cast<std::uint32_t>(weightLayout().per_stage)) {
        error = "weights for another set of patterns";
        return false;
    }
    if (get32(bytes, 24) != bytes.size() - WEIGHTS_HEADER_SIZE || get32(bytes, 28) != 0) {
        error = "the file is cut short or has bytes added";
        return false;
    }
    // Sized from the layout rather than from the file: longer data makes uncompress fail, and
    // shorter data leaves rawSize below raw.size().
    std::vector<std::uint8_t> raw(2 * weightCount());
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, bytes.data() + WEIGHTS_HEADER_SIZE,
                   static_cast<uLong>(bytes.size() - WEIGHTS_HEADER_SIZE)) != Z_OK
        || rawSize != raw.size() || crcOf(raw) != get32(bytes, 20)) {
        error = "the weights are damaged (checksum mismatch)";
        return false;
    }
    std::vector<std::int16_t> values(weightCount());
    // Low byte first, as rawBytes wrote it: bytes 254 and 255 give 65534, which becomes -2 as a
    // signed weight.
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<std::int16_t>(raw[2 * i] | raw[2 * i + 1] << 8);
    // Reached only after the last check, so a failed load leaves the weights the caller already
    // had in use.
    weights.values = std::move(values);
    weights.loaded = true;
    return true;
}

bool readWeightsFile(const std::string& path, PatternWeights& weights, std::string& error)
{
    std::string content;
    if (!readRegularFile(path, content, MAX_FILE_SIZE)) {
        error = "cannot read " + path;
        return false;
    }
    const std::vector<std::uint8_t> bytes(content.begin(), content.end());
    return decodeWeights(bytes, weights, error);
}

bool writeWeightsFile(const std::string& path, const PatternWeights& weights)
{
    const std::vector<std::uint8_t> bytes = encodeWeights(weights);
    return replaceFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace pattern_eval
