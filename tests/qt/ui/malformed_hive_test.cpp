// The real program started with each malformed user hive of the committed
// table (fixtures/hives): it starts, its windows are on the screen, the
// options it read are within their ranges, and it closes storing the
// rectangle it used.
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <filesystem>

#include "engine/options.h"
#include "game/session.h"
#include "platform/settings_store.h"
#include "program_fixture.h"
#include "ui/common/ui_resources.h"
#include "ui/main_window.h"
#include "ui/windows/analysis_window.h"
#include "ui/windows/clock_window.h"
#include "ui/windows/graph_window.h"

namespace {

// Built from this source file's path as the compiler saw it, so the source tree must still be
// there when the test runs.
std::filesystem::path hiveFolder() {
    return std::filesystem::path(__FILE__).parent_path() / "fixtures" / "hives";
}

}  // namespace

TEST_F(ProgramTest, StartsAndClosesWithEachMalformedHive) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    int tried = 0;
    for (const auto& entry : std::filesystem::directory_iterator(hiveFolder())) {
        SCOPED_TRACE(entry.path().filename().string());
        ++tried;
        QFile::remove(path("user.hive"));
        // Both files go before each round so that nothing carries over from the hive before.
        // QFile::copy also refuses to overwrite, so a remaining user.hive would make the next line
        // fail.
        QFile::remove(path("user.hive.bad"));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(entry.path().string()), path("user.hive")));
        // options is a global that outlives each run of the program. Without the reset, a value
        // checked below could come from the previous hive.
        options = Options();
        ASSERT_TRUE(start());
        ASSERT_NE(windows.main, nullptr);
        EXPECT_TRUE(screen.contains(windows.main->frameGeometry().topLeft()));
        EXPECT_GE(windows.main->width(), uiResources.minimum_track_size.width());
        // The minimum size wins over a smaller screen: with a minimum of 400 on a screen 300 wide,
        // a width of 400 still passes.
        EXPECT_LE(windows.main->width(), std::max(screen.width(), uiResources.minimum_track_size.width()));
        EXPECT_LE(windows.main->height(), std::max(screen.height(), uiResources.minimum_track_size.height()));
        const QWidget* const tools[] = {windows.clock, windows.analysis, windows.graph};
        for (const QWidget* tool : tools)
            if (tool != nullptr) {
                EXPECT_TRUE(screen.contains(tool->frameGeometry().topLeft())) << tool->objectName().toStdString();
                EXPECT_LE(tool->width(), screen.width());
                EXPECT_LE(tool->height(), screen.height());
            }
        EXPECT_GE(options.level, 0);
        EXPECT_LE(options.level, 6);
        EXPECT_GE(options.move_delay, 0);
        EXPECT_LE(options.move_delay, 10);
        EXPECT_GE(options.format, 0);
        EXPECT_LE(options.format, 1);
        // Position comes from the frame but size from the area inside it, the same mixture the
        // stored rectangle is compared with below. It must be read before end() closes the
        // program.
        const QRect used(windows.main->frameGeometry().topLeft(), windows.main->size());
        const bool maximised = windows.main->isMaximized();
        end();

        StoreRect saved;
        ASSERT_TRUE(readRectangle(SettingsRoot::USER, KEY_POSITION, VALUE_FO_RECT, saved));
        if (!maximised) {
            // The stored right and bottom lie one past the last pixel, while QRect's two-point
            // constructor includes its corner. Left 10 and right 110 give QRect 10 to 109, which
            // is 100 wide.
            EXPECT_EQ(QRect(QPoint(saved.left, saved.top), QPoint(saved.right - 1, saved.bottom - 1)), used);
        }
    }
    // An empty folder would run no round and pass, so a minimum number of hives is required.
    EXPECT_GE(tried, 10);
}
