/*
 * Gives each listed control an event filter that turns F1 or a context menu request into a pop-up
 * of its help topic.
 */
#include "ui/dialogs/control_help.h"

#include <QDialog>
#include <QKeyEvent>

#include "platform/help_viewer.h"
#include "platform/language_module.h"
#include "ui/ui_resources.h"

namespace {

// Answers F1 and right clicks on one control with its topic.
class TopicFilter final : public QObject {
public:
    TopicFilter(QObject* parent, int topic) : QObject(parent), topic_(topic) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const bool f1 = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1;
        if (!f1 && event->type() != QEvent::ContextMenu)
            return false;
        // Without the help file the event passes on to the control; a shown topic consumes it.
        if (!uiResources.main_help_present)
            return false;
        showHelpPopup(helpFilePath(QString::fromLatin1(HELP_MAIN)), topic_);
        return true;
    }

private:
    int topic_;
};

}  // namespace

void installControlHelp(QDialog* dialog, std::span<const ControlTopic> topics) {
    // The control owns its filter, which is deleted with it. Topics whose control is absent are
    // skipped.
    for (const ControlTopic& t : topics)
        if (QWidget* control = findControl(dialog, t.control))
            control->installEventFilter(new TopicFilter(control, t.topic));
}
