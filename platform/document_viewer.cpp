/*
 * Hands a local file to the desktop's default program, or to viewerHook when one is set.
 */
#include "platform/document_viewer.h"

#include <QDesktopServices>
#include <QUrl>

std::function<bool(const QString& path)> viewerHook;

bool openInViewer(const QString& path) {
    if (viewerHook)
        return viewerHook(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
