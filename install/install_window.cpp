/*
 * Drives the installation through messages the main window receives: a step number is posted,
 * event() hands it to TRAITER_MESSAGES, and the table there names the function to run. The global
 * installWindow serves as the running flag as well as the parent of message boxes. Once
 * endInstallation clears it, further steps are no longer posted.
 */
#include "install/install_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

#include "install/install_steps.h"
#include "install/installer_state.h"
#include "install/installer_texts.h"
#include "platform/message_box.h"
#include "platform/window_messages.h"

InstallWindow* installWindow = nullptr;

std::function<bool(const QString&, const QString&)> startProgram = [](const QString& program,
                                                                       const QString& folder) {
    // Detached, so the started program lives on after the installer exits.
    return QProcess::startDetached(program, {}, folder);
};

namespace {

struct StepRow {
    int message;
    void (*run)();
};

// The step numbers have a gap between 1285 and 1288, so rows are found by searching, not by index.
const StepRow STEPS[] = {
    {STEP_WELCOME, stepWelcome},   {STEP_DIRECTORY, stepDirectory}, {STEP_COPY, stepCopy},
    {STEP_LIBRARY, stepLibrary},   {STEP_GROUP, stepGroup},         {STEP_REGISTRY, stepRegistry},
    {STEP_FAILED, stepFailed},     {STEP_DONE, stepDone},
};

}  // namespace

// The program's own images, drawn by the build, give the window its icon.
static void registerImages()
{
    // The macro declares a function and has to be used outside a namespace, or the link fails.
    Q_INIT_RESOURCE(images);
}

InstallWindow::InstallWindow()
{
    registerImages();
    setObjectName(QStringLiteral("I_INSTALL"));
    setWindowTitle(installText(17));
    QIcon icon;
    for (const char* name : {":/images/I_PETIT.png", ":/images/I_APPLI.png", ":/images/I_APPLI_64.png"})
        icon.addFile(QString::fromLatin1(name));
    setWindowIcon(icon);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0, 128, 0));
    setPalette(colours);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
}

bool InstallWindow::event(QEvent* event)
{
    if (event->type() == windowMessageType()) {
        // The cast relies on the type check above: events of this type are WindowMessage objects.
        TRAITER_MESSAGES(static_cast<WindowMessage*>(event)->message);
        return true;
    }
    return QWidget::event(event);
}

void InstallWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = rect();
    frame.lineWidth = 2;
    frame.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
}

void InstallWindow::closeEvent(QCloseEvent* event)
{
    // No is preselected, and any answer but yes leaves the window open.
    if (messageBox(this, installText(20), QStringLiteral("Marzel"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                   std::uint16_t(installer.language))
        == ID_YES) {
        event->accept();
        endInstallation();
    } else
        event->ignore();
}

InstallWindow* startInstallWindow()
{
    installWindow = new InstallWindow;
    installWindow->show();
    // Posted, not called, so that the caller gets the window back and can connect to it before the
    // first step runs.
    postStep(STEP_WELCOME);
    return installWindow;
}

void TRAITER_MESSAGES(int message)
{
    // A number without a row, such as 1286, is ignored.
    for (const StepRow& step : STEPS)
        if (step.message == message) {
            step.run();
            return;
        }
}

void postStep(int step)
{
    if (installWindow)
        postMessage(installWindow, step);
}

void endInstallation()
{
    // The panel goes first, and its pointer is cleared so that a second call does not delete it
    // again.
    if (installer.panel) {
        delete installer.panel;
        installer.panel = nullptr;
    }
    if (InstallWindow* window = installWindow) {
        // Cleared before the deletion, so nothing reaches the window through the global while it
        // waits to be destroyed.
        installWindow = nullptr;
        window->hide();
        // Deletion is deferred because this can run inside the window's own closeEvent, to which
        // control still returns.
        window->deleteLater();
    }
}

int installMessage(const QString& text, int caption, unsigned style)
{
    // The parent is null when runInstaller reports a held lock, since no window exists yet.
    return messageBox(installWindow, text, installText(caption), style, std::uint16_t(installer.language));
}

void showError(int text, bool serious)
{
    installMessage(installText(text), 0, MB_OK | (serious ? MB_ICONERROR : MB_ICONEXCLAMATION));
}
