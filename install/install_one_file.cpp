/*
 * Runs the copy of one list entry as a dialogue with the user. A first call to installFile without
 * force either finishes the job or reports conditions; failures end it with a message, and
 * questions are put to the user. A yes leads to a second, forced call, a no keeps the installed
 * file. The manifest is changed after a successful copy, so a kept file retains its earlier entry.
 */
#include "install/install_one_file.h"

#include <QFile>

#include "install/install_file.h"
#include "install/install_window.h"
#include "install/installer_state.h"
#include "install/installer_texts.h"
#include "platform/message_box.h"

namespace {

struct FailureText {
    unsigned condition;
    int text;
};

// The first condition found decides the message.
const FailureText FAILURES[] = {
    {COPY_NO_SPACE, 28},           {COPY_OUT_OF_MEMORY, 3},  {COPY_CANNOT_READ_SOURCE, 30},
    {COPY_CANNOT_READ_TARGET, 31}, {COPY_ACCESS_VIOLATION, 32}, {COPY_CANNOT_CREATE, 33},
};

bool ask(int text, const QString& file)
{
    // No is the preselected button, so an unthinking Enter keeps the installed file.
    return installMessage(installText(text, file), 25, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == ID_YES;
}

void reportFailure(unsigned conditions, const InstallFileEntry& entry)
{
    // The table's order is the priority: with COPY_NO_SPACE and COPY_CANNOT_CREATE both set, text
    // 28 is shown and 33 is not.
    for (const FailureText& failure : FAILURES) {
        if ((conditions & failure.condition) == 0)
            continue;
        if (failure.condition == COPY_OUT_OF_MEMORY)
            showError(3, false);
        else if (failure.condition == COPY_CANNOT_READ_SOURCE)
            installMessage(installText(30, entry.source, installer.source_dir), 25, MB_OK | MB_ICONEXCLAMATION);
        else if (failure.condition == COPY_CANNOT_READ_TARGET)
            installMessage(installText(31, entry.target, entry.target_dir), 25, MB_OK | MB_ICONEXCLAMATION);
        else
            installMessage(installText(failure.text, entry.target), 25, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
}

CopyRequest requestFor(const InstallFileEntry& entry, const InstallManifest& manifest)
{
    CopyRequest request;
    request.source_dir = installer.source_dir.toStdString();
    request.source_name = entry.source.toStdString();
    request.target_dir = entry.target_dir.toStdString();
    request.target_name = entry.target.toStdString();
    // An unlisted file gives an empty string, which CopyRequest takes as an unknown version.
    request.target_version = recordedVersion(manifest, request.target_name);
    return request;
}

}  // namespace

bool installOneFile(const InstallFileEntry& entry, InstallManifest& manifest)
{
    CopyRequest request = requestFor(entry, manifest);
    CopyOutcome outcome = installFile(request);
    // Questions and the temporary's bit (together 0x103) are masked out: 0x101 leaves 0 and goes
    // on, 0x105 leaves 0x004 and stops.
    const unsigned failures = outcome.conditions & ~(COPY_QUESTIONS | COPY_TEMPORARY_LEFT);
    if (failures != 0) {
        reportFailure(failures, entry);
        return false;
    }
    bool force = false;
    bool keep = false;
    if (outcome.conditions & COPY_SOURCE_OLDER) {
        force = ask(26, entry.target);
        keep = !force;
    }
    // Skipped once the user has kept the newer file. When both questions arise the second answer
    // decides, so yes followed by no still keeps the file.
    if (!keep && (outcome.conditions & COPY_WRITE_PROTECTED)) {
        force = ask(29, entry.target);
        keep = !force;
        if (force) {
            QFile target(entry.target_dir + entry.target);
            target.setPermissions(target.permissions() | QFileDevice::WriteOwner);
        }
    }
    // Must precede the forced call, whose result replaces outcome and with it the name of this
    // temporary.
    discardTemporary(outcome);
    if (keep)
        return true;  // the user kept the installed file: it counts as installed
    // Without force the first call met no question and has already put the file in place.
    if (force) {
        request.force = true;
        outcome = installFile(request);
        if (outcome.conditions != 0) {
            discardTemporary(outcome);
            reportFailure(outcome.conditions, entry);
            return false;
        }
    }
    recordFile(manifest, request.target_name, outcome.source_version.empty() ? FILE_VERSION : outcome.source_version);
    return true;
}
