#include "ui/common/help_topics.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cstring>

#include "lang/ids.h"
#include "platform/help_viewer.h"
#include "platform/language_module.h"
#include "ui/common/ui_resources.h"
#include "ui/common/window_table.h"

namespace {

constexpr ControlTopic CONTROL_TOPICS[] = {
    {DLG_NOUVELLE_PARTIE, 1100, 1100, 400},       // the computer starts
    {DLG_NOUVELLE_PARTIE, 1101, 1101, 401},       // the human starts
    {DLG_NOUVELLE_PARTIE, 1102, 1102, 402},       // black moves first
    {DLG_NOUVELLE_PARTIE, 1103, 1103, 403},       // moves of the chosen opening
    {DLG_NOUVELLE_PARTIE, 1104, 1104, 404},       // opening list
    {DLG_NOUVELLE_PARTIE, 1105, 1105, 405},       // handicap slider
    {DLG_LIRE_OPTIONS, 1404, 1404, 500},          // hints
    {DLG_LIRE_OPTIONS, 1401, 1403, 501},          // move delay, its label and spin
    {DLG_LIRE_OPTIONS, 1405, 1405, 502},          // opening library
    {DLG_LIRE_OPTIONS, 1406, 1406, 503},          // variety
    {DLG_LIRE_OPTIONS, 1400, 1400, 504},          // thinking on the opponent's time
    {DLG_LIRE_OPT_ETUDE, 1800, 1801, 600},        // midgame depth
    {DLG_LIRE_OPT_ETUDE, 1802, 1803, 601},        // win/draw/loss depth
    {DLG_LIRE_OPT_ETUDE, 1804, 1804, 602},        // a draw is enough
    {DLG_LIRE_OPT_ETUDE, 1805, 1806, 603},        // exact depth
    {DLG_LIRE_OPT_ETUDE, 1807, 1807, 604},        // best move only
    {DLG_LIRE_OPT_ETUDE, 1808, 1808, 605},        // analyse to the end
    {DLG_LIRE_OPT_ETUDE, 1809, 1809, 606},        // strong analysis
    {DLG_LIRE_OPT_MAITRE, 2606, 2606, 606},       // strong analysis
    {DLG_SELECTION_OUTILS, 1700, 1701, 200},      // place discs
    {DLG_SELECTION_OUTILS, 1702, 1703, 201},      // play moves
    {DLG_SELECTION_OUTILS, 1704, 1705, 202},      // one move back, forward
    {DLG_SELECTION_OUTILS, 1706, 1707, 203},      // to the start, to the end
    {DLG_SELECTION_OUTILS, 1709, 1710, 204},      // side to move
    {DLG_SELECTION_OUTILS, 1708, 1708, 205},      // analysis
    {DLG_LIRE_OPTIONS_PARTIES, 2100, 2100, 700},  // years
    {DLG_LIRE_OPTIONS_PARTIES, 2101, 2101, 701},  // tournaments
    {DLG_LIRE_OPTIONS_PARTIES, 2102, 2103, 702},  // players
    {DLG_LIRE_OPTIONS_PARTIES, 2104, 2104, 703},  // opening kind
    {DLG_LIRE_OPTIONS_PARTIES, 2105, 2106, 704},  // moves kept, with its spin
    {DLG_LIRE_OPTIONS_PARTIES, 2107, 2107, 705},  // year being read
    {DLG_LIRE_OPTIONS_PARTIES, 2108, 2108, 706},  // games loaded
    {DLG_GAME_ENTRY, 2410, 2480, 300},            // board squares (2400 + square)
    {DLG_GAME_ENTRY, 2301, 2360, 301},            // number buttons (2300 + move)
    {DLG_GAME_ENTRY, 2399, 2399, 302},            // next square
    {DLG_GAME_ENTRY, 2499, 2499, 303},            // square and check result
    {DLG_GAME_ENTRY, 2497, 2497, 304},            // check
    {DLG_GAME_ENTRY, 2498, 2498, 305},            // accept
};

// The control id of a widget named "c<id>", or -1.
int controlId(const QWidget* widget) {
    static const QRegularExpression name(QStringLiteral("^c(\\d+)$"));
    const QRegularExpressionMatch match = name.match(widget->objectName());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

class ContextHelpFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
                return false;
            return show(widget, widget->mapToGlobal(widget->rect().center()));
        case QEvent::ContextMenu: {
            // A disabled control gets no events of its own: the request then
            // reaches the widget beneath it, which finds it under the pointer.
            const auto* request = static_cast<QContextMenuEvent*>(event);
            QWidget* under = widget->childAt(request->pos());
            return show(under != nullptr ? under : widget, request->globalPos());
        }
        default:
            return false;
        }
    }

private:
    static bool show(const QWidget* widget, const QPoint& at) {
        const int topic = widgetHelpTopic(widget);
        return topic >= 0 && showContextHelp(topic, at);
    }
};

QPointer<ContextHelpFilter> filter;

}  // namespace

std::span<const ControlTopic> controlTopics() {
    return CONTROL_TOPICS;
}

int controlHelpTopic(int templateNumber, int control) {
    for (const ControlTopic& row : CONTROL_TOPICS)
        if (row.template_number == templateNumber && row.first_control <= control &&
            control <= row.last_control)
            return row.topic;
    return -1;
}

int windowHelpTopic(const char* windowClass) {
    const WindowRow* row = findWindowRow(windowClass);
    return row ? row->help_topic : -1;
}

std::vector<int> mainHelpTopics() {
    std::vector<int> topics;
    for (const ControlTopic& row : CONTROL_TOPICS)
        topics.push_back(row.topic);
    for (const WindowRow& row : windowTable())
        if (row.help_topic >= 0)
            topics.push_back(row.help_topic);
    std::sort(topics.begin(), topics.end());
    topics.erase(std::unique(topics.begin(), topics.end()), topics.end());
    return topics;
}

int widgetHelpTopic(const QWidget* widget) {
    const int templateNumber = dialogTemplateOf(widget);
    if (templateNumber < 0)
        return -1;
    for (; widget != nullptr; widget = widget->parentWidget())
        if (const int id = controlId(widget); id >= 0)
            if (const int topic = controlHelpTopic(templateNumber, id); topic >= 0)
                return topic;
    return -1;
}

bool showContextHelp(int topic, const QPoint& at) {
    return uiResources.main_help_present &&
           showHelpPopup(helpFilePath(QString::fromLatin1(HELP_MAIN)), topic, at);
}

void installContextHelp() {
    if (filter.isNull() && qApp != nullptr) {
        filter = new ContextHelpFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

void removeContextHelp() {
    delete filter.data();
}
