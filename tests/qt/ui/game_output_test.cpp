// What the game puts out beyond its file: the listing through the real
// command (to a chosen file, to the viewer, into a folder it cannot write),
// the printed page as a PDF file, and the clipboard after a copy.
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>

#include "engine/options.h"
#include "game/sample_game.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/dialog_run.h"
#include "platform/document_viewer.h"
#include "platform/file_dialog.h"
#include "platform/language_module.h"
#include "platform/print_dialog.h"
#include "program_fixture.h"
#include "ui/commands/command_table.h"
#include "ui/common/ui_resources.h"
#include "ui/dialogs/dialog_binding.h"
#include "ui/main_window.h"

namespace {

// A file that cannot be opened gives the same empty result as an empty file, so callers check for
// emptiness before they rely on the bytes.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The listing dialog answered with these choices.
void chooseListing(bool toFile, bool toViewer, bool candidates) {
    // The three choices are captured by copy because the hook runs later, when a command opens the
    // dialog and this function has long returned. The dialog is never shown; the returned 1 stands
    // for OK.
    dialogHook = [=](QDialog* dialog) {
        setControlValue(dialog, 1900, toFile);
        setControlValue(dialog, 1901, toViewer);
        // One control of the pair is set: 1903 with candidates, 1902 without.
        setControlValue(dialog, candidates ? 1903 : 1902, 1);
        return 1;
    };
}

// Each test starts with the program running and the sample game set up, and reaches the commands
// through executeCommand as the interface does. The hooks stand in for the dialogs and the viewer,
// so nothing waits for a person.
class GameOutputTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // If the start fails, the assertion leaves SetUp before the sample game is set up and
        // GoogleTest skips the test body, but TearDown still runs.
        ASSERT_TRUE(start());
        setUpSampleGame();
    }
    void TearDown() override {
        // The hooks are globals that outlive a test, and several capture locals of the test body
        // by reference. Those locals are gone by now, so the hooks are cleared before the base
        // class shuts down.
        dialogHook = nullptr;
        fileDialogHook = nullptr;
        viewerHook = nullptr;
        printDialogHook = nullptr;
        ProgramTest::TearDown();
    }
    void command(int id) { executeCommand(windows.main, id); }
};

}  // namespace

TEST_F(GameOutputTest, ListingToAChosenFileIsTheFixtureListing) {
    const QString target = path("game.lst");
    chooseListing(true, false, true);
    fileDialogHook = [&](const FileDialogRequest& r) {
        EXPECT_TRUE(r.save);
        EXPECT_EQ(r.default_suffix, QStringLiteral("lst"));
        return target;
    };
    command(CMD_LISTING);
    QByteArray listing = fileBytes(target);
    // Without this check a missing listing and a missing fixture would both read as empty and
    // compare equal below.
    ASSERT_FALSE(listing.isEmpty());
    EXPECT_EQ(game.lst_path, target.toStdString());  // remembered for the next listing
    // The committed fixture names the file as partie.lst.
    listing.replace(target.toUtf8(), "partie.lst");
    // The comparison is byte for byte, so line ends and encoding count as well as the text.
    EXPECT_EQ(listing, fileBytes(QStringLiteral(MARZEL_UI_FIXTURES "/sample_E.lst")));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(GameOutputTest, ListingForTheViewerIsAKeptTemporaryFile) {
    QString shown;
    // The hook runs inside the command, so the path is known when the command returns; a path
    // still empty then means that no file reached the viewer.
    viewerHook = [&](const QString& p) {
        shown = p;
        return true;
    };
    chooseListing(false, true, false);
    command(CMD_LISTING);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.startsWith(QDir::tempPath()));
    const QByteArray bytes = fileBytes(shown);  // still there for the viewer to read
    EXPECT_TRUE(bytes.contains("Sample game\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
}

TEST_F(GameOutputTest, ListingThatCannotBeWrittenIsReported) {
    // A folder that is not there, and a device that is always full.
    for (const QString& target : {path("gone/game.lst"), QStringLiteral("/dev/full")}) {
        // Emptied in each round, so that the single box expected below belongs to this target and
        // not to the one before.
        boxes.clear();
        // File and viewer are both chosen, so a failure that went unnoticed would show up as a
        // call of the viewer. The first target already fails when it is opened; /dev/full opens
        // and fails only when data is written out.
        chooseListing(true, true, false);
        fileDialogHook = [&](const FileDialogRequest&) { return target; };
        bool viewed = false;
        // The assignment records the call and its value, true, is also the hook's answer.
        viewerHook = [&](const QString&) { return viewed = true; };
        command(CMD_LISTING);
        ASSERT_EQ(boxes.size(), 1u) << target.toStdString();
        EXPECT_EQ(boxes[0].text, loadText(16 + ERROR_FILE));
        EXPECT_FALSE(viewed);
    }
}

TEST_F(GameOutputTest, PrintedPageHoldsTheGameAndItsNumberedDiagram) {
    // The page is checked from outside, as text and as a picture, so both tools must be there;
    // otherwise the test is skipped, not failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "poppler-utils (pdftotext, pdftoppm) not installed";
    const QString pdf = path("game.pdf");
    // Takes the place of the print dialog: it turns the printer to a PDF file and returns true to
    // let the printing go ahead.
    printDialogHook = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    command(CMD_PRINT);
    ASSERT_TRUE(QFile::exists(pdf));
    // With MARZEL_KEEP_PRINT set to a path, the page is kept there to be looked at. QFile::copy
    // does not overwrite, so a file already at that path stays as it was.
    if (const QByteArray keep = qgetenv("MARZEL_KEEP_PRINT"); !keep.isEmpty())
        QFile::copy(pdf, QString::fromLocal8Bit(keep));
    QProcess text;
    // The final "-" sends the text to standard output, and -layout keeps words that stand side by
    // side on one line, which the search for the disc counts needs.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(page.contains(QStringLiteral("Sample game"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Marzel V 3.5"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("moves played"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("White %1 - Black %2")
                                  .arg(countDiscs(game.position, WHITE))
                                  .arg(countDiscs(game.position, BLACK))))
        << page.toStdString();
    // The move numbers are text in the diagram: 1 .. the moves on the board.
    for (int n = 1; n <= game.move_count; ++n)
        EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(n)))) << n;

    QProcess render;
    // With -singlefile the output is exactly page.png, without a page number in its name, which is
    // the name read back below.
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-singlefile"),
                  pdf, path("page")});
    ASSERT_TRUE(render.waitForFinished(20000));
    const QImage image(path("page.png"));
    ASSERT_FALSE(image.isNull());
    // The diagram's area in the middle third of the page holds black ink.
    int dark = 0;
    // An A4 page at 50 dpi, for example, is about 413 by 585 pixels: rows 117 to 350 and columns
    // 137 to 274 are searched, some 32,000 pixels, of which more than 500 must be dark.
    for (int y = image.height() / 5; y < image.height() * 3 / 5; ++y)
        for (int x = image.width() / 3; x < image.width() * 2 / 3; ++x)
            dark += qGray(image.pixel(x, y)) < 64;
    EXPECT_GT(dark, 500);
}

TEST_F(GameOutputTest, CopyPutsMovesPictureAndPixelsOnTheClipboard) {
    command(CMD_COPY);
    // The clipboard owns this object, so everything needed is read from it before further commands
    // run.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text().toStdString(), moveListText());
    const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
    EXPECT_TRUE(svg.startsWith("<?xml"));
    EXPECT_TRUE(svg.contains("<title>Sample game</title>"));
    EXPECT_TRUE(svg.contains("</svg>"));
    const QImage png = qvariant_cast<QImage>(data->imageData());
    EXPECT_FALSE(png.isNull());

    // Pasting the text back plays the same game.
    const std::string moves = moveListText();
    // The move list was saved before this command, which replaces the game, so only the paste can
    // bring the same moves back.
    command(CMD_NEW_GAME);
    command(CMD_PASTE);
    EXPECT_EQ(moveListText(), moves);
}
