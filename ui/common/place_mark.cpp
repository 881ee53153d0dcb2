/*
 * Reads and writes the mark stored beside a window's rectangle. A window without a mark name
 * stores its rectangle alone and reads back as NONE, as does an integer other than 0 and 1.
 */
#include "ui/common/place_mark.h"

#include <cstdint>

PlaceMark readPlaceMark(const char* markName) {
    std::int32_t value = -1;
    if (markName == nullptr || !readInteger(SettingsRoot::USER, KEY_POSITION, markName, value))
        return PlaceMark::NONE;
    return value == 1 ? PlaceMark::DEFAULT_PLACE : value == 0 ? PlaceMark::USER_PLACE : PlaceMark::NONE;
}

void storePlace(const char* rectName, const char* markName, const StoreRect& rect, bool atDefaultPlace) {
    writeRectangle(SettingsRoot::USER, KEY_POSITION, rectName, rect);
    if (markName != nullptr)
        writeInteger(SettingsRoot::USER, KEY_POSITION, markName, atDefaultPlace ? 1 : 0);
}
