/*
 * Turns a Qt locale into a numeric locale id by looking its language up in a fixed table. Only the
 * language counts: the country is ignored, so French of France and of Canada both give 0x040C.
 */
#include "platform/locale_id.h"

#include <QLocale>

namespace {

struct LanguageId {
    QLocale::Language language;
    int primary;
};

// Primary language numbers of the locale ids; a language not listed is neutral.
const LanguageId LANGUAGES[] = {
    {QLocale::Arabic, 0x01},  {QLocale::Chinese, 0x04},    {QLocale::Czech, 0x05},
    {QLocale::Danish, 0x06},  {QLocale::German, 0x07},     {QLocale::Greek, 0x08},
    {QLocale::English, 0x09}, {QLocale::Spanish, 0x0A},    {QLocale::Finnish, 0x0B},
    {QLocale::French, 0x0C},  {QLocale::Hungarian, 0x0E},  {QLocale::Italian, 0x10},
    {QLocale::Japanese, 0x11}, {QLocale::Korean, 0x12},    {QLocale::Dutch, 0x13},
    {QLocale::NorwegianBokmal, 0x14}, {QLocale::Polish, 0x15}, {QLocale::Portuguese, 0x16},
    {QLocale::Russian, 0x19}, {QLocale::Swedish, 0x1D},    {QLocale::Turkish, 0x1F},
};

}  // namespace

std::uint32_t userLocale() {
    return localeIdOf(QLocale::system());
}

std::uint32_t localeIdOf(const QLocale& locale) {
    const QLocale::Language language = locale.language();
    // The primary number fills the low bits and 0x0400 is the sub-language 1 above them: German
    // 0x07 becomes 0x0407.
    for (const LanguageId& l : LANGUAGES)
        if (l.language == language)
            return 0x0400u | std::uint32_t(l.primary);  // sub-language 1: the main country
    return LANGUAGE_NEUTRAL;
}
