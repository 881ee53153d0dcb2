#include "ui/database/filter_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QPushButton>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <algorithm>

#include "database/latin1_text.h"
#include "lang/ids.h"
#include "platform/dialog_run.h"
#include "platform/error_report.h"
#include "platform/language_module.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "ui/common/ui_resources.h"
#include "ui/database/database_state.h"
#include "ui/dialogs/dialog_binding.h"

namespace {

// L as the spin box shows it ("Length"), and what runs before the games
// held so far are replaced, while the dialog is up.
std::int32_t moves_kept = DEFAULT_MOVES_KEPT;
std::function<void()> replacing_games;

constexpr int OPENING_TEXTS[] = {TEXT_OPENING_ALL, TEXT_OPENING_PERPENDICULAR, TEXT_OPENING_DIAGONAL,
                                 TEXT_OPENING_PARALLEL};

struct Controls {
    QDialog* dialog;
    QListWidget* years;
    QListWidget* tournaments;
    QComboBox* black;
    QComboBox* white;
    QComboBox* opening;
    QSpinBox* length;
    QLabel* year_read;
    QLabel* game_count;
    QPushButton* ok;      // control 1
    QPushButton* cancel;  // control 2
};

template <typename T>
T* control(QDialog* dialog, int id) {
    return qobject_cast<T*>(findControl(dialog, id));
}

bool findControls(QDialog* dialog, Controls& c) {
    c = {dialog,
         control<QListWidget>(dialog, ID_FILTER_YEARS),
         control<QListWidget>(dialog, ID_FILTER_TOURNAMENTS),
         control<QComboBox>(dialog, ID_FILTER_BLACK),
         control<QComboBox>(dialog, ID_FILTER_WHITE),
         control<QComboBox>(dialog, ID_FILTER_OPENING),
         control<QSpinBox>(dialog, ID_FILTER_LENGTH),
         control<QLabel>(dialog, ID_FILTER_YEAR_READ),
         control<QLabel>(dialog, ID_FILTER_GAME_COUNT),
         control<QPushButton>(dialog, 1),
         control<QPushButton>(dialog, 2)};
    return dialog && c.years && c.tournaments && c.black && c.white && c.opening && c.length && c.year_read &&
           c.game_count && c.ok && c.cancel;
}

QString nameText(const NameTable& table, int number) {
    return QString::fromStdString(cp1252ToUtf8(tableName(table, number)));
}

void fillYears(QListWidget* list) {
    const SelectionState& s = database.selection;
    const bool all_taken = s.years_taken == s.year_count;
    for (int i = 0; i < s.year_count; ++i) {
        auto* item = new QListWidgetItem(QString::asprintf("%4d", s.years[i].year), list);
        item->setSelected(!all_taken && s.years[i].selected);
    }
}

void fillTournaments(QListWidget* list) {
    const SelectionState& s = database.selection;
    for (int t = 0; t < s.tournaments.count; ++t) {
        auto* item = new QListWidgetItem(nameText(s.tournaments, t), list);
        item->setSelected(contains(s.filter.tournaments.data(), int(s.filter.tournaments.size()), t));
    }
}

// "Any player" first, then the names in alphabetical order, each carrying
// its number; player 0 stands for any player and is not listed. A completer
// finds a name among thousands from any part of it.
void fillPlayers(QComboBox* combo, const std::string& previous) {
    const PlayerTable& players = database.selection.players;
    std::vector<std::pair<QString, int>> names;
    for (int p = 1; p < players.count; ++p)
        names.emplace_back(nameText(players, p), p);
    std::stable_sort(names.begin(), names.end(),
                     [](const auto& a, const auto& b) { return QString::localeAwareCompare(a.first, b.first) < 0; });
    combo->addItem(loadText(TEXT_ANY_PLAYER), 0);
    for (const auto& [name, number] : names)
        combo->addItem(name, number);
    const int found = previous.empty() ? -1 : combo->findText(QString::fromStdString(previous), Qt::MatchExactly);
    combo->setCurrentIndex(std::max(found, 0));
    auto* completer = new QCompleter(combo->model(), combo);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    combo->setCompleter(completer);
}

int storedLength() {
    std::int32_t length = DEFAULT_MOVES_KEPT;
    readInteger(SettingsRoot::USER, KEY_LIBRARY, VALUE_LENGTH, length);
    return std::clamp<int>(length, MIN_MOVES_KEPT, MAX_MOVES_KEPT);
}

void fill(Controls& c) {
    fillYears(c.years);
    fillTournaments(c.tournaments);
    fillPlayers(c.black, database.black_name);
    fillPlayers(c.white, database.white_name);
    for (int text : OPENING_TEXTS)
        c.opening->addItem(loadText(text));
    c.opening->setCurrentIndex(std::clamp(database.selection.filter.opening, 0, 3));
    c.year_read->clear();
    c.game_count->clear();
}

// The player number of the entry whose text is typed or chosen; -1 when
// the text names no player.
int chosenPlayer(const QComboBox* combo) {
    const int index = combo->findText(combo->currentText(), Qt::MatchExactly);
    return index < 0 ? -1 : combo->itemData(index).toInt();
}

// The choices into `into` (years, tournaments, players, opening kind);
// false when a typed player name is no player's.
bool readChoices(Controls& c, SelectionState& into) {
    const int black = chosenPlayer(c.black), white = chosenPlayer(c.white);
    for (auto [combo, number] : {std::pair{c.black, black}, {c.white, white}})
        if (number < 0) {
            QApplication::beep();
            combo->setFocus();
            return false;
        }
    for (int i = 0; i < into.year_count; ++i)
        into.years[i].selected = c.years->item(i)->isSelected();
    into.filter.tournaments.clear();
    for (int t = 0; t < c.tournaments->count(); ++t)
        if (c.tournaments->item(t)->isSelected())
            into.filter.tournaments.push_back(t);
    into.filter.black = black;
    into.filter.white = white;
    into.filter.opening = c.opening->currentIndex();
    return true;
}

// The collection's years and tables without its games.
SelectionState emptyCopy(const SelectionState& s) {
    SelectionState copy;
    std::copy(std::begin(s.years), std::end(s.years), std::begin(copy.years));
    copy.year_count = s.year_count;
    copy.tournaments = s.tournaments;
    copy.players = s.players;
    copy.filter = s.filter;
    return copy;
}

// The running year and count, painted at once; queued events run between
// years so the program stays alive, input waits until the load is over.
void showProgress(Controls& c, int year, int games) {
    c.year_read->setText(QString::number(year));
    c.game_count->setText(QString::number(games));
    c.year_read->repaint();
    c.game_count->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Year files left out are named, so that a damaged year is not taken for a
// year without games.
void warnSkippedYears(QWidget* owner, const std::vector<SkippedYear>& skipped) {
    if (skipped.empty())
        return;
    QString text = loadText(TEXT_DATABASE_YEARS_SKIPPED);
    for (const SkippedYear& year : skipped)
        text += QLatin1Char('\n') + QString::fromStdString(year.file);
    messageBox(owner, text, loadText(TEXT_ERROR_CAPTION), MB_OK | MB_ICONEXCLAMATION,
               std::uint16_t(uiResources.locale & 0xFFFF));
}

// The games are loaded beside those held so far, which stay (and the
// window's tree with them) until the new choice has found games.
void ok(Controls& c, const std::function<void()>& replacing) {
    SelectionState next = emptyCopy(database.selection);
    if (!readChoices(c, next))
        return;
    const int length = controlValue(c.dialog, ID_FILTER_LENGTH, DEFAULT_MOVES_KEPT);
    writeInteger(SettingsRoot::USER, KEY_LIBRARY, VALUE_LENGTH, length);
    c.ok->setEnabled(false);
    c.cancel->setEnabled(false);
    database.loading = true;
    const int code = loadSelectedYears(database.directory, next, length,
                                       [&](int year, int games) { showProgress(c, year, games); });
    database.loading = false;
    c.ok->setEnabled(true);
    c.cancel->setEnabled(true);
    if (code != 0)
        reportError(code, false);
    warnSkippedYears(c.dialog, next.skipped);
    if (gameCount(next.games) == 0)
        return;
    if (replacing)
        replacing();
    clearTree(database.tree);
    database.selection = std::move(next);
    database.black_name = database.selection.filter.black ? c.black->currentText().toStdString() : std::string();
    database.white_name = database.selection.filter.white ? c.white->currentText().toStdString() : std::string();
    database.loaded = true;
    c.dialog->done(1);
}

// The lists and the progress; OK loads the games (and closes only when
// some were found).
void procedure(QDialog* dialog, DialogStage stage) {
    Controls c{};
    if (stage != DialogStage::OPENING || !findControls(dialog, c))
        return;
    fill(c);
    QObject::connect(c.ok, &QPushButton::clicked, dialog, [c]() mutable { ok(c, replacing_games); });
}

const ControlBinding BINDINGS[] = {
    {ID_FILTER_LENGTH, &moves_kept, MIN_MOVES_KEPT, MAX_MOVES_KEPT},
};
const DialogBinding FILTER = {DLG_LIRE_OPTIONS_PARTIES, BINDINGS, procedure};

}  // namespace

int LIRE_OPTIONS_PARTIES(QWidget* owner, const std::function<void()>& replacing) {
    database.tree.data = &database.selection;
    moves_kept = storedLength();
    replacing_games = replacing;
    const int result = runBoundDialog(FILTER, owner);
    replacing_games = nullptr;
    return result == DIALOG_OK ? 1 : 2;
}
