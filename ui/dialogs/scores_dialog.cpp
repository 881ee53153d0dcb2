/*
 * Shows the best results and, after a game, lets the player put a name to a new one. EDITER_SCORES
 * fills the file-level `scores` before the dialog runs, and its `place` selects the mode: -1 for
 * viewing with a Clear button, otherwise the row where the name is typed. The new result goes into
 * `table` while `read` keeps the stored version, and on acceptance procedure decides which of the
 * two is written.
 */
#include "ui/dialogs/scores_dialog.h"

#include <QDate>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "engine/options.h"
#include "game/score_table.h"
#include "lang/ids.h"
#include "platform/language_module.h"
#include "ui/common/score_store.h"
#include "ui/dialogs/dialog_binding.h"

namespace {

constexpr int NAME_BYTES = SCORE_NAME_SIZE - 1;

struct ScoresState {
    ScoreTable read{};   // as the store held it
    ScoreTable table{};  // with the new result in its place
    int place = -1;      // the new result's row; -1 when the table is only shown
};
ScoresState scores;

// The labels of a column have consecutive control numbers, so row 2 of the names is ID_SCORE_NAME
// + 2.
QLabel* cell(QDialog* dialog, int column, int row) {
    return qobject_cast<QLabel*>(findControl(dialog, column + row));
}

QString levelName(int level) {
    return level >= 0 && level < LEVEL_NAME_COUNT ? loadText(TEXT_LEVEL_NAME_FIRST + level) : QString();
}

void showRow(QDialog* dialog, int row, const ScoreEntry& entry) {
    const bool used = inUse(entry);
    // An unused row gets empty texts, which also wipes what the row showed before a clear. The
    // result is split over 64 squares: 40 discs read as "40 - 24".
    const QString texts[] = {
        used ? QString::fromUtf8(entry.name) : QString(),
        used ? levelName(entry.level) : QString(),
        used ? QStringLiteral("%1 - %2").arg(int(entry.discs)).arg(64 - entry.discs) : QString(),
        used ? QString::fromUtf8(entry.date) : QString(),
    };
    constexpr int COLUMNS[] = {ID_SCORE_NAME, ID_SCORE_LEVEL, ID_SCORE_RESULT, ID_SCORE_DATE};
    for (int c = 0; c < 4; ++c)
        if (QLabel* label = cell(dialog, COLUMNS[c], row))
            label->setText(texts[c]);
}

void hide(QDialog* dialog, int control) {
    if (QWidget* w = findControl(dialog, control))
        w->hide();
}

// The layout cell that holds `widget`: its grid and the cell's row and
// column; null when no grid of the dialog holds it.
QGridLayout* gridCell(QDialog* dialog, QWidget* widget, int& row, int& column) {
    // The grids are tried one by one because indexOf sees only a grid's own items and gives -1 for
    // a widget held elsewhere.
    for (QGridLayout* grid : dialog->findChildren<QGridLayout*>()) {
        const int index = grid->indexOf(widget);
        if (index < 0)
            continue;
        int rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        return grid;
    }
    return nullptr;
}

// The name field takes the place of the new row's name.
void askForName(QDialog* dialog) {
    auto* field = qobject_cast<QLineEdit*>(findControl(dialog, ID_SCORE_NEW_NAME));
    QLabel* name = cell(dialog, ID_SCORE_NAME, scores.place);
    if (field == nullptr || name == nullptr)
        return;
    int row = 0, column = 0;
    if (QGridLayout* grid = gridCell(dialog, name, row, column)) {
        // The field is taken out of its present layout first, so that it belongs only to the
        // name's cell. If no grid was found, it stays where it is and is still shown.
        for (QLayout* layout : dialog->findChildren<QLayout*>())
            layout->removeWidget(field);
        grid->addWidget(field, row, column);
    }
    field->setMaxLength(NAME_BYTES);
    field->setMinimumWidth(name->minimumWidth());
    field->clear();
    field->show();
    field->setFocus();
    name->hide();
}

void clearTable(QDialog* dialog) {
    // The copy in memory must be emptied along with the store: accepting the dialog writes
    // scores.table, which would otherwise bring the old rows back.
    scores.table = ScoreTable{};
    for (int row = 0; row < SCORE_TABLE_SIZE; ++row)
        showRow(dialog, row, ScoreEntry{});
    clearScoreTable();
}

void procedure(QDialog* dialog, DialogStage stage) {
    if (stage == DialogStage::OPENING) {
        for (int row = 0; row < SCORE_TABLE_SIZE; ++row)
            showRow(dialog, row, scores.table[row]);
        if (scores.place < 0) {
            hide(dialog, ID_CANCEL_BUTTON);
            hide(dialog, ID_SCORE_PROMPT);
            hide(dialog, ID_SCORE_NEW_NAME);
            if (auto* clear = qobject_cast<QPushButton*>(findControl(dialog, ID_SCORE_CLEAR)))
                QObject::connect(clear, &QPushButton::clicked, dialog, [dialog] { clearTable(dialog); });
        } else {
            hide(dialog, ID_SCORE_CLEAR);
            askForName(dialog);
        }
        return;
    }
    if (scores.place < 0) {
        writeScoreTable(scores.table);
        return;
    }
    auto* field = qobject_cast<QLineEdit*>(findControl(dialog, ID_SCORE_NEW_NAME));
    // Trimming makes a name of spaces alone count as empty; a missing field counts as empty too.
    const QByteArray name = field != nullptr ? field->text().trimmed().toUtf8() : QByteArray();
    if (name.isEmpty()) {
        // No name: the result does not enter, and the entry it pushed off stays.
        writeScoreTable(scores.read);
        return;
    }
    ScoreEntry& entry = scores.table[scores.place];
    // Only the placeholder name is replaced; level, discs and date were settled when EDITER_SCORES
    // placed the result.
    setScoreEntry(entry, std::string_view(name.constData(), std::size_t(name.size())), entry.level, entry.discs,
                  entry.date);
    writeScoreTable(scores.table);
}

const DialogBinding SCORES = {DLG_EDITER_SCORES, {}, procedure};

}  // namespace

std::string scoreDateToday() {
    const QLocale plain(QLocale::system().name());
    return plain.toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

int EDITER_SCORES(QWidget* owner, int discs) {
    // Starts again from place = -1, so that a row left by an earlier call does not turn a plain
    // viewing into a name entry.
    scores = ScoresState();
    scores.read = readScoreTable();
    scores.table = scores.read;
    if (discs >= 0) {
        scores.place = makeRoomForResult(scores.table, discs, options.level);
        if (scores.place < 0)
            return DIALOG_CANCEL;
        setScoreEntry(scores.table[scores.place], "X", options.level, discs, scoreDateToday());
    }
    return runBoundDialog(SCORES, owner);
}
