// Context help: the topic of the main help file that each control of a
// dialog, each tool window and the quick-help command show, and the
// application filter that shows a dialog control's topic on F1 or a right
// click. A topic is an anchor <a name="N"> of the help file.
#pragma once

#include <span>
#include <vector>

class QPoint;
class QWidget;

// Controls first_control..last_control of dialog template `template_number`
// show `topic`.
struct ControlTopic {
    int template_number;
    int first_control;
    int last_control;
    int topic;
};

std::span<const ControlTopic> controlTopics();

// The topic of the localised help file that the quick-help command shows.
inline constexpr int TOPIC_QUICK_HELP = 900;

// The topic of control `control` in template `templateNumber`, or -1.
int controlHelpTopic(int templateNumber, int control);

// The topic of a tool window class (F_PENDULE, F_ANALYSE, F_GRAPHE), from
// its row of the window table, or -1.
int windowHelpTopic(const char* windowClass);

// Every topic of the main help file the program shows, each once, in
// increasing order (TOPIC_QUICK_HELP belongs to the localised file).
std::vector<int> mainHelpTopics();

// The topic of the dialog control that holds `widget`: of the widget or its
// nearest ancestor named "c<id>" that has a topic in its loaded template;
// -1 when there is none.
int widgetHelpTopic(const QWidget* widget);

// Shows `topic` of the main help file as a pop-up at `at` (global
// coordinates) when that file is there; false when nothing was shown.
bool showContextHelp(int topic, const QPoint& at);

// Installs the application filter that gives every control of a loaded
// dialog template its context help: F1 on the focused control, or a right
// click on a control, shows its topic. Installing twice keeps one filter.
void installContextHelp();
void removeContextHelp();
