// Compresses files for the installation medium.
//   usage: marzel-pack VERSION OUTPUT_DIR FILE...
// Each FILE becomes OUTPUT_DIR/<its name with the last letter '_'>, carrying
// VERSION and the file's permission bits.
#include <cstdio>
#include <filesystem>
#include <string>

#include "install/medium_file.h"

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: marzel-pack VERSION OUTPUT_DIR FILE...\n");
        return 2;
    }
    const std::string version = argv[1];
    const std::filesystem::path out = argv[2];
    for (int i = 3; i < argc; ++i) {
        const std::filesystem::path source = argv[i];
        std::error_code error;
        const auto permissions = std::filesystem::status(source, error).permissions();
        const auto mode = std::uint16_t(static_cast<unsigned>(permissions) & 0777);
        const std::filesystem::path target = out / compressedName(source.filename().string());
        if (error || !compressMediumFile(source.string(), target.string(), version, mode)) {
            std::fprintf(stderr, "marzel-pack: cannot compress %s\n", source.c_str());
            return 1;
        }
    }
    return 0;
}
