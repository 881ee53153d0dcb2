/*
 * Carries the options and the main window's rectangle to and from the settings store, going by the
 * option table's rows that have a stored name. Loading replaces a value only when one is found
 * within its row's range; the others keep what they held before the call.
 */
#include "ui/common/settings.h"

#include "engine/option_table.h"
#include "engine/options.h"

namespace {

// Levels whose options reach the store: 0 to 4 and the master level; 5 and 6
// override several of them.
constexpr std::int32_t HIGHEST_SAVED_LEVEL = 4;

bool levelIsSaved(std::int32_t level) { return (level >= 0 && level <= HIGHEST_SAVED_LEVEL) || level == LEVEL_MASTER; }

}  // namespace

void loadOptions(StoreRect& main_rect)
{
    StoreRect rect;
    if (readRectangle(SettingsRoot::USER, KEY_POSITION, VALUE_FO_RECT, rect))
        main_rect = rect;
    for (const OptionRow& row : optionTable()) {
        std::int32_t value = 0;
        if (row.stored_name && readInteger(SettingsRoot::USER, KEY_OPTIONS, row.stored_name, value) &&
            value >= row.lowest && value <= row.highest)
            options.*(row.field) = value;
    }
}

void saveOptions(const StoreRect& main_rect)
{
    writeRectangle(SettingsRoot::USER, KEY_POSITION, VALUE_FO_RECT, main_rect);
    // The rectangle is already written here; at a level that is not saved, the stored options keep
    // their earlier values.
    if (!levelIsSaved(options.level))
        return;
    for (const OptionRow& row : optionTable())
        if (row.stored_name)
            writeInteger(SettingsRoot::USER, KEY_OPTIONS, row.stored_name, options.*(row.field));
}
