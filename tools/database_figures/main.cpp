// The database window's figures on a WTHOR collection, measured on the real
// program (offscreen unless QT_QPA_PLATFORM says otherwise): the filter
// dialog's OK with every year up to a filled tree (the window shown with the
// root, its statistics and the small board), the longest stretch without event dispatch while the years load
// (a 1 ms timer whose ticks are the dispatches), and the slowest opening of
// a tree item (its children made, sorted and shown) and sort command over
// the items of the first levels. Optionally a picture of the window with
// the tree opened along a line.
//   usage: marzel-database-figures COLLECTION|generated [--language E|F] [--line f5d6c3] [--picture OUT.png]
//          [--filter-picture OUT.png] [--list-picture OUT.png]
// "generated" writes the benchmarks' 150,000-game collection to a temporary
// folder first.
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "bench/generated_collection.h"
#include "board/position.h"
#include "database/game_selection.h"
#include "engine/options.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/dialog_run.h"
#include "platform/language_module.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "platform/window_messages.h"
#include "ui/common/ui_resources.h"
#include "ui/database/database_state.h"
#include "ui/database/database_window.h"
#include "ui/main_window.h"
#include "ui/startup.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Gaps {
    bool on = false;
    Clock::time_point last;
    double longest = 0;
    void tick() {
        if (!on)
            return;
        longest = std::max(longest, msSince(last));
        last = Clock::now();
    }
    void start() {
        on = true;
        last = Clock::now();
        longest = 0;
    }
    void stop() {
        tick();
        on = false;
    }
};

void deliver() {
    for (int round = 0; round < 20; ++round)
        QCoreApplication::sendPostedEvents();
}

const char* option(int argc, char** argv, const char* name, const char* fallback) {
    for (int i = 2; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return argv[i + 1];
    return fallback;
}

// The game on the main board: the line's moves, as a loaded game.
void loadLine(const std::string& line) {
    MoveListRecord list{};
    for (std::size_t i = 0; i + 1 < line.size() && i / 2 < sizeof list.moves; i += 2)
        list.moves[i / 2] = std::uint8_t(squareFromName(line.substr(i, 2)));
    loadMoveList(list);
}

struct Opening {
    double slowest_open = 0;
    double slowest_sort = 0;
    int opened = 0;
};

// Opens every item of the first three levels through the control, and runs
// the four sort commands, timing each.
Opening openItems(F_PARTIES* window) {
    Opening o;
    std::vector<QTreeWidgetItem*> level = {window->tree()->topLevelItem(0)};
    for (int depth = 1; depth <= 3; ++depth) {
        std::vector<QTreeWidgetItem*> next;
        for (QTreeWidgetItem* item : level) {
            const auto start = Clock::now();
            item->setExpanded(true);
            o.slowest_open = std::max(o.slowest_open, msSince(start));
            ++o.opened;
            for (int i = 0; i < item->childCount(); ++i)
                next.push_back(item->child(i));
        }
        level = next;
    }
    for (int id = CMD_DB_SORT_VALUE; id >= CMD_DB_SORT_GAMES; --id) {
        const auto start = Clock::now();
        sendMessage(window, MSG_COMMAND, id);
        o.slowest_sort = std::max(o.slowest_sort, msSince(start));
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: marzel-database-figures COLLECTION|generated [--language E|F] [--line f5d6c3] "
                             "[--picture OUT.png]\n");
        return 2;
    }
    QTemporaryDir generated;
    std::string folder = argv[1];
    if (folder == "generated") {
        folder = generated.path().toStdString();
        if (generated_collection::write(folder + '/') != 0) {
            std::fprintf(stderr, "marzel-database-figures: cannot write the generated collection\n");
            return 1;
        }
    }
    if (folder.back() != '/')
        folder += '/';
    const QString language = QString::fromLatin1(option(argc, argv, "--language", "E"));
    const std::string line = option(argc, argv, "--line", "f5d6c3d3c4f4");
    const char* picture = option(argc, argv, "--picture", nullptr);
    const char* filter_picture = option(argc, argv, "--filter-picture", nullptr);
    const char* list_picture = option(argc, argv, "--list-picture", nullptr);

    QTemporaryDir store;
    for (auto [root, name] : {std::pair{SettingsRoot::USER, "user"}, {SettingsRoot::MACHINE, "machine"},
                              {SettingsRoot::CLASSES, "classes"}})
        setHivePath(root, store.filePath(QString::fromLatin1(name) + ".hive").toStdString());
    writeText(SettingsRoot::USER, KEY_LIBRARY, VALUE_PATH, folder);
    messageBoxHook = [](const MessageBoxRequest& box) {
        std::fprintf(stderr, "message: %s\n", qPrintable(box.text));
        return int(ID_OK);
    };
    const QString module = QCoreApplication::applicationDirPath() + QStringLiteral("/Marzel_%1.rcc").arg(language);
    if (!startInterface({}, true, module)) {
        std::fprintf(stderr, "marzel-database-figures: the program did not start\n");
        return 1;
    }
    options.confirm_quit = 0;

    Gaps gaps;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] { gaps.tick(); });
    ticker.start(1);

    Clock::time_point ok;
    double load_ms = 0;
    dialogHook = [&](QDialog* dialog) {
        if (filter_picture) {
            dialog->adjustSize();
            dialog->grab().save(QString::fromLocal8Bit(filter_picture), "PNG");
        }
        ok = Clock::now();
        gaps.start();
        dialog->findChild<QPushButton*>(QStringLiteral("c1"))->click();
        gaps.stop();
        load_ms = msSince(ok);
        return dialog->result();
    };
    sendMessage(windows.main, MSG_COMMAND, CMD_DATABASE);
    auto* window = static_cast<F_PARTIES*>(windows.database);
    if (!window) {
        std::fprintf(stderr, "marzel-database-figures: the window did not open\n");
        return 1;
    }
    deliver();
    QTreeWidgetItem* root = window->tree()->topLevelItem(0);
    if (!root) {
        std::fprintf(stderr, "marzel-database-figures: no tree\n");
        return 1;
    }
    const double filled_ms = msSince(ok);
    const Opening o = openItems(window);  // the root first
    const double opened_ms = msSince(ok);
    std::printf("{\"games\":%d,\"years\":%d,\"load_ms\":%.1f,\"ok_to_filled_tree_ms\":%.1f,"
                "\"longest_gap_while_loading_ms\":%.1f,\"items_opened\":%d,\"slowest_open_ms\":%.1f,"
                "\"slowest_sort_ms\":%.1f,\"ok_to_three_levels_open_ms\":%.1f}\n",
                gameCount(database.selection.games), database.selection.years_taken, load_ms, filled_ms,
                gaps.longest, o.opened, o.slowest_open, o.slowest_sort, opened_ms);

    if (picture) {
        window->resize(560, 440);
        loadLine(line);
        followDatabaseGame();
        deliver();
        if (QTreeWidgetItem* current = window->tree()->currentItem())
            current->setExpanded(true);
        deliver();
        QApplication::processEvents();
        if (!window->grab().save(QString::fromLocal8Bit(picture), "PNG"))
            std::fprintf(stderr, "marzel-database-figures: cannot write %s\n", picture);
    }
    if (list_picture) {  // the game list of the line's node, as a right click opens it
        loadLine(line);
        followDatabaseGame();
        deliver();
        dialogHook = [&](QDialog* dialog) {
            dialog->adjustSize();
            dialog->grab().save(QString::fromLocal8Bit(list_picture), "PNG");
            return int(QDialog::Rejected);
        };
        QTreeWidget* tree = window->tree();
        if (tree->currentItem())
            tree->customContextMenuRequested(tree->visualItemRect(tree->currentItem()).center());
    }
    dialogHook = nullptr;
    windows.main->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
