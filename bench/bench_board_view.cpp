// The board view as the window is resized: the real program on the
// offscreen platform (unless QT_QPA_PLATFORM says otherwise; QT_SCALE_FACTOR
// gives the pixel ratio), each iteration one resize of the main window and
// the synchronous repaint that follows, with the legal moves and the
// analysis's values on the squares. "NewSize" changes the board's pitch
// every time, so the board picture and the film are drawn anew (argument:
// the look); "SameSizes" goes back and forth between two sizes whose
// pictures are kept; "BoardArtOnePitch" is the drawing of the pictures alone.
#include <QApplication>
#include <QLayout>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#include "engine/options.h"
#include "engine/report.h"
#include "game/session.h"
#include "platform/language_module.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "resources/board_art.h"
#include "ui/common/board_art_cache.h"
#include "ui/main/board_layout.h"
#include "ui/main/board_view.h"
#include "ui/common/ui_resources.h"
#include "ui/main_window.h"
#include "ui/startup.h"

namespace {

struct Program {
    int argc = 1;
    char name[16] = "bench";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
    QTemporaryDir store;
    bool started = false;

    Program() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
        setHivePath(SettingsRoot::USER, store.filePath(QStringLiteral("user.hive")).toStdString());
        setHivePath(SettingsRoot::MACHINE, store.filePath(QStringLiteral("machine.hive")).toStdString());
        setHivePath(SettingsRoot::CLASSES, store.filePath(QStringLiteral("classes.hive")).toStdString());
        messageBoxHook = [](const MessageBoxRequest&) { return int(ID_OK); };
        started = startInterface({}, true, defaultLanguageModulePath());
        options.show_legal_moves = 1;
        options.show_values = 1;
        // The analysis of the start position: black's four moves with their values.
        engineReport.valid = 1;
        engineReport.me = game.side_to_move;
        engineReport.move_number = game.move_count;
        engineReport.candidate_count = 4;
        const Square moves[] = {31, 39, 51, 59};
        for (int i = 0; i < 4; ++i) {
            engineReport.candidates[i].square = moves[i];
            engineReport.candidates[i].value = 3 - 2 * i;
            engineReport.order[i] = i;
        }
    }
};

Program& program() {
    static Program p;
    return p;
}

void resizeAndRepaint(QSize size) {
    windows.main->resize(size);
    windows.main->layout()->activate();
    QCoreApplication::processEvents();
    mainClient()->repaint();
}

void BM_ResizeRepaintNewSize(benchmark::State& state) {
    if (!program().started) {
        state.SkipWithError("the program did not start");
        return;
    }
    options.board_look = int(state.range(0));
    int step = 0;
    for (auto _ : state) {
        // Pitches from 60 up, a new one each time (a window dragged wider).
        const int pitch = 60 + step % 40;
        ++step;
        resizeAndRepaint(QSize(10 * pitch + 20, 10 * pitch + 160));
    }
    state.counters["board_px"] = boardLayout.size;
}
BENCHMARK(BM_ResizeRepaintNewSize)->Arg(LOOK_CLASSIC)->Arg(LOOK_WOOD)->Unit(benchmark::kMillisecond);

void BM_ResizeRepaintSameSizes(benchmark::State& state) {
    if (!program().started) {
        state.SkipWithError("the program did not start");
        return;
    }
    options.board_look = LOOK_CLASSIC;
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        resizeAndRepaint(wide ? QSize(1400, 1200) : QSize(1300, 1100));
    }
    state.counters["board_px"] = boardLayout.size;
}
BENCHMARK(BM_ResizeRepaintSameSizes)->Unit(benchmark::kMillisecond);

// The board picture and the 15 film frames drawn for one pitch (the part of
// a new size that does not depend on the window).
void BM_BoardArtOnePitch(benchmark::State& state) {
    if (!program().started) {
        state.SkipWithError("the program did not start");
        return;
    }
    int step = 0;
    const qreal ratio = qApp->devicePixelRatio();
    for (auto _ : state) {
        const int pitch = 60 + step % 40;
        ++step;
        benchmark::DoNotOptimize(boardArtFor(pitch, ratio, int(state.range(0))).board.width());
    }
}
BENCHMARK(BM_BoardArtOnePitch)->Arg(LOOK_CLASSIC)->Arg(LOOK_WOOD)->Unit(benchmark::kMillisecond);

}  // namespace
