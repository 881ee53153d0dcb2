// A test of the installer in a world of its own: a temporary HOME with
// XDG_DATA_HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR below it (the settings
// store follows them), message boxes and dialogs answered by the test and
// recorded, and the game's start recorded instead of made.
#pragma once

#include <QDialog>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "platform/message_box.h"

class InstallTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the whole installation from `medium` and waits for its end.
    void runInstallation(const QString& medium);

    // A copy of the build's medium that a test may change.
    QString copyOfMedium();

    QString home() const { return root.filePath(QStringLiteral("home")); }
    QString dataHome() const { return home() + QStringLiteral("/.local/share"); }
    QString configHome() const { return home() + QStringLiteral("/.config"); }
    QString target() const { return home() + QStringLiteral("/games/Marzel"); }

    // Boxes shown, in order; the answer to each comes from `answer`.
    std::vector<MessageBoxRequest> boxes;
    std::function<int(const MessageBoxRequest&)> answer;
    // Dialogs shown (their procedure names), in order; each is answered by
    // the function registered under its name.
    std::vector<QString> dialogs;
    std::map<QString, std::function<int(QDialog*)>> dialogAnswers;
    // Programs the installer started, as "PROGRAM in FOLDER".
    std::vector<QString> started;

    bool sawText(const QString& text) const;

    QTemporaryDir root;

private:
    std::map<QByteArray, QByteArray> savedEnvironment;
};

// The folder of the medium built by the build.
QString builtMedium();

// Sets the text of a line edit of a dialog.
void setEdit(QDialog* dialog, int id, const QString& text);
void click(QDialog* dialog, int id);

// Reads a whole file.
QByteArray fileBytes(const QString& path);
