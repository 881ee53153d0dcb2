#include "platform/help_viewer.h"

#include <QCursor>
#include <QFile>
#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QPointer>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWhatsThis>
#include <QUrl>

namespace {

// Keyed by absolute path, so different relative spellings of a file share a window. A window
// deletes itself when closed, which turns its QPointer null while the entry stays.
QMap<QString, QPointer<QTextBrowser>> viewers;

bool readable(const QString& file) {
    QFileInfo info(file);
    return info.isFile() && info.isReadable();
}

// Room kept around the window for the frame and caption the window manager
// adds, so that the whole window stays on the screen.
constexpr int FRAME_ROOM = 48;

// 560 x 480 or less, centred on the screen under the pointer: left to the
// window manager it ran off the bottom of a small screen.
void placeOnScreen(QTextBrowser* viewer) {
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        viewer->resize(560, 480);
        return;
    }
    const QRect area = screen->availableGeometry().adjusted(FRAME_ROOM, FRAME_ROOM, -FRAME_ROOM, -FRAME_ROOM);
    QRect r(QPoint(0, 0), QSize(560, 480).boundedTo(area.size()));
    r.moveCenter(area.center());
    viewer->setGeometry(r);
}

QTextBrowser* viewerFor(const QString& file) {
    QPointer<QTextBrowser>& viewer = viewers[QFileInfo(file).absoluteFilePath()];
    if (viewer.isNull()) {
        viewer = new QTextBrowser;
        // Owned by the window it was asked from, as a dialog is, so that the
        // window manager keeps it above that window (a full-screen one
        // included) and a modal dialog leaves it usable.
        if (QWidget* owner = QApplication::activeWindow())
            viewer->setParent(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        viewer->setOpenExternalLinks(true);
        placeOnScreen(viewer);
        viewer->setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
        viewer->setWindowTitle(viewer->documentTitle().isEmpty() ? QFileInfo(file).fileName()
                                                                 : viewer->documentTitle());
    }
    return viewer;
}

void present(QTextBrowser* viewer) {
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

}  // namespace

bool showHelpContents(const QString& file) {
    if (!readable(file))
        return false;
    QTextBrowser* viewer = viewerFor(file);
    viewer->home();
    present(viewer);
    return true;
}

bool showHelpTopic(const QString& file, int topic) {
    if (!readable(file))
        return false;
    QTextBrowser* viewer = viewerFor(file);
    viewer->scrollToAnchor(QString::number(topic));
    present(viewer);
    return true;
}

std::function<void(const QString& text, const QPoint& at)> helpPopupHook;

bool showHelpPopup(const QString& file, int topic) {
    return showHelpPopup(file, topic, QCursor::pos());
}

// A "What's this?" pop-up: it wraps a long paragraph and stays until the next
// click or key, as context help should.
bool showHelpPopup(const QString& file, int topic, const QPoint& at) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // An unknown topic and a paragraph without text both give an empty string, so neither shows an
    // empty pop-up.
    const QString text = helpTopicText(QString::fromUtf8(f.readAll()), topic);
    if (text.isEmpty())
        return false;
    if (helpPopupHook)
        helpPopupHook(text, at);
    else
        QWhatsThis::showText(at, text);
    return true;
}

void quitHelp(const QString& file) {
    auto it = viewers.find(QFileInfo(file).absoluteFilePath());
    if (it == viewers.end())
        return;
    if (!it->isNull())
        (*it)->close();
    viewers.erase(it);
}

QString helpTopicText(const QString& html, int topic) {
    QTextDocument document;
    document.setHtml(html);
    const QString anchor = QString::number(topic);
    // The anchor marks a fragment inside a block, but the whole block is returned. The first match
    // in document order wins.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(anchor))
                return block.text().trimmed();
    return {};
}
