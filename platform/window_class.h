// Window classes: a name, the function that makes a window of the class,
// the background its client area is filled with and the class cursor.
// Registration must precede creation; a class name registers once.
#pragma once

#include <QBrush>

class QWidget;

struct WindowClass {
    const char* name;
    // Makes the window; the class's background and cursor are applied to
    // the widget it answers (its client area) by createWindow.
    QWidget* (*create)(QWidget* parent);
    QBrush background;   // Qt::NoBrush: the window paints everything itself
    bool arrow_cursor;   // false: the procedure sets the cursor on every move
    // The widget that shows the client area, when it is not the window itself.
    QWidget* (*client)(QWidget* window) = nullptr;
};

// False when the name is taken, or the class has no name or no create function.
bool registerWindowClass(const WindowClass& windowClass);
const WindowClass* findWindowClass(const char* name);
void unregisterWindowClasses();

// A window of a registered class, or null when the class is unknown or the
// window could not be made.
QWidget* createWindow(const char* className, QWidget* parent);
