#include "database/wthor_header.h"

#include <cstdio>
#include <memory>

FileHeader parseHeader(const std::uint8_t (&bytes)[WTHOR_HEADER_SIZE])
{
    FileHeader header;
    header.century = bytes[0];
    header.year = bytes[1];
    header.month = bytes[2];
    header.day = bytes[3];
    header.game_count = readLittle32(bytes + 4);
    header.name_count = readLittle16(bytes + 8);
    header.games_year = readLittle16(bytes + 10);
    return header;
}

std::string wthorPath(const std::string& directory, const std::string& name)
{
    if (directory.empty() || directory.back() == '/')
        return directory + name;
    return directory + '/' + name;
}

long long readHeader(const std::string& directory, const std::string& name, FileHeader& header)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        std::fopen(wthorPath(directory, name).c_str(), "rb"), std::fclose);
    if (!file)
        return 0;
    std::uint8_t bytes[WTHOR_HEADER_SIZE];
    if (std::fread(bytes, 1, sizeof bytes, file.get()) != sizeof bytes)
        return 0;
    if (std::fseek(file.get(), 0, SEEK_END) != 0)
        return 0;
    const long size = std::ftell(file.get());
    if (size < WTHOR_HEADER_SIZE)
        return 0;
    header = parseHeader(bytes);
    return size;
}
