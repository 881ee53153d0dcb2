/*
 * Moves the score table between memory and numbered values in the settings store, closing gaps in
 * both directions.
 */
#include "ui/common/score_store.h"

#include <string>

#include "platform/settings_store.h"

namespace {

std::string valueName(int index) {
    return "p" + std::to_string(index + 1);
}

}  // namespace

ScoreTable readScoreTable() {
    ScoreTable table{};
    int filled = 0;
    for (int i = 0; i < SCORE_VALUE_COUNT; ++i) {
        // The filled count advances only past a good entry, so a rejected value's slot is cleared
        // and reused: with p2 bad, p3 lands in table[1].
        std::vector<std::uint8_t> bytes;
        if (readBinary(SettingsRoot::USER, KEY_SCORE, valueName(i).c_str(), bytes) &&
            unpackScoreEntry(bytes, table[filled]) && inUse(table[filled]))
            ++filled;
        else
            table[filled] = ScoreEntry{};
    }
    return table;
}

void writeScoreTable(const ScoreTable& table) {
    // Counts only the entries stored, so after a failed write the next entry takes the same name.
    int written = 0;
    for (const ScoreEntry& entry : table)
        if (inUse(entry) &&
            writeBinary(SettingsRoot::USER, KEY_SCORE, valueName(written).c_str(), packScoreEntry(entry)))
            ++written;
    for (int i = written; i < SCORE_VALUE_COUNT; ++i)
        deleteValue(SettingsRoot::USER, KEY_SCORE, valueName(i).c_str());
}

void clearScoreTable() {
    deleteKey(SettingsRoot::USER, KEY_SCORE);
}
