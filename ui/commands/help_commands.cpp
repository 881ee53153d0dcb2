// The help menu: the three help files, the quick help, About and the speed
// test.
#include <QFileInfo>
#include <QWidget>

#include "engine/choosers_simple.h"
#include "lang/ids.h"
#include "platform/help_viewer.h"
#include "platform/language_module.h"
#include "platform/message_box.h"
#include "ui/commands/command_groups.h"
#include "ui/common/ui_resources.h"
#include "ui/dialogs/about_dialog.h"

namespace {

constexpr int QUICK_HELP_TOPIC = 900;
// The low ten bits of a locale id are its primary language, the bits above them the regional
// variant: 0x040C and 0x080C both give 0x0C, so every regional form of French matches.
constexpr std::uint32_t PRIMARY_LANGUAGE_MASK = 0x3FF;
constexpr std::uint32_t FRENCH = 0x0C;

QString localHelp() {
    return helpFilePath(windows.help_file);
}

// False for a folder as well as for a missing file.
bool present(const QString& path) {
    return QFileInfo(path).isFile();
}

// The empty name is tested first, so no path is built or looked up for it.
bool localHelpPresent() {
    return !windows.help_file.isEmpty() && present(localHelp());
}

// The topic is opened in the local help file, so that file must exist, and the locale must be
// French too; otherwise the row is greyed.
bool quickHelpAvailable() {
    return localHelpPresent() && (uiResources.locale & PRIMARY_LANGUAGE_MASK) == FRENCH;
}

// The disk is asked each time the menu state is refreshed and once more before the command runs,
// so a file added or removed meanwhile is noticed without a restart.
bool mainHelpPresent() {
    return present(helpFilePath(QString::fromLatin1(HELP_MAIN)));
}

bool rulesPresent() {
    return present(helpFilePath(QString::fromLatin1(HELP_REVERSI)));
}

void localContents(QWidget*) {
    showHelpContents(localHelp());
}

void mainContents(QWidget*) {
    showHelpContents(helpFilePath(QString::fromLatin1(HELP_MAIN)));
}

void rulesContents(QWidget*) {
    showHelpContents(helpFilePath(QString::fromLatin1(HELP_REVERSI)));
}

void quickHelp(QWidget*) {
    showHelpPopup(localHelp(), QUICK_HELP_TOPIC);
}

void about(QWidget* window) {
    A_PROPOS(window);
}

// The test runs to its end inside this call, and the message box opens only then.
void speedTestCommand(QWidget* window) {
    const int count = speedTest();
    // The loaded text serves as a printf format and must take exactly one int, the count. The
    // temporary UTF-8 bytes live until the end of this statement, long enough for asprintf to read
    // them.
    const QString text = QString::asprintf(loadFormat(TEXT_SPEED_RESULT, "d").toUtf8().constData(), count);
    messageBox(window, text, loadText(TEXT_SPEED_CAPTION), MB_OK | MB_ICONINFORMATION,
               std::uint16_t(uiResources.locale & 0xFFFF));
}

// clang-format off
const CommandRow ROWS[] = {
    // id                  run               enabled             checked  while pondering
    {CMD_HELP_LOCAL,       localContents,    localHelpPresent,   nullptr, false},
    {CMD_HELP_MARZEL,      mainContents,     mainHelpPresent,    nullptr, false},
    {CMD_HELP_REVERSI,     rulesContents,    rulesPresent,       nullptr, false},
    {CMD_HELP_LOCAL_POPUP, quickHelp,        quickHelpAvailable, nullptr, false},
    {CMD_ABOUT,            about,            nullptr,            nullptr, false},
    {CMD_SPEED_TEST,       speedTestCommand, nullptr,            nullptr, false},
};
// clang-format on

}  // namespace

// The span refers to the constant array above, which lasts as long as the program.
std::span<const CommandRow> helpCommands() {
    return ROWS;
}
