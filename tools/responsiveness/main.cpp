// Measures how long the window goes without dispatching events while the
// computer searches: the real program on the offscreen platform (unless
// QT_QPA_PLATFORM says otherwise), the computer playing both sides at the
// given level, a 1 ms timer whose ticks are the dispatches; the longest gap
// between two ticks inside one search is the figure.
//   usage: marzel-responsiveness [LEVEL [MOVES]] [--windows] [--setup] [--review]     (default 4 60)
// --windows opens the clock, analysis and graph windows beside the board.
// --setup then runs the set-up tools' analysis through the game just played
// (the option analyse_to_end) and gives the longest gap of the whole run;
// --review reviews the game just played (Game > Review the game) and gives
// the longest gap of the review.
// --large plays on a board grown to a 1920 x 1200 window with the legal
// moves, the last move and the values of the moves shown.
#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/engine_hooks.h"
#include "game/levels.h"
#include "engine/options.h"
#include "game/review.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/language_module.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "platform/ticks.h"
#include "platform/window_messages.h"
#include "ui/common/ui_resources.h"
#include "ui/main/board_layout.h"
#include "ui/main_window.h"
#include "ui/startup.h"
#include "ui/commands/command_table.h"
#include "ui/turn/turn_cycle.h"
#include "ui/turn/turn_state.h"
#include "ui/windows/analysis_window.h"
#include "ui/windows/clock_window.h"
#include "ui/windows/graph_window.h"
#include "ui/windows/setup_tools.h"
#include "ui/windows/tool_window.h"

namespace {

struct Measure {
    bool searching = false;
    bool ticked = false;       // a tick since the search began
    std::uint32_t started = 0;
    std::uint32_t last_tick = 0;
    std::uint32_t max_gap = 0;
    int max_gap_move = 0;
    int searches = 0;
    std::uint32_t search_time = 0;
    std::vector<std::uint32_t> gaps;
};

Measure m;

// The set-up tools' run through the game, or the review: every gap while it works.
struct RunMeasure {
    bool on = false;
    std::uint32_t started = 0;
    std::uint32_t last_tick = 0;
    std::uint32_t max_gap = 0;
};
RunMeasure run;

void onRunTick() {
    if (!run.on || !(turn.busy || turn.reviewing))
        return;
    const std::uint32_t now = tickCount();
    run.max_gap = std::max(run.max_gap, now - run.last_tick);
    run.last_tick = now;
}

// Back to the start and through the recorded game again at the study level,
// every position searched deeper than the game's own moves analysed again.
void runThroughTheGame() {
    options.level = LEVEL_STUDY;
    applyLevel();
    options.analyse_to_end = 1;
    const int searchesBefore = m.searches;
    SELECTION_OUTILS();
    auto* analysis = qobject_cast<QAbstractButton*>(findControl(windows.setup_tools, TOOL_ANALYSIS));
    if (analysis == nullptr)
        return;
    run.on = true;
    run.started = run.last_tick = tickCount();
    analysis->click();
    run.on = false;
    std::printf("set-up tools, run through %d moves at depth %d: %d positions analysed in %.1f s, longest "
                "dispatch gap %u ms\n", game.move_count, options.midgame_depth, m.searches - searchesBefore,
                (tickCount() - run.started) / 1000.0, run.max_gap);
}

// Game > Review the game on the game just played, at the default depths.
void reviewTheGame() {
    run.on = true;
    run.started = run.last_tick = tickCount();
    sendCommand(CMD_REVIEW);
    run.on = false;
    std::printf("review of %d moves: %d of %d positions valued in %.1f s, longest dispatch gap %u ms\n",
                game.move_count, reviewDoneCount(), reviewTotalCount(), (tickCount() - run.started) / 1000.0,
                run.max_gap);
}

void (*engineStart)(int);
void (*engineDone)();

void onTick() {
    onRunTick();
    if (!m.searching)
        return;
    const std::uint32_t now = tickCount();
    const std::uint32_t gap = now - (m.ticked ? m.last_tick : m.started);
    m.gaps.push_back(gap);
    if (gap > m.max_gap) {
        m.max_gap = gap;
        m.max_gap_move = game.move_count;
    }
    m.ticked = true;
    m.last_tick = now;
}

void searchStarts(int colour) {
    m.searching = true;
    m.ticked = false;
    m.started = tickCount();
    engineStart(colour);
}

void searchEnds() {
    onTick();  // the stretch from the last dispatch to the end of the search
    m.searching = false;
    ++m.searches;
    m.search_time += tickCount() - m.started;
    engineDone();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<int> numbers;
    bool toolWindows = false;
    bool setupRun = false;
    bool reviewRun = false;
    bool large = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--windows") == 0)
            toolWindows = true;
        else if (std::strcmp(argv[i], "--large") == 0)
            large = true;
        else if (std::strcmp(argv[i], "--setup") == 0)
            setupRun = true;
        else if (std::strcmp(argv[i], "--review") == 0)
            reviewRun = true;
        else
            numbers.push_back(std::atoi(argv[i]));
    }
    const int level = numbers.size() > 0 ? numbers[0] : 4;
    const int moves = numbers.size() > 1 ? numbers[1] : 60;

    QTemporaryDir store;
    for (auto [root, name] : {std::pair{SettingsRoot::USER, "user"}, {SettingsRoot::MACHINE, "machine"},
                              {SettingsRoot::CLASSES, "classes"}})
        setHivePath(root, store.filePath(QString::fromLatin1(name) + ".hive").toStdString());
    messageBoxHook = [](const MessageBoxRequest&) { return int(ID_OK); };
    if (!startInterface({}, true, defaultLanguageModulePath())) {
        std::fprintf(stderr, "marzel-responsiveness: the program did not start\n");
        return 1;
    }
    options.level = level;
    applyLevel();
    options.ponder = 0;
    options.confirm_quit = 0;
    if (large) {
        options.show_legal_moves = options.show_last_move = options.show_values = 1;
        windows.main->resize(1920, 1200);
        QCoreApplication::processEvents();
        std::printf("board of %d x %d pixels, squares of %d\n", boardLayout.size, boardLayout.size, boardLayout.side);
    }
    if (toolWindows)
        for (const char* window : {CLOCK_CLASS, ANALYSIS_CLASS, GRAPH_CLASS})
            openToolWindow(window);
    options.move_delay = 0;
    engineStart = engineHooks.foregroundStart;
    engineDone = engineHooks.searchDone;
    engineHooks.foregroundStart = searchStarts;
    engineHooks.searchDone = searchEnds;

    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, onTick);
    ticker.start(1);

    // The computer takes whichever side is to move once the human's turn began.
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (game.game_over || game.move_count >= moves) {
            if (turn.busy)
                return;
            if (setupRun) {
                setupRun = false;
                runThroughTheGame();
            }
            if (reviewRun) {
                reviewRun = false;
                reviewTheGame();
            }
            windows.main->close();
            return;
        }
        if (turn.busy || pendingMessages(windows.main) > 0)
            return;
        game.computer_colour = game.side_to_move;
        postTurnMessage(MSG_TURN_COMPUTER);
    });
    driver.start(10);
    QCoreApplication::exec();

    std::sort(m.gaps.begin(), m.gaps.end());
    const auto percentile = [](double p) {
        return m.gaps.empty() ? 0u : m.gaps[std::size_t(p * double(m.gaps.size() - 1))];
    };
    std::printf("level %d, %d moves, %d searches, %.1f s searching\n", level, game.move_count, m.searches,
                m.search_time / 1000.0);
    std::printf("dispatch gaps during searches: median %u ms, 99th percentile %u ms, longest %u ms (at move %d)\n",
                percentile(0.5), percentile(0.99), m.max_gap, m.max_gap_move + 1);
    release();
    return 0;
}
