// The level menu and the options of the level.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QWidget>
#include <cstdint>
#include <string>

#include "lang/ids.h"
#include "platform/language_module.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"

#include "engine/master_weights.h"
#include "engine/options.h"
#include "game/levels.h"
#include "game/turn_start.h"
#include "ui/commands/command_groups.h"
#include "ui/common/ui_resources.h"
#include "ui/dialogs/general_options_dialog.h"
#include "ui/main/board_view.h"
#include "ui/turn/board_pointer.h"
#include "ui/dialogs/master_options_dialog.h"
#include "ui/dialogs/study_options_dialog.h"
#include "ui/dialogs/tournament_options_dialog.h"
#include "ui/windows/analysis_window.h"
#include "ui/windows/clock_window.h"
#include "ui/windows/graph_window.h"
#include "ui/windows/setup_tools.h"
#include "ui/windows/tool_window.h"

namespace {

// The study level shows everything there is to see of the game.
void enterStudyLevel() {
    windows.main->showMaximized();
    SELECTION_OUTILS();
    for (const char* window : {CLOCK_CLASS, ANALYSIS_CLASS, GRAPH_CLASS})
        openToolWindow(window);
    stopAnimation();
}

// Hints turned on or off by a level or its options: the ring and the hint
// pointer come or go at once, not from the next turn.
void followHints(std::int32_t before) {
    if (options.hints == before)
        return;
    renewTurnHint();
    refreshBoardMarks();
    refreshBoardCursor();
}

void chooseLevel(int level) {
    if (level == options.level)
        return;
    const std::int32_t hints = options.hints;
    options.level = level;
    applyLevel();
    followHints(hints);
    if (windows.clock)
        refreshClock(windows.clock, false);
    if (level == LEVEL_STUDY)
        enterStudyLevel();
    else if (level == LEVEL_TOURNAMENT)
        closeSetupTools();
}

// The options dialog of the level: tournament, study, master, or the general one.
void optionsOfTheLevel(QWidget* window) {
    const std::int32_t hints = options.hints;
    if (options.level == LEVEL_TOURNAMENT) {
        LIRE_OPT_TOURNOI(window);
        if (windows.clock)
            windows.clock->update();  // the time allowed may have changed
    } else if (options.level == LEVEL_STUDY)
        LIRE_OPT_ETUDE(window);
    else if (options.level == LEVEL_MASTER)
        LIRE_OPT_MAITRE(window);
    else
        LIRE_OPTIONS(window);
    followHints(hints);
}

// The module for the next start, kept in the user's settings; the program
// in use keeps its language until then.
QString storedLanguage() {
    std::string stored;
    readText(SettingsRoot::USER, KEY_OPTIONS, VALUE_MODULE_LANGUAGE, stored);
    return QString::fromStdString(stored);
}

template <char LETTER>
QString moduleFile() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Marzel_%1.rcc").arg(QChar(LETTER)));
}

template <char LETTER>
bool languageInstalled() {
    return QFileInfo(moduleFile<LETTER>()).isFile();
}

template <char LETTER>
bool languageChosen() {
    const QString stored = storedLanguage();
    const QString letter(QChar::fromLatin1(LETTER));
    if (stored == QLatin1String("E") || stored == QLatin1String("F"))
        return stored == letter;
    return moduleLetterOf(uiResources.language_code) == letter;
}

template <char LETTER>
void chooseLanguage(QWidget* window) {
    if (languageChosen<LETTER>() && !storedLanguage().isEmpty())
        return;
    writeText(SettingsRoot::USER, KEY_OPTIONS, VALUE_MODULE_LANGUAGE, std::string(1, LETTER));
    messageBox(window, loadText(TEXT_LANGUAGE_NEXT_START), loadText(TEXT_ERROR_CAPTION),
               MB_OK | MB_ICONINFORMATION, std::uint16_t(uiResources.locale & 0xFFFF));
}

template <int LEVEL>
void level(QWidget*) {
    chooseLevel(LEVEL);
}

template <int LEVEL>
bool atLevel() {
    return options.level == LEVEL;
}

// clang-format off
const CommandRow ROWS[] = {
    // id                  run        enabled      checked                     while pondering
    {CMD_LEVEL_0,          level<0>,  nullptr,     atLevel<0>,                 false},
    {CMD_LEVEL_1,          level<1>,  nullptr,     atLevel<1>,                 false},
    {CMD_LEVEL_2,          level<2>,  nullptr,     atLevel<2>,                 false},
    {CMD_LEVEL_3,          level<3>,  nullptr,     atLevel<3>,                 false},
    {CMD_LEVEL_4,          level<4>,  nullptr,     atLevel<4>,                 false},
    // No command: the tournament level comes only from the stored Level at start-up.
    {CMD_LEVEL_5,          nullptr,   nullptr,     atLevel<LEVEL_TOURNAMENT>,  false},
    {CMD_LEVEL_6,          level<6>,  nullptr,     atLevel<LEVEL_STUDY>,       false},
    // Greyed while the evaluation file is missing or damaged.
    {CMD_LEVEL_7,          level<7>,  masterAvailable, atLevel<LEVEL_MASTER>,   false},
    {CMD_OPTIONS,          optionsOfTheLevel, nullptr, nullptr,                false},
    {CMD_LANGUAGE_ENGLISH, chooseLanguage<'E'>, languageInstalled<'E'>, languageChosen<'E'>, false},
    {CMD_LANGUAGE_FRENCH,  chooseLanguage<'F'>, languageInstalled<'F'>, languageChosen<'F'>, false},
};
// clang-format on

}  // namespace

std::span<const CommandRow> levelCommands() {
    return ROWS;
}
