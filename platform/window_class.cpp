/*
 * Keeps the registered classes in one list and builds windows from it. Registering adds an entry
 * after a name lookup finds none; creating looks the entry up, calls its function, then names the
 * window and dresses its client area.
 */
#include "platform/window_class.h"

#include <QPalette>
#include <QWidget>
#include <cstring>
#include <vector>

namespace {

std::vector<WindowClass> classes;

}  // namespace

bool registerWindowClass(const WindowClass& windowClass) {
    if (windowClass.name == nullptr || windowClass.create == nullptr || findWindowClass(windowClass.name))
        return false;
    // The entry holds the name as a pointer, so its characters must outlive the registration.
    classes.push_back(windowClass);
    return true;
}

const WindowClass* findWindowClass(const char* name) {
    // The pointer answered goes stale once another class registers or the list is cleared.
    for (const WindowClass& c : classes)
        if (std::strcmp(c.name, name) == 0)
            return &c;
    return nullptr;
}

void unregisterWindowClasses() {
    classes.clear();
}

QWidget* createWindow(const char* className, QWidget* parent) {
    const WindowClass* c = findWindowClass(className);
    if (c == nullptr)
        return nullptr;
    QWidget* window = c->create(parent);
    if (window == nullptr)
        return nullptr;
    window->setObjectName(QString::fromLatin1(c->name));
    QWidget* client = c->client ? c->client(window) : window;
    if (c->background.style() != Qt::NoBrush) {
        QPalette palette = client->palette();
        palette.setBrush(QPalette::Window, c->background);
        client->setPalette(palette);
        client->setAutoFillBackground(true);
    }
    if (c->arrow_cursor)
        client->setCursor(Qt::ArrowCursor);
    return window;
}
