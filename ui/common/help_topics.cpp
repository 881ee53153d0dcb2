#include "ui/common/help_topics.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cstring>

#include "platform/help_viewer.h"
#include "platform/language_module.h"
#include "ui/common/ui_resources.h"

namespace {

constexpr int NEW_GAME = 10;
constexpr int GENERAL_OPTIONS = 13;
constexpr int STUDY_OPTIONS = 16;
constexpr int SETUP_TOOLS = 17;
constexpr int DATABASE_FILTER = 21;
constexpr int GAME_ENTRY = 23;

constexpr ControlTopic CONTROL_TOPICS[] = {
    {NEW_GAME, 1100, 1100, 400},          // the computer starts
    {NEW_GAME, 1101, 1101, 401},          // the human starts
    {NEW_GAME, 1102, 1102, 402},          // black moves first
    {NEW_GAME, 1103, 1103, 403},          // moves of the chosen opening
    {NEW_GAME, 1104, 1104, 404},          // opening list
    {NEW_GAME, 1105, 1105, 405},          // handicap slider
    {GENERAL_OPTIONS, 1404, 1404, 500},   // hints
    {GENERAL_OPTIONS, 1401, 1403, 501},   // move delay, its label and spin
    {GENERAL_OPTIONS, 1405, 1405, 502},   // opening library
    {GENERAL_OPTIONS, 1406, 1406, 503},   // variety
    {GENERAL_OPTIONS, 1400, 1400, 504},   // thinking on the opponent's time
    {STUDY_OPTIONS, 1800, 1801, 600},     // midgame depth
    {STUDY_OPTIONS, 1802, 1803, 601},     // win/draw/loss depth
    {STUDY_OPTIONS, 1804, 1804, 602},     // a draw is enough
    {STUDY_OPTIONS, 1805, 1806, 603},     // exact depth
    {STUDY_OPTIONS, 1807, 1807, 604},     // best move only
    {STUDY_OPTIONS, 1808, 1808, 605},     // analyse to the end
    {SETUP_TOOLS, 1700, 1701, 200},       // place discs
    {SETUP_TOOLS, 1702, 1703, 201},       // play moves
    {SETUP_TOOLS, 1704, 1705, 202},       // one move back, forward
    {SETUP_TOOLS, 1706, 1707, 203},       // to the start, to the end
    {SETUP_TOOLS, 1709, 1710, 204},       // side to move
    {SETUP_TOOLS, 1708, 1708, 205},       // analysis
    {DATABASE_FILTER, 2100, 2100, 700},   // years
    {DATABASE_FILTER, 2101, 2101, 701},   // tournaments
    {DATABASE_FILTER, 2102, 2103, 702},   // players
    {DATABASE_FILTER, 2104, 2104, 703},   // opening kind
    {DATABASE_FILTER, 2105, 2106, 704},   // moves kept, with its spin
    {DATABASE_FILTER, 2107, 2107, 705},   // year being read
    {DATABASE_FILTER, 2108, 2108, 706},   // games loaded
    {GAME_ENTRY, 2410, 2480, 300},        // board squares (2400 + square)
    {GAME_ENTRY, 2301, 2360, 301},        // number buttons (2300 + move)
    {GAME_ENTRY, 2399, 2399, 302},        // next square
    {GAME_ENTRY, 2499, 2499, 303},        // square and check result
    {GAME_ENTRY, 2497, 2497, 304},        // check
    {GAME_ENTRY, 2498, 2498, 305},        // accept
};

constexpr WindowTopic WINDOW_TOPICS[] = {
    {"F_PENDULE", 100},
    {"F_ANALYSE", 101},
    {"F_GRAPHE", 102},
    {"F_REVUE", 103},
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

std::span<const WindowTopic> windowTopics() {
    return WINDOW_TOPICS;
}

int controlHelpTopic(int templateNumber, int control) {
    for (const ControlTopic& row : CONTROL_TOPICS)
        if (row.template_number == templateNumber && row.first_control <= control &&
            control <= row.last_control)
            return row.topic;
    return -1;
}

int windowHelpTopic(const char* windowClass) {
    for (const WindowTopic& row : WINDOW_TOPICS)
        if (std::strcmp(row.window_class, windowClass) == 0)
            return row.topic;
    return -1;
}

std::vector<int> mainHelpTopics() {
    std::vector<int> topics;
    for (const ControlTopic& row : CONTROL_TOPICS)
        topics.push_back(row.topic);
    for (const WindowTopic& row : WINDOW_TOPICS)
        topics.push_back(row.topic);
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
