// Starts and ends the real program in a test: its own settings store in a
// temporary folder, message boxes answered by the test and recorded.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

#include "platform/message_box.h"

class ProgramTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // startInterface with the English module beside the test program.
    bool start(const QString& commandTail = {});
    // Ends a running program as a close without questions would.
    void end();

    QString path(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    std::vector<MessageBoxRequest> boxes;
    int answer = ID_OK;  // what every message box answers
};
