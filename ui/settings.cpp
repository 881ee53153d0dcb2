#include "ui/settings.h"

#include "engine/options.h"
#include "game/session.h"

namespace {

// The stored options in the order they are read and written, with the range
// a value must lie in to replace the built-in default.
struct StoredOption {
    const char* name;
    std::int32_t* field;
    std::int32_t lowest;
    std::int32_t highest;
};

const StoredOption STORED_OPTIONS[] = {
    {VALUE_LEVEL, &options.level, 0, 6},
    {VALUE_HINTS, &options.hints, 0, 1},
    {VALUE_CLOCK, &options.clock, 0, 1},
    {VALUE_ANALYSIS, &options.analysis, 0, 1},
    {VALUE_GRAPH, &options.graph, 0, 1},
    {VALUE_ANIMATE, &options.animate, 0, 1},
    {VALUE_TRACK, &options.track, 0, 1},
    {VALUE_REAL, &options.real, 0, 1},
    {VALUE_SYNC, &options.sync, 0, 1},
    {VALUE_FORMAT, &options.format, 0, 1},
    {VALUE_TEMPO, &game.move_delay, 0, 10},
};

// Levels whose options reach the store; 5 and 6 override several of them.
constexpr std::int32_t HIGHEST_SAVED_LEVEL = 4;

}  // namespace

void loadOptions(StoreRect& main_rect)
{
    StoreRect rect;
    if (readRectangle(SettingsRoot::USER, KEY_POSITION, VALUE_FO_RECT, rect))
        main_rect = rect;
    for (const StoredOption& option : STORED_OPTIONS) {
        std::int32_t value = 0;
        if (readInteger(SettingsRoot::USER, KEY_OPTIONS, option.name, value) && value >= option.lowest &&
            value <= option.highest)
            *option.field = value;
    }
}

void saveOptions(const StoreRect& main_rect)
{
    writeRectangle(SettingsRoot::USER, KEY_POSITION, VALUE_FO_RECT, main_rect);
    if (options.level < 0 || options.level > HIGHEST_SAVED_LEVEL)
        return;
    for (const StoredOption& option : STORED_OPTIONS)
        writeInteger(SettingsRoot::USER, KEY_OPTIONS, option.name, *option.field);
}
