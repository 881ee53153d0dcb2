// libFuzzer target: any bytes as a tournament or player file.
#include <cstdint>
#include <cstdio>

#include "database/latin1_text.h"
#include "database/wthor_names.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (const int record_size : {TOURNAMENT_RECORD_SIZE, PLAYER_RECORD_SIZE}) {
        // The buffer is opened read-only, so casting away const never leads to a write.
        std::FILE* file = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
        if (!file)
            return 0;
        NameTable table;
        const int count = readNameTable(file, record_size, table);
        std::fclose(file);
        // Runs from one below the first index to one past the last. A Windows-1252 character needs
        // at most three UTF-8 bytes, which bounds the length.
        for (int i = -1; i <= count; ++i)
            if (cp1252ToUtf8(tableName(table, i)).size() > 3u * (record_size - 1))
                __builtin_trap();
    }
    return 0;
}
