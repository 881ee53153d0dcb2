// libFuzzer target: any bytes as a hive file of the settings store. The
// program's values are read from it; then one value is written, which
// must succeed and read back as written, with every value the damaged file
// still gave kept as it was.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/settings_store.h"

namespace {

std::string hive;

struct Read {
    bool integer_found, text_found, rect_found, binary_found;
    std::int32_t integer;
    std::string text;
    StoreRect rect;
    std::vector<std::uint8_t> binary;
};

Read readSome()
{
    Read r{};
    r.integer_found = readInteger(SettingsRoot::USER, KEY_OPTIONS, "Level", r.integer);
    r.text_found = readText(SettingsRoot::USER, KEY_LIBRARY, VALUE_PATH, r.text);
    r.rect_found = readRectangle(SettingsRoot::USER, KEY_POSITION, VALUE_FO_RECT, r.rect);
    r.binary_found = readBinary(SettingsRoot::USER, KEY_SCORE, "p1", r.binary);
    return r;
}

bool same(const Read& a, const Read& b)
{
    return a.integer_found == b.integer_found && a.integer == b.integer && a.text_found == b.text_found
        && a.text == b.text && a.rect_found == b.rect_found && a.rect.left == b.rect.left && a.rect.top == b.rect.top
        && a.rect.right == b.rect.right && a.rect.bottom == b.rect.bottom && a.binary_found == b.binary_found
        && a.binary == b.binary;
}

void removeHive()
{
    for (const char* suffix : {"", ".bad"})
        std::remove((hive + suffix).c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A memory-backed folder: every write of the store syncs its file.
    hive = "/dev/shm/marzel-fuzz-" + std::to_string(::getpid()) + ".hive";
    setHivePath(SettingsRoot::USER, hive);
    std::atexit(removeHive);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::remove((hive + ".bad").c_str());
    std::FILE* file = std::fopen(hive.c_str(), "wb");
    if (file == nullptr)
        return 0;
    const bool written = std::fwrite(data, 1, size, file) == size;
    if (std::fclose(file) != 0 || !written)
        return 0;
    const Read before = readSome();
    if (!writeInteger(SettingsRoot::USER, KEY_OPTIONS, "Fuzz", 1234567))
        std::abort();  // a damaged hive is set aside, never a reason to refuse a write
    std::int32_t value = 0;
    if (!readInteger(SettingsRoot::USER, KEY_OPTIONS, "Fuzz", value) || value != 1234567)
        std::abort();
    if (!same(before, readSome()))
        std::abort();  // the values that could be read survive the rewrite
    return 0;
}
