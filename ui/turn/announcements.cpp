/*
 * Turns events of the game into message boxes, sounds and panel comments, with texts taken from
 * the language module. The announcements read the shared game, options and windows at the moment
 * of the call, so that state must be current beforehand. Texts with numbers go through
 * `formatted`, and move comments that may name a colour through commentText. The scores dialog is
 * reached through a function pointer that can be replaced.
 */
#include "ui/turn/announcements.h"

#include <QMainWindow>
#include <QString>
#include <cstdio>

#include "engine/master_weights.h"
#include "engine/options.h"
#include "game/levels.h"
#include "engine/report.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/language_module.h"
#include "platform/message_box.h"
#include "ui/common/ui_resources.h"
#include "ui/main/game_sounds.h"
#include "ui/dialogs/scores_dialog.h"
#include "ui/main/board_view.h"
#include "ui/main/panel.h"

void (*openScoresDialog)(int discs) = [](int discs) { EDITER_SCORES(windows.main, discs); };

namespace {


// The low 16 bits of the locale: 0x1040C becomes 0x040C.
std::uint16_t language() {
    return std::uint16_t(uiResources.locale & 0xFFFF);
}

void informationBox(int textId, const QString& text) {
    messageBox(windows.main, text, loadText(textId), MB_OK | MB_ICONINFORMATION, language());
}

// The format is loaded text, and `d` states the one int that snprintf passes to it; the two must
// agree. A result beyond 159 bytes is cut.
QString formatted(int id, int a) {
    char format[128];
    loadFormat(id, "d", format, sizeof format);
    char text[160];
    std::snprintf(text, sizeof text, format, a);
    return QString::fromUtf8(text);
}

QString formatted(int id, int a, int b) {
    char format[128];
    loadFormat(id, "dd", format, sizeof format);
    char text[160];
    std::snprintf(text, sizeof text, format, a, b);
    return QString::fromUtf8(text);
}

// The text of a comment: `plain` against the computer, else the one that
// names the colour (`black` for a BLACK mover, `white` for WHITE).
int commentText(int colour, bool namesColour, int plain, int black, int white) {
    return namesColour ? (colour == BLACK ? black : white) : plain;
}

}  // namespace

void announcePass(int colour, bool twoPlayers, bool byComputer) {
    int text;
    if (twoPlayers)
        text = colour == WHITE ? TEXT_PASS_WHITE : TEXT_PASS_BLACK;
    else
        text = byComputer ? TEXT_PASS_COMPUTER : TEXT_PASS_HUMAN;
    playGameSound(SOUND_PASS);
    messageBox(windows.main, loadText(text), loadText(TEXT_PASS_CAPTION), MB_OK | MB_ICONINFORMATION, language());
}

void showMoveComment(int colour, int kind, int value) {
    if (value == NO_VALUE)
        return;
    // With two players or the set-up tools open, the comment names a colour instead of using the
    // wording for a game against the computer.
    const bool names = game.two_players || windows.setup_tools != nullptr;
    QString text;
    switch (kind) {
    case KIND_WIN:
        text = loadText(commentText(colour, names, TEXT_COMMENT_WINNING, TEXT_COMMENT_BLACK_WINNING,
                                    TEXT_COMMENT_WHITE_WINNING));
        break;
    case KIND_DRAW:
        text = loadText(names ? TEXT_COMMENT_DRAW : TEXT_COMMENT_DRAWING);
        break;
    // The mover is losing, so the colours are passed in swapped order: a BLACK mover gets the text
    // that says white is winning.
    case KIND_LOSS:
        text = loadText(commentText(colour, names, TEXT_COMMENT_LOSING, TEXT_COMMENT_WHITE_WINNING,
                                    TEXT_COMMENT_BLACK_WINNING));
        break;
    case KIND_EXACT: {
        // The value is a disc difference seen from the mover, turned into the mover's discs out of
        // 64: 10 gives 37, and -10 gives 27, where the comment shows the opponent's 64 - 27 = 37.
        const int e = (value + 64) / 2;
        if (e > 32)
            text = formatted(commentText(colour, names, TEXT_COMMENT_WINS_BY, TEXT_COMMENT_BLACK_DISCS,
                                         TEXT_COMMENT_WHITE_DISCS), e);
        else
            text = formatted(commentText(colour, names, TEXT_COMMENT_LOSES_BY, TEXT_COMMENT_WHITE_DISCS,
                                         TEXT_COMMENT_BLACK_DISCS), 64 - e);
        break;
    }
    default:
        return;
    }
    showPanelText(text);
}

void announceEndOfGame() {
    const FinalScore score = finalScore();
    const int b = score.black;
    const int w = score.white;
    QString text;
    if (game.two_players) {
        if (b > w)
            text = formatted(TEXT_RESULT_BLACK_WINS, b, w);
        else if (w > b)
            text = formatted(TEXT_RESULT_WHITE_WINS, w, b);
        else
            text = formatted(TEXT_RESULT_DRAW, w, b);
    } else {
        const int c = game.computer_colour == BLACK ? b : w;
        const int h = game.computer_colour == BLACK ? w : b;
        const int k = game.handicap;
        // The handicap is added to the human's discs for the verdict, but the text shows the real
        // counts: 36 to 28 with a handicap of 8 is a draw.
        if (c > h + k)
            text = formatted(TEXT_RESULT_COMPUTER_WINS, c, h);
        else if (c < h + k)
            text = formatted(TEXT_RESULT_HUMAN_WINS, h, c);
        else
            text = formatted(TEXT_RESULT_DRAW, h, c);
    }
    playGameSound(SOUND_END);
    informationBox(TEXT_GAME_OVER, text);
    invalidateBoard();
    // Study games stay out of the table; a win against the master enters it like one below.
    if (!game.two_players && options.level != LEVEL_STUDY) {
        const int c = game.computer_colour == BLACK ? b : w;
        const int h = game.computer_colour == BLACK ? w : b;
        // Counts without the handicap decide here: at 36 to 28 for the computer no dialog opens,
        // whatever the handicap; at 32 each it does.
        if (c <= h)
            openScoresDialog(h);  // the player's own count, whoever moved first
    }
}

void keepPlayableLevel() {
    if (options.level != LEVEL_MASTER || masterAvailable())
        return;
    // The option is changed and then applied again, because start-up has already applied the
    // master level.
    options.level = 4;
    applyLevel();
    messageBox(windows.main, loadText(TEXT_MASTER_UNAVAILABLE), QString::fromLatin1(MAIN_WINDOW_TITLE),
               MB_OK | MB_ICONEXCLAMATION, language());
}
