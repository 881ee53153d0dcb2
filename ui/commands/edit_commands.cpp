// The edit menu: clipboard, set-up tools, symmetries, take back, sides.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>

#include "game/session.h"
#include "game/session_hooks.h"
#include "lang/ids.h"
#include "platform/error_report.h"
#include "platform/language_module.h"
#include "platform/message_box.h"
#include "ui/commands/command_groups.h"
#include "ui/common/board_diagram.h"
#include "ui/common/ui_resources.h"
#include "ui/turn/play_resume.h"
#include "ui/turn/turn_cycle.h"
#include "ui/windows/setup_tools.h"

namespace {

// A pasted game is at most 60 moves; text beyond a few thousand characters
// cannot be part of one and is not looked at.
constexpr int PASTE_LIMIT = 4096;

bool gameToCopy() {
    return game.in_progress || game.game_over;
}

bool clipboardHoldsText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data && data->hasText();
}

void copyGame(QWidget*) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        reportError(ERROR_CLIPBOARD, false);
        return;
    }
    // The moves for a text editor, the diagram for a drawing program.
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(moveListText()));
    data->setData(QStringLiteral("image/svg+xml"), diagramSvg());
    data->setImageData(diagramImage());
    clipboard->setMimeData(data);
}

void pasteGame(QWidget* window) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        reportError(ERROR_CLIPBOARD, false);
        return;
    }
    if (turnMessageQueued())  // it would run in the pasted game for the wrong side
        return;
    const QByteArray text = clipboard->text().left(PASTE_LIMIT).toUpper().toLatin1();
    const MoveListRecord list = parsePastedMoves(std::string_view(text.constData(), size_t(text.size())));
    if (!opensWithLegalMove(list)) {  // no game in it: the one on the board stays
        messageBox(window, loadText(TEXT_PASTE_NO_MOVE), loadText(TEXT_ERROR_CAPTION), MB_OK | MB_ICONEXCLAMATION,
                   std::uint16_t(uiResources.locale & 0xFFFF));
        return;
    }
    if (const int code = loadMoveList(list))
        reportError(code, false);
    sessionHooks.clearPrediction();
    showReplacedGame();
    resumeTurn(false);
}

template <int KIND>
void symmetry(QWidget*) {
    transform(KIND);
}

void takeBackCommand(QWidget*) {
    sendTakeBack();
}

bool setupToolsOpen() {
    return windows.setup_tools != nullptr;
}

void setupToolsCommand(QWidget*) {
    toggleSetupTools();
}

bool notAtTournamentLevel() {
    return !atTournamentLevel();
}

// The computer takes the side to move; nothing in a two-players game or
// once the game is over.
void computerPlaysThisSide(QWidget*) {
    if (game.two_players || game.game_over || turnMessageQueued())
        return;
    game.computer_colour = game.side_to_move;
    postTurnMessage(MSG_TURN_COMPUTER);
}

// clang-format off
const CommandRow ROWS[] = {
    // id                run                    enabled               checked         while pondering
    {CMD_COPY,           copyGame,              gameToCopy,           nullptr,        false},
    {CMD_PASTE,          pasteGame,             clipboardHoldsText,   nullptr,        false},
    {CMD_SETUP_TOOLS,    setupToolsCommand,     notAtTournamentLevel, setupToolsOpen, false},
    {CMD_SYMMETRY_1,     symmetry<1>,           nullptr,             nullptr,        false},
    {CMD_SYMMETRY_2,     symmetry<2>,           nullptr,             nullptr,        false},
    {CMD_SYMMETRY_3,     symmetry<3>,           nullptr,             nullptr,        false},
    {CMD_TAKE_BACK,      takeBackCommand,       nullptr,             nullptr,        false},
    {CMD_COMPUTER_PLAYS, computerPlaysThisSide, notAtTournamentLevel, nullptr,        false},
};
// clang-format on

}  // namespace

std::span<const CommandRow> editCommands() {
    return ROWS;
}
