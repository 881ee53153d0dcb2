// The table of best results in the real settings store: a new result takes
// its row and the player's name, the view-only table, Clear, bad stored
// values, a restart, and the end of a real game won against the computer.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

#include "board/rules.h"
#include "dialog_driver.h"
#include "engine/options.h"
#include "game/score_table.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/settings_store.h"
#include "play_fixture.h"
#include "ui/commands/command_table.h"
#include "ui/common/ui_resources.h"
#include "ui/dialogs/new_game_dialog.h"
#include "ui/dialogs/scores_dialog.h"
#include "ui/main_window.h"

namespace {

// One result as a test writes it into the store; the date is the same for all and is added by
// store.
struct Stored {
    const char* name;
    int level;
    int discs;
};

// Rows count from 0 and value names from 1: row 0 is "p1", row 5 is "p6".
std::string valueName(int i) {
    return "p" + std::to_string(i + 1);
}

// Writes the entries to p1, p2 and so on in the order given, without sorting, so a test must list
// them as the table would hold them. Values beyond the last entry are not touched.
void store(const std::vector<Stored>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ScoreEntry e{};
        setScoreEntry(e, entries[i].name, entries[i].level, entries[i].discs, "18/12/26");
        ASSERT_TRUE(writeBinary(SettingsRoot::USER, KEY_SCORE, valueName(int(i)).c_str(), packScoreEntry(e)));
    }
}

// "name level discs" of every value p1..p6, "-" for a missing one.
std::vector<std::string> storedValues() {
    std::vector<std::string> values;
    for (int i = 0; i < SCORE_VALUE_COUNT; ++i) {
        std::vector<std::uint8_t> bytes;
        ScoreEntry e{};
        // A value that is there but cannot be unpacked also gives "-". A test that must tell it
        // from a missing one has to call readBinary itself.
        if (readBinary(SettingsRoot::USER, KEY_SCORE, valueName(i).c_str(), bytes) && unpackScoreEntry(bytes, e))
            values.push_back(std::string(e.name) + " " + std::to_string(e.level) + " " + std::to_string(e.discs));
        else
            values.push_back("-");
    }
    return values;
}

// The labels of a column have consecutive ids: the name in row 2 is ID_SCORE_NAME + 2.
QString cellText(QDialog* d, int column, int row) {
    return control<QLabel>(d, column + row)->text();
}

// Row by row, "name | level | result", empty rows as " |  | ".
std::vector<QString> rows(QDialog* d) {
    std::vector<QString> texts;
    for (int row = 0; row < SCORE_TABLE_SIZE; ++row)
        texts.push_back(cellText(d, ID_SCORE_NAME, row) + " | " + cellText(d, ID_SCORE_LEVEL, row) + " | " +
                        cellText(d, ID_SCORE_RESULT, row));
    return texts;
}

// Typed into the field; letters outside ASCII come as one input, as from
// an input method.
void type(QLineEdit* field, const QString& text) {
    for (QChar c : text) {
        // keyClick takes a plain char, so only ASCII goes through it as key presses. A letter such
        // as é is put in at the cursor instead.
        if (c.unicode() < 128)
            QTest::keyClick(field, c.toLatin1());
        else
            field->insert(QString(c));
    }
}

// isVisible is true only while the dialog itself is on screen, so this has a meaning only inside a
// driver's callback.
bool shown(QDialog* d, int id) {
    return findControl(d, id)->isVisible();
}

// Runs the score dialog in a started program. A modal dialog holds up its caller, so each test
// first hands the driver a callback that checks and answers the dialog, and then makes the call
// that opens it.
class ScoresDialogTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        ASSERT_TRUE(startGame(0));
    }

    // The level names have consecutive text ids, so level n is n after the first.
    QString level(int n) { return loadText(TEXT_LEVEL_NAME_FIRST + n); }

    DialogDriver driver;
};

}  // namespace

TEST_F(ScoresDialogTest, ANewResultTakesItsRowAndTheNameTyped) {
    // Three entries are stored, and 39 discs at level 3 are to land in row 2, between Bruno and
    // Chantal. Chantal moves from p3 to p4.
    store({{"Anne", 2, 40}, {"Bruno", 2, 24}, {"Chantal", 4, 38}});
    options.level = 3;
    driver.drive([this](QDialog* d) {
        // The second number is what 39 leaves of the 64 squares: 39 - 25. The new row carries "X"
        // as its name until one is typed.
        EXPECT_EQ(rows(d), (std::vector<QString>{"Anne | " + level(2) + " | 40 - 24",
                                                 "Bruno | " + level(2) + " | 24 - 40",
                                                 "X | " + level(3) + " | 39 - 25",
                                                 "Chantal | " + level(4) + " | 38 - 26", " |  | ", " |  | "}));
        EXPECT_EQ(cellText(d, ID_SCORE_DATE, 2), QString::fromStdString(scoreDateToday()));
        // The name field stands in the new row, in place of its name.
        auto* field = control<QLineEdit>(d, ID_SCORE_NEW_NAME);
        EXPECT_TRUE(field->isVisible());
        EXPECT_TRUE(field->text().isEmpty());
        EXPECT_TRUE(field->hasFocus());
        EXPECT_FALSE(shown(d, ID_SCORE_NAME + 2));
        // Label and field may differ in height and centre() gives whole pixels, so a difference of
        // one is allowed.
        EXPECT_NEAR(field->geometry().center().y(), findControl(d, ID_SCORE_LEVEL + 2)->geometry().center().y(), 1);
        // Measured against the name in row 1, as the label of row 2 is hidden behind the field.
        EXPECT_EQ(field->geometry().left(), findControl(d, ID_SCORE_NAME + 1)->geometry().left());
        EXPECT_TRUE(shown(d, ID_SCORE_PROMPT));
        EXPECT_TRUE(shown(d, ID_CANCEL_BUTTON));
        EXPECT_FALSE(shown(d, ID_SCORE_CLEAR));
        type(field, QStringLiteral("Zoé"));
        clickControl(d, ID_OK_BUTTON);
    });
    // The call returns 1 when the dialog ends by OK. The tests below get 2 for Cancel and for a
    // result that finds no place.
    EXPECT_EQ(EDITER_SCORES(windows.main, 39), 1);
    EXPECT_EQ(storedValues(),
              (std::vector<std::string>{"Anne 2 40", "Bruno 2 24", "Zoé 3 39", "Chantal 4 38", "-", "-"}));
    // The date shown at entry is the one stored, and shown again later.
    ScoreEntry stored{};
    // Row 2 is value p3. The raw entry is read because storedValues leaves the date out.
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(readBinary(SettingsRoot::USER, KEY_SCORE, "p3", bytes) && unpackScoreEntry(bytes, stored));
    EXPECT_EQ(std::string(stored.date), scoreDateToday());
    driver.drive([](QDialog* d) {
        EXPECT_EQ(cellText(d, ID_SCORE_DATE, 2), QString::fromStdString(scoreDateToday()));
        clickControl(d, ID_OK_BUTTON);
    });
    // With -1 in place of a disc count, the table comes up again and the entry still stands in row
    // 2 with its date.
    EDITER_SCORES(windows.main, -1);
}

TEST_F(ScoresDialogTest, AFullTableOfBetterResultsClosesAtOnce) {
    store({{"a", 1, 60}, {"b", 1, 59}, {"c", 1, 58}, {"d", 1, 57}, {"e", 1, 56}, {"f", 1, 55}});
    const std::vector<std::string> before = storedValues();
    // No callback is needed: 50 discs find no place below 60 to 55, so no dialog may open and
    // driver.shown stays 0.
    driver.drive(nullptr);
    EXPECT_EQ(EDITER_SCORES(windows.main, 50), 2);
    EXPECT_EQ(driver.shown, 0);
    EXPECT_EQ(storedValues(), before);
}

TEST_F(ScoresDialogTest, AnEmptyNameLosesNothingAndCancelWritesNothing) {
    store({{"a", 1, 60}, {"b", 1, 59}, {"c", 1, 58}, {"d", 1, 57}, {"e", 1, 56}, {"f", 1, 55}});
    const std::vector<std::string> before = storedValues();
    options.level = 2;
    driver.drive([](QDialog* d) {
        EXPECT_EQ(cellText(d, ID_SCORE_NAME, 5), QStringLiteral("e"));  // f is pushed off
        // Spaces alone count as no name. OK still returns 1, but nothing is written, and f, pushed
        // off on screen, keeps its place in the store.
        QTest::keyClicks(control<QLineEdit>(d, ID_SCORE_NEW_NAME), QStringLiteral("   "));
        clickControl(d, ID_OK_BUTTON);
    });
    EXPECT_EQ(EDITER_SCORES(windows.main, 58), 1);
    EXPECT_EQ(storedValues(), before);

    driver.drive([](QDialog* d) {
        QTest::keyClicks(control<QLineEdit>(d, ID_SCORE_NEW_NAME), QStringLiteral("Gil"));
        clickControl(d, ID_CANCEL_BUTTON);
    });
    // Cancel drops the new row even though a name was typed.
    EXPECT_EQ(EDITER_SCORES(windows.main, 58), 2);
    EXPECT_EQ(storedValues(), before);
}

// The limit is in bytes of UTF-8, not in letters. Forty n are cut to 29. Twenty-eight n and é make
// 28 + 2 = 30 bytes; as half of é cannot be kept, the whole letter goes and 28 remain.
TEST_F(ScoresDialogTest, NamesKeepTwentyNineBytesCutAtACharacter) {
    struct Case {
        QString typed;
        std::string kept;
    };
    const Case cases[] = {
        {QString(40, QLatin1Char('n')), std::string(29, 'n')},
        {QString(28, QLatin1Char('n')) + QStringLiteral("é"), std::string(28, 'n')},
    };
    for (const Case& c : cases) {
        // An empty table puts each result in p1, so that the second case does not compete with the
        // first.
        deleteKey(SettingsRoot::USER, KEY_SCORE);
        driver.drive([&c](QDialog* d) {
            type(control<QLineEdit>(d, ID_SCORE_NEW_NAME), c.typed);
            clickControl(d, ID_OK_BUTTON);
        });
        EXPECT_EQ(EDITER_SCORES(windows.main, 40), 1);
        EXPECT_EQ(storedValues()[0], c.kept + " " + std::to_string(options.level) + " 40");
    }
}

TEST_F(ScoresDialogTest, ViewOnlyHidesCancelAndPutsOKInItsPlace) {
    store({{"Anne", 2, 40}});
    QRect cancelPlace;
    // This first dialog takes a new result and so shows Cancel. Its place is noted for the second
    // dialog, where OK has to stand there.
    driver.drive([&](QDialog* d) { cancelPlace = findControl(d, ID_CANCEL_BUTTON)->geometry(); });
    EDITER_SCORES(windows.main, 40);
    driver.drive([&](QDialog* d) {
        EXPECT_FALSE(shown(d, ID_CANCEL_BUTTON));
        EXPECT_FALSE(shown(d, ID_SCORE_PROMPT));
        EXPECT_FALSE(shown(d, ID_SCORE_NEW_NAME));
        EXPECT_TRUE(shown(d, ID_SCORE_CLEAR));
        // Only the right edges are compared, so the two buttons need not have the same width.
        EXPECT_EQ(findControl(d, ID_OK_BUTTON)->geometry().right(), cancelPlace.right());
        EXPECT_EQ(rows(d)[0], "Anne | " + level(2) + " | 40 - 24");
        clickControl(d, ID_OK_BUTTON);
    });
    executeCommand(windows.main, CMD_SCORES);
    EXPECT_EQ(driver.shown, 2);
}

TEST_F(ScoresDialogTest, ClearEmptiesTheRowsAndDeletesTheKey) {
    store({{"Anne", 2, 40}, {"Bruno", 3, 44}});
    driver.drive([](QDialog* d) {
        clickControl(d, ID_SCORE_CLEAR);
        // The columns start ten ids apart, and the last digit is the row. Forty ids cover four
        // columns, and digits 6 to 9 belong to no row and are passed over.
        for (int id = ID_SCORE_NAME; id < ID_SCORE_NAME + 40; ++id)
            if (id % 10 < SCORE_TABLE_SIZE)
                EXPECT_TRUE(control<QLabel>(d, id)->text().isEmpty()) << id;
        clickControl(d, ID_OK_BUTTON);
    });
    executeCommand(windows.main, CMD_SCORES);
    EXPECT_EQ(storedValues(), std::vector<std::string>(6, "-"));
    std::vector<std::uint8_t> bytes;
    // storedValues shows "-" for an unreadable value too; this read proves that p1 is really gone.
    EXPECT_FALSE(readBinary(SettingsRoot::USER, KEY_SCORE, "p1", bytes));
}

TEST_F(ScoresDialogTest, BadValuesAreSkippedAndNoOldEntryStaysBehind) {
    store({{"Anne", 2, 44}, {"lost", 1, 1}, {"Bruno", 2, 40}, {"Chantal", 2, 36}});
    // Forty bytes of 'x' cannot be unpacked as an entry, so "lost" disappears from the middle of
    // the table.
    ASSERT_TRUE(writeBinary(SettingsRoot::USER, KEY_SCORE, "p2", std::vector<std::uint8_t>(40, 'x')));
    driver.drive([this](QDialog* d) {
        EXPECT_EQ(rows(d), (std::vector<QString>{"Anne | " + level(2) + " | 44 - 20",
                                                 "Bruno | " + level(2) + " | 40 - 24",
                                                 "Chantal | " + level(2) + " | 36 - 28", " |  | ", " |  | ",
                                                 " |  | "}));
        clickControl(d, ID_OK_BUTTON);
    });
    executeCommand(windows.main, CMD_SCORES);
    // The remaining entries move up to p1, p2 and p3 and are written back so. The old p4 has to be
    // deleted, or Chantal would be there twice.
    EXPECT_EQ(storedValues(), (std::vector<std::string>{"Anne 2 44", "Bruno 2 40", "Chantal 2 36", "-", "-", "-"}));
}

TEST_F(ScoresDialogTest, TheTableSurvivesARestart) {
    driver.drive([](QDialog* d) {
        QTest::keyClicks(control<QLineEdit>(d, ID_SCORE_NEW_NAME), QStringLiteral("Anne"));
        clickControl(d, ID_OK_BUTTON);
    });
    options.level = 1;
    EDITER_SCORES(windows.main, 45);
    // The hive file lies in the test's folder and outlives the program, so the program started
    // next reads the table from it.
    end();
    ASSERT_TRUE(start());
    driver.drive([this](QDialog* d) { EXPECT_EQ(rows(d)[0], "Anne | " + level(1) + " | 45 - 19"); });
    executeCommand(windows.main, CMD_SCORES);
    // One dialog took the name before the restart, one showed the table after it.
    EXPECT_EQ(driver.shown, 2);
}

namespace {

// The player's move by a plain square-weight table and the computer's
// replies left: enough to beat the beginner.
constexpr int WEIGHTS[8][8] = {
    {100, -20, 10, 5, 5, 10, -20, 100}, {-20, -50, -2, -2, -2, -2, -50, -20}, {10, -2, 1, 1, 1, 1, -2, 10},
    {5, -2, 1, 0, 0, 1, -2, 5},         {5, -2, 1, 0, 0, 1, -2, 5},         {10, -2, 1, 1, 1, 1, -2, 10},
    {-20, -50, -2, -2, -2, -2, -50, -20}, {100, -20, 10, 5, 5, 10, -20, 100},
};

// Plays the move on a copy and adds up the board: own discs count their weight, the opponent's
// count against it, and each reply left to the opponent costs 5. An own corner is worth 100, and
// three replies take 15 off. The position must allow the move.
int moveValue(const Position& position, Square s, int colour) {
    Position after = position;
    playMove(after, s, colour);
    int value = 0;
    for (Square q = FIRST_SQUARE; q <= LAST_SQUARE; ++q) {
        if (!isPlayableSquare(q))
            continue;
        // Square numbers are nine times the row plus the column, both from 1. F6 is 60: 60 / 9 - 1
        // = 5 and 60 % 9 - 1 = 5, the sixth row and column of the table.
        const int weight = WEIGHTS[q / 9 - 1][q % 9 - 1];
        value += after[q] == colour ? weight : after[q] == opponent(colour) ? -weight : 0;
        value -= 5 * isLegalMove(after, q, opponent(colour));
    }
    return value;
}

// Looks one move ahead and takes the highest value; of equal moves the first in square order
// stays. Returns 0 if the colour has no legal move, so the caller asks mustPass first.
Square playersMove(const Position& position, int colour) {
    Square best = 0;
    // Below anything moveValue can give: 64 squares at 100 and 64 replies at 5 come to 6720.
    int bestValue = -100000;
    for (Square s = FIRST_SQUARE; s <= LAST_SQUARE; ++s)
        if (isPlayableSquare(s) && isLegalMove(position, s, colour))
            if (const int value = moveValue(position, s, colour); value > bestValue) {
                bestValue = value;
                best = s;
            }
    return best;
}

}  // namespace

// The computer (BLACK) moves first; the player's count, not the first
// mover's, enters the table.
TEST_F(ScoresDialogTest, AGameWonAgainstTheComputerOffersThePlayersCount) {
    options.variety = 0;
    QString result;
    driver.drive([&result](QDialog* d) {
        // Two dialogs come up in this test, the new game and, at its end, the score table. The
        // callback tells them apart by their template; both end with OK.
        if (dialogTemplateOf(d) == DLG_NOUVELLE_PARTIE) {
            clickControl(d, ID_COMPUTER_STARTS);
        } else {
            QTest::keyClicks(control<QLineEdit>(d, ID_SCORE_NEW_NAME), QStringLiteral("Anne"));
            // The new row is the one whose name label is hidden behind the field, so the result is
            // found without knowing its rank.
            for (int row = 0; row < SCORE_TABLE_SIZE; ++row)
                if (!shown(d, ID_SCORE_NAME + row))
                    result = cellText(d, ID_SCORE_RESULT, row);
        }
        clickControl(d, ID_OK_BUTTON);
    });
    executeCommand(windows.main, CMD_NEW_GAME_COMPUTER);
    settle();
    ASSERT_EQ(game.computer_colour, BLACK);
    ASSERT_EQ(game.move_count, 1);
    // A turn that is not White's, or that White must pass, only lets the program go on. The limit
    // of 60 rounds ends the test if the game should stop advancing.
    for (int turn = 0; turn < 60 && !game.game_over; ++turn) {
        if (game.side_to_move != WHITE || mustPass(game.position, WHITE)) {
            settle();
            continue;
        }
        click(playersMove(game.position, WHITE));
    }
    ASSERT_TRUE(game.game_over);
    const FinalScore score = finalScore();
    // The store below holds a won game, so a loss here is reported as such and not as a wrong
    // table.
    ASSERT_GT(score.white, score.black) << "the player should beat the beginner";
    EXPECT_EQ(driver.shown, 2);
    EXPECT_EQ(result, QStringLiteral("%1 - %2").arg(score.white).arg(score.black));
    EXPECT_EQ(storedValues()[0], "Anne 0 " + std::to_string(score.white));
}
