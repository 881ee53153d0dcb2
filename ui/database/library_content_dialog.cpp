/*
 * Lists the game database's files and the opening library, each with its date, size and number of
 * entries. The list is filled once, when the dialog opens: `fill` sets the headings, then calls
 * `addRow` for the tournaments, the players, each year in the range and the library. Each row
 * comes from the file's header alone.
 */
#include "ui/database/library_content_dialog.h"

#include <QDate>
#include <QDialog>
#include <QHeaderView>
#include <QLocale>
#include <QTreeWidget>

#include "database/wthor_header.h"
#include "database/wthor_years.h"
#include "engine/library_format.h"
#include "lang/ids.h"
#include "platform/dialog_run.h"
#include "platform/language_module.h"
#include "ui/database/database_state.h"
#include "ui/dialogs/dialog_binding.h"

namespace {

struct Column {
    int width;
    Qt::Alignment alignment;
};
// In the order `addRow` sets the texts: name, date, size, count.
constexpr Column COLUMNS[LIBRARY_COLUMN_COUNT] = {
    {90, Qt::AlignLeft}, {76, Qt::AlignHCenter}, {64, Qt::AlignRight}, {118, Qt::AlignRight}};

// The user's language and country with their standard formats, without the
// user's own changes to them.
QString shortDate(const FileHeader& header) {
    const QLocale system = QLocale::system();
    // The header splits the year in two: century 20 and year 24 give 2024. A date that does not
    // exist gives an empty text.
    const QDate date(header.century * 100 + header.year, header.month, header.day);
    return QLocale(system.language(), system.territory()).toString(date, QLocale::ShortFormat);
}

// A file for which readHeader returns no positive size gets no row, so the whole range of years
// can be tried. `games` selects which of the header's two counts is shown.
void addRow(QTreeWidget* list, const std::string& directory, const std::string& name, int text, bool games) {
    FileHeader header;
    const long long size = readHeader(directory, name, header);
    if (size <= 0)
        return;
    const int count = games ? int(header.game_count) : header.name_count;
    auto* row = new QTreeWidgetItem(list);
    row->setText(0, QString::fromStdString(name));
    row->setText(1, shortDate(header));
    row->setText(2, QString::number(size));
    // The loaded text serves as the printf format and takes one int, so `count` must stay an int.
    row->setText(3, QString::asprintf(loadFormat(text, "d").toUtf8().constData(), count));
    for (int c = 0; c < LIBRARY_COLUMN_COUNT; ++c)
        row->setTextAlignment(c, COLUMNS[c].alignment | Qt::AlignVCenter);
}

void fill(QTreeWidget* list) {
    QStringList headings;
    for (int c = 0; c < LIBRARY_COLUMN_COUNT; ++c)
        headings << loadText(TEXT_LIBRARY_COLUMN_FIRST + c);
    list->setHeaderLabels(headings);
    for (int c = 0; c < LIBRARY_COLUMN_COUNT; ++c) {
        list->setColumnWidth(c, COLUMNS[c].width);
        list->headerItem()->setTextAlignment(c, COLUMNS[c].alignment | Qt::AlignVCenter);
    }
    const std::string directory = libraryDirectory();
    addRow(list, directory, "wthor.trn", TEXT_LIBRARY_TOURNAMENTS, false);
    addRow(list, directory, "wthor.jou", TEXT_LIBRARY_PLAYERS, false);
    for (int year = FIRST_WTHOR_YEAR; year <= LAST_WTHOR_YEAR; ++year)
        addRow(list, directory, yearFileName(year), TEXT_LIBRARY_GAMES, true);
    // The library's count is read from `game_count`, like a year's, hence true.
    addRow(list, "", LIBRARY_FILE_NAME, TEXT_LIBRARY_OPENINGS, true);
}

void procedure(QDialog* dialog, DialogStage stage) {
    // Filling at any other stage would add the rows again, as `fill` does not clear the list.
    if (stage != DialogStage::OPENING)
        return;
    if (auto* list = qobject_cast<QTreeWidget*>(findControl(dialog, ID_LIBRARY_CONTENT_LIST)))
        fill(list);
}

const DialogBinding CONTENT = {DLG_CONTENU_BIBLIO, {}, procedure};

}  // namespace

void CONTENU_BIBLIO(QWidget* owner) {
    runBoundDialog(CONTENT, owner);
}
