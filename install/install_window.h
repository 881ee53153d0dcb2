// The installer's main window, I_INSTALL, and the chain of steps it posts to
// itself (TRAITER_MESSAGES): each step runs to its end inside the window's
// message handler, with modal dialogs, and posts the next one.
#pragma once

#include <QWidget>
#include <functional>

inline constexpr int STEP_WELCOME = 1280;
inline constexpr int STEP_DIRECTORY = 1281;
inline constexpr int STEP_COPY = 1282;
inline constexpr int STEP_LIBRARY = 1283;
inline constexpr int STEP_GROUP = 1284;
inline constexpr int STEP_REGISTRY = 1285;
inline constexpr int STEP_FAILED = 1288;
inline constexpr int STEP_DONE = 1289;

class InstallWindow final : public QWidget {
public:
    InstallWindow();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

// The main window while the installer runs, else null.
extern InstallWindow* installWindow;

// Creates the window (full screen, green) and posts STEP_WELCOME.
InstallWindow* startInstallWindow();

void TRAITER_MESSAGES(int message);
void postStep(int step);

// Ends the installation: the main window is destroyed.
void endInstallation();

// showError: the installer's error box (caption text 0), a stop icon when
// serious, an exclamation otherwise.
void showError(int text, bool serious);

// A box with the installer's texts and buttons in its language.
int installMessage(const QString& text, int caption, unsigned style);

// Starts a program in a working folder (tests record the call).
extern std::function<bool(const QString& program, const QString& folder)> startProgram;
