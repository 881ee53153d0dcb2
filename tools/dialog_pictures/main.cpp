// Saves a picture of each of the game's dialogs as the program shows them:
// new game, game title, best scores (with a new result to name) and game
// entry (with a few moves written), filled in as a player would have them.
// Used by scripts/screenshot-dialogs.
//   usage: marzel-dialog-pictures MODULE.rcc OUTPUT_PREFIX [SUFFIX]
// writes OUTPUT_PREFIX-newgame SUFFIX.png, -title, -scores and -entry.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <functional>

#include "board/position.h"
#include "game/score_table.h"
#include "engine/options.h"
#include "game/session.h"
#include "platform/dialog_run.h"
#include "platform/language_module.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "lang/ids.h"
#include "ui/common/score_store.h"
#include "ui/common/ui_resources.h"
#include "ui/dialogs/game_entry_dialog.h"
#include "ui/dialogs/new_game_dialog.h"
#include "ui/dialogs/scores_dialog.h"
#include "ui/dialogs/title_dialog.h"
#include "ui/main_window.h"
#include "ui/startup.h"

namespace {

// Cleared when a dialog is not exposed in time or its picture cannot be written; the remaining
// dialogs are still attempted, and main turns the flag into exit status 1.
bool saved = true;

// The hook shows the dialog, lets `fill` work on it, saves its picture and cancels.
void pictureOf(const QString& file, const std::function<void(QDialog*)>& fill) {
    // Both arguments are captured by copy, because the hook runs only after pictureOf has
    // returned. Each call replaces the previous hook, so it must come just before the call that
    // opens its dialog.
    dialogHook = [file, fill](QDialog* dialog) {
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog))
            saved = false;
        // Runs after the dialog is exposed, so that simulated clicks reach a shown window; a null
        // `fill` leaves the dialog as it opened.
        if (fill)
            fill(dialog);
        // Waits with events being processed, so that repaints caused by `fill` are done before the
        // grab.
        QTest::qWait(200);
        if (!dialog->grab().save(file, "PNG")) {
            std::fprintf(stderr, "marzel-dialog-pictures: cannot write %s\n", qPrintable(file));
            saved = false;
        }
        return int(QDialog::Rejected);
    };
}

// A control that is not found is skipped without clearing `saved`.
void press(QDialog* dialog, int control) {
    if (QWidget* w = findControl(dialog, control))
        QTest::mouseClick(w, Qt::LeftButton);
}

void storeSampleScores() {
    const char* names[] = {"Anne", "Bruno", "Chantal"};
    const int levels[] = {4, 3, 2};
    const int discs[] = {52, 44, 36};
    ScoreTable table{};
    // Row i takes the i-th element of each array, so row 0 is Anne, level 4, 52 discs; later rows
    // stay value-initialised.
    for (int i = 0; i < 3; ++i)
        setScoreEntry(table[i], names[i], levels[i], discs[i], scoreDateToday());
    writeScoreTable(table);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: marzel-dialog-pictures MODULE.rcc OUTPUT_PREFIX [SUFFIX]\n");
        return 2;
    }
    QApplication app(argc, argv);
    QTemporaryDir store;
    // Each root gets its own file in the temporary folder, and this happens before startInterface
    // so that startup already uses these paths.
    for (SettingsRoot root : {SettingsRoot::USER, SettingsRoot::MACHINE, SettingsRoot::CLASSES})
        setHivePath(root, store.filePath(QString::number(int(root)) + ".hive").toStdString());
    messageBoxHook = [](const MessageBoxRequest&) { return int(ID_OK); };
    if (!startInterface(QString(), true, QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "marzel-dialog-pictures: the program did not start\n");
        return 1;
    }
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    // Without a fourth argument this is just ".png"; prefix "out" and suffix "-fr" give
    // out-newgame-fr.png.
    const QString suffix = (argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString()) + QStringLiteral(".png");

    game.opening = 1;
    pictureOf(prefix + "-newgame" + suffix, nullptr);
    NOUVELLE_PARTIE(windows.main);

    std::strcpy(game.title, "Club championship, round 3");
    std::strcpy(game.date, "Fri Dec 18 14:22:36 2026\n");
    game.saved = 1;
    game.rev_path = "partie.rev";
    pictureOf(prefix + "-title" + suffix, nullptr);
    EDITER_TITRE(windows.main);

    storeSampleScores();
    pictureOf(prefix + "-scores" + suffix, nullptr);
    EDITER_SCORES(windows.main, 40);

    pictureOf(prefix + "-entry" + suffix, [](QDialog* dialog) {
        int number = 0;
        for (const char* square : {"F5", "D6", "C3", "D3", "C4"}) {
            // The square is pressed before its number, and the counter is incremented first: F5
            // gets number 1 and C4 number 5.
            press(dialog, ID_SHEET_SQUARE + squareFromName(square));
            press(dialog, ID_SHEET_NUMBER + ++number);
        }
        press(dialog, ID_SHEET_CHECK);
    });
    SAISIR_DIAGRAMME(windows.main);

    // The last hook still holds the entry picture's file name, so a dialog opened while closing
    // would overwrite that picture.
    dialogHook = nullptr;
    options.confirm_quit = 0;
    windows.main->close();
    // No event loop runs here, so objects waiting for deferred deletion are deleted explicitly,
    // before release().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    release();
    return saved ? 0 : 1;
}
