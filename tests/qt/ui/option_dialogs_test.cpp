// The option dialogs on the real program, answered through the dialog hook:
// each control shows its option and sets it on OK, ranges hold, Cancel
// changes nothing; the tournament minutes and its OK-only close; the study
// depths; the listing dialog's choices.
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <functional>

#include "engine/options.h"
#include "game/session.h"
#include "pattern_eval/pattern_eval.h"
#include "lang/ids.h"
#include "platform/dialog_run.h"
#include "platform/language_module.h"
#include "program_fixture.h"
#include "ui/common/ui_resources.h"
#include "ui/dialogs/dialog_binding.h"
#include "ui/dialogs/general_options_dialog.h"
#include "ui/dialogs/listing_dialog.h"
#include "ui/dialogs/master_options_dialog.h"
#include "ui/dialogs/study_options_dialog.h"
#include "ui/dialogs/tournament_options_dialog.h"
#include "ui/main_window.h"

namespace {

struct Binding {
    int control;
    std::int32_t Options::*field;
    std::int32_t shown;   // the option's value when the dialog opens
    std::int32_t typed;   // what the test puts into the control
    std::int32_t stored;  // the option after OK
};

class OptionDialogsTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        ASSERT_TRUE(start());
    }
    void TearDown() override {
        dialogHook = nullptr;
        ProgramTest::TearDown();
    }

    // Opens the dialog with `run`, checks that each control shows its option,
    // types the test's values, answers `ok`; the result of `run`.
    int drive(int (*run)(QWidget*), const std::vector<Binding>& table, bool ok) {
        for (const Binding& b : table)
            options.*(b.field) = b.shown;
        dialogHook = [&](QDialog* dialog) {
            for (const Binding& b : table) {
                EXPECT_EQ(controlValue(dialog, b.control, -999), b.shown) << b.control;
                setTyped(dialog, b.control, b.typed);
            }
            return ok ? 1 : 0;
        };
        return run(windows.main);
    }

    static void setTyped(QDialog* dialog, int control, int value) {
        if (auto* spin = qobject_cast<QSpinBox*>(findControl(dialog, control)))
            spin->findChild<QLineEdit*>()->setText(QString::number(value));  // as typed, unchecked
        else
            setControlValue(dialog, control, value);
    }
};

}  // namespace

TEST_F(OptionDialogsTest, GeneralOptionsShowAndSetTheirOptions) {
    options.level = 3;
    const std::vector<Binding> table = {
        {1404, &Options::hints, 0, 1, 1},
        {1402, &Options::move_delay, 3, 7, 7},
        {1405, &Options::use_library, 1, 0, 0},
        {1406, &Options::variety, 2, 3, 3},
        {1400, &Options::ponder, 1, 0, 0},
    };
    EXPECT_EQ(drive(LIRE_OPTIONS, table, true), DIALOG_OK);
    for (const Binding& b : table)
        EXPECT_EQ(options.*(b.field), b.stored) << b.control;

    // Cancel keeps every option as it was.
    EXPECT_EQ(drive(LIRE_OPTIONS, table, false), DIALOG_CANCEL);
    for (const Binding& b : table)
        EXPECT_EQ(options.*(b.field), b.shown) << b.control;
}

TEST_F(OptionDialogsTest, MoveDelayIsKeptWithinTenSecondsAndGreyedHintsStayOn) {
    options.level = 0;  // the hint square is always shown at levels 0 and 1
    options.hints = 1;
    dialogHook = [](QDialog* dialog) {
        EXPECT_FALSE(findControl(dialog, 1404)->isEnabled());
        setControlValue(dialog, 1404, 0);
        qobject_cast<QSpinBox*>(findControl(dialog, 1402))->findChild<QLineEdit*>()->setText("900");
        auto* variety = qobject_cast<QComboBox*>(findControl(dialog, 1406));
        EXPECT_EQ(variety->count(), 4);
        EXPECT_EQ(variety->itemText(0), loadText(82));
        return 1;
    };
    EXPECT_EQ(LIRE_OPTIONS(windows.main), DIALOG_OK);
    EXPECT_EQ(options.hints, 1);
    EXPECT_EQ(options.move_delay, 10);
}

TEST_F(OptionDialogsTest, StudyDepthsStayInTheirRanges) {
    const std::vector<Binding> table = {
        {1800, &Options::midgame_depth, 8, 30, 12},
        {1802, &Options::wld_depth, 14, 40, 26},
        {1805, &Options::exact_depth, 12, 3, 7},
        {1804, &Options::draw_is_enough, 0, 1, 1},
        {1807, &Options::best_move_only, 1, 0, 0},
        {1808, &Options::analyse_to_end, 0, 1, 1},
    };
    EXPECT_EQ(drive(LIRE_OPT_ETUDE, table, true), DIALOG_OK);
    for (const Binding& b : table)
        EXPECT_EQ(options.*(b.field), b.stored) << b.control;
}

TEST_F(OptionDialogsTest, MasterTimeAndSolverDepthsStayInTheirRanges) {
    const std::vector<Binding> table = {
        {2600, &Options::move_time, 20, 5000, 600},
        {2602, &Options::wld_depth, 20, 3, 7},
        {2604, &Options::exact_depth, 18, 22, 22},
    };
    EXPECT_EQ(drive(LIRE_OPT_MAITRE, table, true), DIALOG_OK);
    for (const Binding& b : table)
        EXPECT_EQ(options.*(b.field), b.stored) << b.control;
}

// The strong-analysis box of both dialogs sets its option while the master's
// weights are loaded, and is greyed and says nothing without them.
TEST_F(OptionDialogsTest, TheStrongAnalysisBoxNeedsTheMastersWeights) {
    const bool wasLoaded = pattern_eval::patternWeights.loaded;
    const struct {
        int (*run)(QWidget*);
        int control;
    } dialogs[] = {{LIRE_OPT_ETUDE, 1809}, {LIRE_OPT_MAITRE, 2606}};
    for (const auto& d : dialogs)
        for (const bool loaded : {true, false}) {
            SCOPED_TRACE(testing::Message() << d.control << (loaded ? " loaded" : " missing"));
            pattern_eval::patternWeights.loaded = loaded;
            options.strong_analysis = 0;
            bool enabled = !loaded;
            dialogHook = [&](QDialog* dialog) {
                enabled = findControl(dialog, d.control)->isEnabled();
                setControlValue(dialog, d.control, 1);
                return 1;
            };
            EXPECT_EQ(d.run(windows.main), DIALOG_OK);
            EXPECT_EQ(enabled, loaded);
            EXPECT_EQ(options.strong_analysis, loaded ? 1 : 0);
        }
    pattern_eval::patternWeights.loaded = wasLoaded;
}

TEST(TournamentMinutes, TypedNumbersAndTheMinutesAlreadyUsed) {
    const struct {
        const char* typed;
        int usedWhite;
        int usedBlack;
        int minutes;
    } cases[] = {
        {"30", 0, 0, 30}, {"70", 0, 0, 59}, {"", 0, 0, 25}, {"x", 0, 0, 25}, {"5", 0, 0, 20},
        {"25", 30, 0, 31},  // below the 31 minutes needed: never a clock already in overtime
        {"40", 30, 10, 40}, {"20", 10, 22, 25},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tournamentMinutes(c.typed, c.usedWhite, c.usedBlack), c.minutes) << c.typed << " " << c.usedWhite;
}

TEST_F(OptionDialogsTest, TournamentOptionsHaveNoCancelAndKeepTheMinutesAboveTheUsedOnes) {
    options.level = LEVEL_TOURNAMENT;
    game.time_allowed = 25 * 600;
    game.clock[WHITE] = 30 * 600;
    options.takeback_allowed = 0;
    dialogHook = [](QDialog* dialog) {
        auto* minutes = qobject_cast<QSpinBox*>(findControl(dialog, 1503));
        EXPECT_EQ(minutes->minimum(), 31);  // the down arrow stops at the used minutes plus one
        EXPECT_EQ(minutes->maximum(), 59);
        setControlValue(dialog, 1500, 1);
        // Escape answers as OK does.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog, &escape);
        return dialog->result();
    };
    EXPECT_EQ(LIRE_OPT_TOURNOI(windows.main), DIALOG_OK);
    EXPECT_EQ(options.takeback_allowed, 1);
    EXPECT_EQ(game.time_allowed, 31 * 600);
}

TEST_F(OptionDialogsTest, ListingDialogChoicesAndItsCancel) {
    const struct {
        bool toFile;
        bool toViewer;
        bool candidates;
        bool ok;
        int result;
        int listingAnalysis;
    } cases[] = {
        {false, true, false, true, LISTING_TO_VIEWER, 0},
        {true, true, true, true, LISTING_TO_FILE | LISTING_TO_VIEWER, 1},
        {true, false, true, true, LISTING_TO_FILE, 1},
        {false, false, true, true, DIALOG_CANCEL, 1},  // nothing to do, the radio pair still taken
        {true, true, true, false, DIALOG_CANCEL, 0},   // cancel changes nothing
    };
    for (const auto& c : cases) {
        options.listing_analysis = 0;
        dialogHook = [&](QDialog* dialog) {
            EXPECT_EQ(controlValue(dialog, 1900, -1), 0);  // as it opens
            EXPECT_EQ(controlValue(dialog, 1901, -1), 1);
            EXPECT_EQ(controlValue(dialog, 1902, -1), 1);
            setControlValue(dialog, 1900, c.toFile);
            setControlValue(dialog, 1901, c.toViewer);
            setControlValue(dialog, c.candidates ? 1903 : 1902, 1);
            return c.ok ? 1 : 0;
        };
        EXPECT_EQ(LIRE_TRACE(windows.main), c.result) << c.toFile << c.toViewer << c.ok;
        EXPECT_EQ(options.listing_analysis, c.listingAnalysis) << c.toFile << c.toViewer << c.ok;
    }
}
