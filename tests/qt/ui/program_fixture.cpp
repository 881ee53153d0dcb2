/*
 * Gives a test its own running program: hive files in a temporary folder, fresh options and game,
 * message boxes recorded and answered by the test, and dialogs cancelled. SetUp must come before
 * start, so that startup reads the test's hives. TearDown runs end while the hooks are still in
 * place, and only then clears them and the hive paths.
 */
#include "program_fixture.h"

#include <QCoreApplication>
#include <QDialog>
#include <QWidget>

#include "engine/options.h"
#include "game/session.h"
#include "game/session_hooks.h"
#include "platform/dialog_run.h"
#include "platform/language_module.h"
#include "platform/settings_store.h"
#include "ui/common/ui_resources.h"
#include "ui/main_window.h"
#include "ui/startup.h"

void ProgramTest::SetUp() {
    ASSERT_TRUE(folder.isValid());
    setHivePath(SettingsRoot::USER, path("user.hive").toStdString());
    setHivePath(SettingsRoot::MACHINE, path("machine.hive").toStdString());
    setHivePath(SettingsRoot::CLASSES, path("classes.hive").toStdString());
    options = Options();
    game = GameSession();
    messageBoxHook = [this](const MessageBoxRequest& request) {
        boxes.push_back(request);
        return answer;
    };
    // A dialog the test does not answer itself is cancelled, never left
    // waiting for a person.
    dialogHook = [](QDialog*) { return int(QDialog::Rejected); };
}

void ProgramTest::TearDown() {
    end();
    messageBoxHook = nullptr;
    dialogHook = nullptr;
    for (SettingsRoot root : {SettingsRoot::USER, SettingsRoot::MACHINE, SettingsRoot::CLASSES})
        setHivePath(root, "");
}

bool ProgramTest::start(const QString& commandTail) {
    return startInterface(commandTail, true, defaultLanguageModulePath());
}

void ProgramTest::end() {
    if (windows.main) {
        options.confirm_quit = 0;
        windows.main->close();
    }
    // Objects given to deleteLater wait for an event loop, and none need be running here. Sending
    // those events now deletes them before release.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    release();
    sessionHooks = DEFAULT_SESSION_HOOKS;
    game = GameSession();
}
