// Context help in the running program: F1 on a dialog control, or a right
// click on it, shows the control's topic of the main help file as a pop-up.
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QUiLoader>

#include <memory>

#include "lang/ids.h"
#include "platform/help_viewer.h"
#include "platform/language_module.h"
#include "program_fixture.h"
#include "ui/common/help_topics.h"
#include "ui/common/ui_resources.h"
#include "ui/main_window.h"

namespace {

// Three controls of the new-game template, as a module would lay them out.
const char* const NEW_GAME_PART =
    "<ui version=\"4.0\"><widget class=\"QDialog\" name=\"NOUVELLE_PARTIE\">"
    "<layout class=\"QVBoxLayout\" name=\"layout\">"
    "<item><widget class=\"QCheckBox\" name=\"c1102\"/></item>"
    "<item><widget class=\"QSlider\" name=\"c1105\">"
    "<property name=\"orientation\"><enum>Qt::Horizontal</enum></property></widget></item>"
    "<item><widget class=\"QPushButton\" name=\"c1\"/></item>"
    "</layout></widget></ui>";

struct Popup {
    QString text;
    QPoint at;
};

class ContextHelpTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // The program finds its help files in its working folder.
        previous = QDir::currentPath();
        QDir::setCurrent(QCoreApplication::applicationDirPath());
        helpPopupHook = [this](const QString& text, const QPoint& at) { popups.push_back({text, at}); };
    }
    void TearDown() override {
        helpPopupHook = nullptr;
        ProgramTest::TearDown();
        QDir::setCurrent(previous);
    }

    // A dialog of template `number` made from `ui`, marked as loadDialog marks it.
    std::unique_ptr<QWidget> dialogFrom(const char* ui, int number) {
        QBuffer buffer;
        buffer.setData(ui);
        buffer.open(QIODevice::ReadOnly);
        std::unique_ptr<QWidget> dialog(QUiLoader().load(&buffer, windows.main));
        dialog->setProperty(TEMPLATE_PROPERTY, number);
        show(dialog.get());
        return dialog;
    }

    static void show(QWidget* dialog) {
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    }

    static void pressF1(QWidget* control) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_F1);
    }

    static void rightClick(QWidget* control) {
        const QPoint inside = control->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, control->mapToGlobal(inside));
        QApplication::sendEvent(control, &event);
    }

    static QString topicText(int topic) {
        QFile file(QString::fromLatin1(HELP_MAIN));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return helpTopicText(QString::fromUtf8(file.readAll()), topic);
    }

    QString previous;
    std::vector<Popup> popups;
};

}  // namespace

TEST_F(ContextHelpTest, F1AndRightClickShowTheControlsTopic) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(uiResources.main_help_present);
    const auto dialog = dialogFrom(NEW_GAME_PART, 10);
    QWidget* first = findControl(dialog.get(), 1102);
    QWidget* slider = findControl(dialog.get(), 1105);

    pressF1(first);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].text, topicText(402));
    EXPECT_EQ(popups[0].at, first->mapToGlobal(first->rect().center()));

    rightClick(slider);
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[1].text, topicText(405));
    EXPECT_FALSE(popups[1].text.isEmpty());

    // A disabled control still shows its topic on a right click.
    slider->setEnabled(false);
    const QPoint inside = slider->mapTo(dialog.get(), slider->rect().center());
    QContextMenuEvent request(QContextMenuEvent::Mouse, inside, dialog->mapToGlobal(inside));
    QApplication::sendEvent(dialog.get(), &request);
    ASSERT_EQ(popups.size(), 3u);
    EXPECT_EQ(popups[2].text, topicText(405));
    popups.pop_back();

    // OK has no topic: F1 and the right click go on to the button itself.
    pressF1(findControl(dialog.get(), 1));
    rightClick(findControl(dialog.get(), 1));
    EXPECT_EQ(popups.size(), 2u);
}

TEST_F(ContextHelpTest, NothingShowsWithoutTheMainHelpFile) {
    ASSERT_TRUE(start());
    uiResources.main_help_present = false;
    const auto dialog = dialogFrom(NEW_GAME_PART, 10);
    pressF1(findControl(dialog.get(), 1102));
    rightClick(findControl(dialog.get(), 1105));
    EXPECT_TRUE(popups.empty());
}

TEST_F(ContextHelpTest, ControlsOutsideALoadedTemplateHaveNoTopic) {
    ASSERT_TRUE(start());
    QDialog plain(windows.main);
    auto* box = new QCheckBox(&plain);
    box->setObjectName(QStringLiteral("c1102"));
    show(&plain);
    pressF1(box);
    EXPECT_TRUE(popups.empty());
}

// Every control with a topic in the templates the English module holds shows
// that topic: the dialogs get their context help from the table alone.
TEST_F(ContextHelpTest, EveryControlOfTheModulesTemplatesShowsItsTopic) {
    ASSERT_TRUE(start());
    for (const ControlTopic& row : controlTopics()) {
        std::unique_ptr<QWidget> dialog(loadDialog(row.template_number, windows.main));
        if (!dialog)
            continue;  // that dialog has not been made yet
        show(dialog.get());
        for (int id = row.first_control; id <= row.last_control; ++id) {
            QWidget* control = findControl(dialog.get(), id);
            if (control == nullptr)
                continue;
            popups.clear();
            rightClick(control);
            ASSERT_EQ(popups.size(), 1u) << "template " << row.template_number << " control " << id;
            EXPECT_EQ(popups[0].text, topicText(row.topic)) << "control " << id;
        }
    }
}

TEST(HelpTopics, ControlsWindowsAndRangesFindTheirTopics) {
    struct Case {
        int template_number, control, topic;
    };
    for (const Case& c : {Case{10, 1100, 400}, Case{10, 1105, 405}, Case{13, 1401, 501},
                          Case{13, 1403, 501}, Case{13, 1400, 504}, Case{16, 1806, 603},
                          Case{17, 1710, 204}, Case{17, 1708, 205}, Case{21, 2103, 702},
                          Case{23, 2410, 300}, Case{23, 2480, 300}, Case{23, 2360, 301},
                          Case{23, 2300, -1}, Case{13, 1407, -1}, Case{14, 1500, -1},
                          Case{9, 1000, -1}})
        EXPECT_EQ(controlHelpTopic(c.template_number, c.control), c.topic)
            << c.template_number << "/" << c.control;
    EXPECT_EQ(windowHelpTopic("F_PENDULE"), 100);
    EXPECT_EQ(windowHelpTopic("F_ANALYSE"), 101);
    EXPECT_EQ(windowHelpTopic("F_GRAPHE"), 102);
    EXPECT_EQ(windowHelpTopic("F_STATUS"), -1);
}
